#pragma once

// The enumerations that travel on the bus or stand in the game state. The numbers of the saved ones must not change.
namespace stickworks {

/// The workshop or the planet map is shown.
enum class GameState { Main, Map };

enum class TutorialState { AddHuman, PutHuman, TwoAddHuman, Merge, Unlock, Finish };

/// The names are also those of the ad placements.
enum class RewardAdsType {
    AddHuman_Button,
    AddHuman_Balloon,
    UnlockObject,
    Boost,
    Upgrade,
    OfflineEarning,
    Loop_Gem,
    Loop_Skin,
    OneMoreSpin,
};

enum class HapticsType { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

enum class HumanLevelUpgradeType { Max, Min };

/// As the player sees it on the screen.
enum class MoveDirection { Left, Right, Up, Down };

enum class SwipeDirection { Left, Right };

/// Steady, dying down, or swelling.
enum class ShakeType { Normal, EaseOut, EaseIn };

/// What the game may impose on a button, whatever its manager thinks: nothing, greyed out, hidden.
enum class ForceMode { nonFored, unInteractive, unActive };

}  // namespace stickworks
