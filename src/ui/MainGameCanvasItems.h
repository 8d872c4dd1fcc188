#pragma once

#include <vector>

#include "engine/scene/Attachment.h"

namespace stickworks {

class AButton;
class AnimationEventListener;
class Animator;
class CanvasGroup;
class Image;
class Text;
class Widget;

/// What the game needs of the main canvas, on whose object it sits. Each object is named after its field.
struct MainGameCanvasItems : Attachment {
    /// The HUD buttons that the game can grey out or hide all at once.
    std::vector<AButton*> controllableButtons;

    // Action buttons

    class HumanAddButton* humanAddButton = nullptr;
    class HumanAdsAddButton* humanAdsAddButton = nullptr;
    class BatteryIncomeButton* batteryIncomeButton = nullptr;
    class MergeButton* autoMergeButton = nullptr;
    class BoostButton* boostButton = nullptr;

    // Settings and ads

    class OpenCloseButton* settingOpenButton = nullptr;
    struct SettingUI* settingUI = nullptr;
    struct OfflineEarningUI* offlineEarningUI = nullptr;
    struct AdBreakUI* adBreakUI = nullptr;
    /// Null unless the build has the developers' panel.
    struct DebugButtons* debugButtons = nullptr;

    // Areas

    class AreaMoveButton* areaMoveButton_Left = nullptr;
    class AreaMoveButton* areaMoveButton_Right = nullptr;
    struct AreaLockCanvasInfo* areaLockCanvasInfo = nullptr;
    class TransitionUI* transitionUI = nullptr;

    // Counters

    Transform* coinUIsParent = nullptr;
    Text* coinText = nullptr;
    Text* moneyPerSecText = nullptr;
    Widget* screwUIParent = nullptr;
    Text* screwText = nullptr;
    Transform* screwIconTransform = nullptr;
    Widget* loopDiamondUIParent = nullptr;
    Text* loopDiamondText = nullptr;

    // Machine upgrades and the level chart

    /// Holds the machine upgrade button, which comes and goes with the screw counter.
    SceneObject* machineUpgradeButtonParent = nullptr;
    class UpgradeWindowActivateButton* machineUpgradeWindowButton = nullptr;
    struct MachineUpgradesUI* machineUpgradesUI = nullptr;
    class HumanInfoPopUpActivateButton* humanInfoPopUpActivateButton = nullptr;
    struct HumanInfoPopUpUI* humanInfoPopUpUI = nullptr;

    // The groups that are brought in as the game opens up. Each animator is off but for the length of its entrance.

    Animator* mainButtonsAnimator = nullptr;
    AnimationEventListener* mainButtonsListener = nullptr;
    Animator* screwUIAnimator = nullptr;
    AnimationEventListener* screwUIListener = nullptr;
    Animator* loopDiamondUIAnimator = nullptr;
    AnimationEventListener* loopDiamondUIListener = nullptr;
    Animator* otherButtonsAnimator = nullptr;
    AnimationEventListener* otherButtonsListener = nullptr;

    // The shop, with its skins and log-in rewards

    struct ShopUI* shopUI = nullptr;
    class ShopActivateButton* shopUIActivateButton = nullptr;
    class GetHumanPopUpUI* getHumanPopUpUI = nullptr;
    class NoAdsPopUpUI* noAdsPopUpUI = nullptr;
    class BoostPopUpUI* boostPopUpUI = nullptr;
    class GetHumanPopUpButton* getHumanPopUpButton = nullptr;
    class NoAdsPopUpButton* noAdsPopUpButton = nullptr;
    struct NewSkinGetUI* newSkinGetUI = nullptr;

    // The way to the next planet

    struct NextPlanetUI* moveNextPlanetConfirmUI = nullptr;
    class MapButton* mapButton = nullptr;

    // The daily spin

    class DailySpinButton* dailySpinButton = nullptr;

    // The daily missions and the ranking

    class MissionButton* missionButton = nullptr;
    struct MissionUI* missionUI = nullptr;
    class RankingOpenButton* rankingUIOpenButton = nullptr;
    /// On the ranking button: the player's place.
    Text* rankingText = nullptr;
    class RankingUI* rankingUI = nullptr;
    struct EditNameUI* editNameUI = nullptr;

    // The whole screen

    /// The modal windows of the canvas, each of which dims the screen while it is shown.
    std::vector<SceneObject*> modalWindows;
    class Camera* tapEffectRenderCamera = nullptr;
    Image* whiteFlushEffect = nullptr;
    /// Fades to the alpha while a human is carried, so that the seats behind it can be seen.
    CanvasGroup* upperUIsGroup = nullptr;
    float upperUIsAlpha = 0.25f;
};

}  // namespace stickworks
