#pragma once

#include <functional>
#include <memory>

#include "platform/Consent.h"

namespace stickworks {

/// Takes the consent service through its steps: update the status, load the form, show it while it is required. The
/// service may answer after the game has stopped waiting, so the request that is under way keeps the manager alive.
class ConsentFormManager : public std::enable_shared_from_this<ConsentFormManager> {
public:
    explicit ConsentFormManager(IConsent& consent) : consent(consent) {}

    /// The callback is told when the form cannot be loaded.
    void UpdateInfo(std::function<void()> loadFailed);

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const std::optional<std::string>& error);
    void OnShowForm(const std::optional<std::string>& error);

    IConsent& consent;
    std::function<void()> onLoadFailed;
};

}  // namespace stickworks
