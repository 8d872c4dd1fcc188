#pragma once

#include <vector>

#include "game/components/ECSDefinition.h"
#include "game/state/Enumerations.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

/// The hub of the economy's rules. Besides hosting their managers it counts the play time and the humans, keeps the
/// loop diamonds, and sells the human level limit. It outlives a loop; its managers do not.
class GameRuleSystem : public AGameSystemAndManagers, public IUpdateSystem {
public:
    /// The seconds of play between two requests for a review.
    static constexpr float reviewPeriod = 300;

    void SetupGameStat() override;
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void CountPlayTime(float deltaTime);
    void ReviewRequest(float deltaTime);

    void SetHumanNumInField(Entity& spawned);
    std::vector<HumanComponentGroup*> GetMergeableFreeHuman() const;
    int GetAllHumanLevelOnLV1() const;
    void OnMerged(Entity& merged, MergeAbleComponent&, MergeAbleComponent&);

    void GetLoopDiamond(int getAmount, bool playCallBack);
    bool ConsumeLoopDiamond(int consumeAmount);
    void HumanLevelUpgrade(HumanLevelUpgradeType type);

    float playTimeCounter = 0;
    float reviewTimeCount = 0;
};

}  // namespace stickworks
