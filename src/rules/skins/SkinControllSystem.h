#pragma once

#include "engine/scene/Layer.h"
#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class SkinButton;
struct ShopContent_Skin;
struct SkinData;
struct SkinWearerComponent;
struct WearingPointType;

/// Dresses every human alike: for each wearing point the one skin that the player has chosen, or none. It keeps the
/// choice in GameStat.currentSkins and the save, puts it on the humans that are there and on each one that is spawned,
/// and draws the skins with the world or over it as the human is seated or not. Unlocking goes through the shop's
/// buttons, each of which holds its own copy of the skin's requirement. Made anew for each run.
class SkinControllSystem : public AGameSystem, public IGameSystem_SetupAfterLoadSave {
public:
    /// The tab may be missing, and then nothing can be unlocked by a press.
    explicit SkinControllSystem(ShopContent_Skin* skinShopUI) : skinShopUI(skinShopUI) {}

    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;

private:
    void ChooseOrUnlockSkin(const WearingPointType& wearingPointType, const SkinData* skinData);
    void SkinUnlock(const SkinData& skinData);
    void ChangeSkinData(const WearingPointType& wearingPointType, const SkinData* skinData);
    void SetupSkinComponent(Entity& entity);
    static void ChangeSkinLayer(WorkerComponent& worker);
    static void ChangeSkinLayer(WorkerComponent& worker, PowerGeneratorComponent* targetGenerator);
    static void RenewSkinRendering(SkinWearerComponent& wearer, bool isSeated);
    /// Null, with an error, when the skin has no button in the tab.
    SkinButton* FindSkinButton(const SkinData& skinData) const;

    ShopContent_Skin* const skinShopUI;
};

}  // namespace stickworks
