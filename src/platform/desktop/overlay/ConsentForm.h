#pragma once

#include <optional>

#include "engine/scene/Attachment.h"

namespace stickworks {

/// The card that tells the player what would be recorded and where, and takes a yes or a no.
class ConsentForm : public Attachment {
public:
    /// Shows one over the game, until its object is destroyed.
    static ConsentForm& Open();

    std::optional<bool> Answer() const { return answer; }

private:
    void OnAttach() override;

    std::optional<bool> answer;
};

}  // namespace stickworks
