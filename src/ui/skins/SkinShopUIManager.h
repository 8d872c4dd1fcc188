#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

class SkinButton;
struct NewSkinGetUI;
struct ShopContent_Skin;
struct SkinData;
struct WearingPointType;

/// Runs the shop's skin tab: a grid for each wearing point, of a button that takes the skin off and one for each skin,
/// which shows whether the skin is worn, locked or affordable. The buttons only raise onSkinButtonPushed: the skin
/// system wears, takes off or unlocks. The grids are made once, by the first run, and outlive it.
class SkinShopUIManager : public AButtonSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    static constexpr int SKINBUTTON_LINECOUNT = 4;
    static constexpr float SIDEPADDING = 10;
    /// Above each wearing point's grid, for its heading.
    static constexpr float POINTTITLE_HEIGHT = 80;

    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

private:
    ShopContent_Skin* View() const;

    void SetupSkinButtonList(ShopContent_Skin& view);
    SkinButton& MakeSkinButton(ShopContent_Skin& view) const;
    static void SetupSkinButton(const SkinData* skinData, SkinButton& skinButton);
    void SkinButtonSetInteractive(const SkinData* skinData, SkinButton& skinButton, bool isUnlocked,
                                  bool isChosenSkin) const;
    static void Load_SkinUnlockForAdsCounterSaveData(const SkinData& skinData, SkinButton& skinButton);
    static void SetSkinButtonsPosition(ShopContent_Skin& view);
    void SkinButtonsInteractive(const WearingPointType& wearingPointType, const SkinData* skinData);
    void NewSkinGetUIActivate(const SkinData& unlockedSkinData);

    const SkinData* WornAt(const WearingPointType& wearingPointType) const;
};

}  // namespace stickworks
