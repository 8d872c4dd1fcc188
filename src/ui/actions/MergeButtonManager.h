#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/HoldRepeater.h"

namespace stickworks {

struct MergeAbleComponent;

/// Runs the merge button, which is lit while the merge area holds a pair and repeats while it is held.
class MergeButtonManager : public AButtonSubManager, public IUpdateSystemSubManager {
public:
    MergeButtonManager();

    void SetupEvent() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void OnUpdate(float deltaTime) override;

private:
    /// Leaves out two humans who have merged but not yet gone.
    void SetMergeButtonInteractive(const MergeAbleComponent* character1, const MergeAbleComponent* character2);
    void SetMergeButtonGraphic(bool isActive);

    HoldRepeater hold;
};

}  // namespace stickworks
