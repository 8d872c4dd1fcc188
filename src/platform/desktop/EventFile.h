#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/desktop/LocalConsent.h"

namespace stickworks {

/// `events.jsonl`, where the local analytics and attribution put what a real service would be sent: one JSON object a
/// line, and only with the player's consent. When the file is full its older half goes.
class EventFile {
public:
    static constexpr const char* NAME = "events.jsonl";
    static constexpr std::size_t MAX_BYTES = 256 * 1024;

    EventFile(const Backstage& backstage, const LocalConsent& consent) : backstage(backstage), consent(consent) {}

    /// Adds the time and the type to the fields.
    void Record(const std::string& type, const nlohmann::ordered_json& fields) const;

private:
    void MakeRoom(std::size_t bytes) const;

    const Backstage& backstage;
    const LocalConsent& consent;
};

}  // namespace stickworks
