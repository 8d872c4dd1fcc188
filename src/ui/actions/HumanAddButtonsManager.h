#pragma once

#include "game/state/Enumerations.h"
#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/HoldRepeater.h"

namespace stickworks {

struct MergeAbleCharacterType;

/// Runs the two buttons that bring humans: the paid one, which repeats while it is held, and the one that offers a
/// human of a changing level for an advertisement.
class HumanAddButtonsManager : public AButtonSubManager,
                               public IUpdateSystemSubManager,
                               public IGameSystem_SetupAfterLoadSave {
public:
    HumanAddButtonsManager();

    void SetupEvent() override;
    void OtherSetup() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void OnUpdate(float deltaTime) override;

private:
    bool HasRoomOnField() const;

    /// Both buttons ask whether the field has room, which counts the humans: they are told.
    void SetHumanButtonInteractive(bool hasRoom);
    void RenewAddHumanButtonText();
    void RenewAddHumanButtonsOnUpgrade(HumanLevelUpgradeType type);
    void HumanAddButtonHold(float deltaTime);

    void SetHumanAdsButtonInteractive(bool hasRoom);
    void SetHumanAdsButtonInfo(float deltaTime);
    const MergeAbleCharacterType* ChangeAdsHumans() const;
    void Offer(const MergeAbleCharacterType* type);

    HoldRepeater hold;
};

}  // namespace stickworks
