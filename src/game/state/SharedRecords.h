#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

// Small records that carry state from one part of the game to another.
namespace stickworks {

struct PowerGeneratorComponent;
struct WorkerComponent;

struct OfflineEarningInfo {
    /// How the window was left.
    enum class RewardType { Collect, Close };

    /// Money for each minute away and each first-level human that the field is worth.
    int price = 18;
    int maxHumanNumbers = 500;
    double minSeconds = 600;
    double maxSeconds = 10800;

    /// The player has been away for long enough, and has not yet had the offer.
    bool displayable = false;
    double offlineTotalTime = 0;
    /// -1 until it has been worked out.
    int getMoney = -1;
};

struct AdBreakInfo {
    enum class RewardType { Human, Money };

    /// What the coming break gives, and how much if it is money.
    RewardType currentRewardType = RewardType::Human;
    int getInteger = 0;
    /// Interstitials are allowed.
    bool isInstActive = true;
    bool isCountingDown = false;
};

/// The human whom the player is carrying, and where he was lifted.
struct SelectedHumanInfo {
    WorkerComponent* worker = nullptr;
    Vector3 workerPosWhenSelected;
    Vector3 workerLocalPosWhenSelected;
    /// Null when he was not on a seat.
    PowerGeneratorComponent* workingGeneratorWhenSelected = nullptr;
};

struct GameLoopInfo {
    /// What the humans who go to the next planet are worth in first-level humans.
    std::int64_t sumOfHumanLevel = 0;
};

/// The only link between the main scene and the spin scene. It outlives both, so its listeners hold Connections.
struct SceneConnectData {
    /// The player has tapped to drop the figure.
    Event<> onStartDailySpin;
    /// The last figure has reached the cup.
    Event<> onFinishedSpinRagdoll;
    /// The figures counted into the cup.
    int getAmount = 0;
};

struct CalculateSupportDatas {
    /// Multiplying by these drops the height, or the x.
    static constexpr Vector3 xz{1, 0, 1};
    static constexpr Vector3 yz{0, 1, 1};

    /// Each axis from -1 to 1.
    static Vector3 GetRandomizeVector();
};

}  // namespace stickworks
