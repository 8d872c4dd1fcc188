#pragma once

#include "services/AdMediationManager.h"
#include "support/WorkshopTest.h"

namespace stickworks {

/// A game in which nobody works, so that only what is being tested changes the money.
class ServicesTest : public WorkshopTest {
protected:
    /// Opens the advertisement with a tap, and closes it before its end.
    void SkipAd(const std::string& target) {
        Tap(target);
        Wait(1);
        Tap("adCloseButton");
        Wait(0.2);
    }
    std::string Events() const { return ReadFile(dataFolder.path / "events.jsonl").value_or(""); }
    Faults& ServiceFaults() { return game->GetPlatform().GetFaults(); }
};

}  // namespace stickworks
