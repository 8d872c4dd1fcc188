#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stickworks {

/// Obtained means that the player has answered, with yes or with no.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The service that asks the player what may be recorded, and remembers the answer.
class IConsent {
public:
    /// Called on a later frame, with the text of the error if there was one.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    /// Finds out the status, which is unknown until then. It may never answer.
    virtual void UpdateInfo(bool underAge, Done done) = 0;
    virtual ConsentStatus Status() const = 0;

    /// Known after the update.
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    /// Shows the loaded form, and is done when the player has dismissed it.
    virtual void ShowForm(Done done) = 0;

protected:
    ~IConsent() = default;
};

}  // namespace stickworks
