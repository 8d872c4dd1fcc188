#pragma once

#include "platform/Attribution.h"
#include "platform/desktop/EventFile.h"

namespace stickworks {

/// Attribution that stays on the machine, in the event file.
class LocalAttribution final : public IAttribution {
public:
    LocalAttribution(const Backstage& backstage, const EventFile& events) : backstage(backstage), events(events) {}

    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void Record(const std::string& type, const nlohmann::ordered_json& fields) const;

    const Backstage& backstage;
    const EventFile& events;
};

}  // namespace stickworks
