#pragma once

#include "platform/Consent.h"
#include "platform/desktop/Backstage.h"

namespace stickworks {

/// Asks once whether the event file may be written, and keeps the answer in `consent.json`: apart from the saves, so
/// that falling back to a backup never changes it. A file that cannot be read means asking again.
class LocalConsent final : public IConsent {
public:
    explicit LocalConsent(Backstage& backstage);

    /// The player has said yes, in this process or an earlier one.
    bool IsGiven() const { return answer == true; }

    void UpdateInfo(bool underAge, Done done) override;
    ConsentStatus Status() const override { return status; }
    bool IsFormAvailable() const override { return status != ConsentStatus::NotRequired; }
    void LoadForm(Done done) override;
    void ShowForm(Done done) override;

private:
    Routine Ask(Done done);

    Backstage& backstage;
    std::optional<bool> answer;
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace stickworks
