#pragma once

#include <vector>

#include "engine/scene/Attachment.h"

namespace stickworks {

class Animator;
class Text;
class TutorialUI;
struct MainGameCanvasItems;

/// A place where the loop diamonds are shown. Its animator has the state "GetDiamond".
struct DiamondCounter {
    Text* amountText = nullptr;
    Animator* animator = nullptr;
};

/// The way to every screen of the main scene. The screens outlive the runs that show themselves on them.
struct AllCanvases : Attachment {
    MainGameCanvasItems* mainGameCanvas = nullptr;
    TutorialUI* tutorialUI = nullptr;
    /// Floating and flying effects hang here: over the HUD, under the windows.
    Transform* UIEffectsParent = nullptr;
    struct ReturnGameUI* returnGameUI = nullptr;
    struct LoopRewardUI* loopRewardUI = nullptr;
    struct PurchaseSuccessUI* purchaseSuccessUI = nullptr;
    struct DailySpinUI* dailySpinUI = nullptr;
    struct DropRewardUI* dropRewardUI = nullptr;
    /// That of the HUD, and those of the windows.
    std::vector<DiamondCounter> diamondCounters;
};

}  // namespace stickworks
