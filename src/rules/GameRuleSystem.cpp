/*
 * Creates the managers of the rules, then offers its own through listeners on gameEvent and query
 * functions on gameStat. Each update advances the play clock, then the sub managers, then the
 * review timer. The live loop diamonds and level limit are kept in gameStat, and the paths that
 * save copy them into Saved() first.
 */
#include "rules/GameRuleSystem.h"

#include "engine/core/Log.h"
#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "game/world/GameEnvironment.h"
#include "rules/ads/AdvertizementManager.h"
#include "rules/analytics/SendAnalyticsManager.h"
#include "rules/boost/WorkerBoostManager.h"
#include "rules/economy/MoneyManager.h"
#include "rules/economy/UpgradeManager.h"
#include "rules/feedback/FlushEffectManager.h"
#include "rules/merging/AutoMergeManager.h"

namespace stickworks {

void GameRuleSystem::SetupGameStat() {
    // The system lives on from loop to loop, so the managers of the last run must go before new
    // ones are added.
    DropSubManagers();
    auto& moneyManager = AddSubManager<MoneyManager>();
    // The callback holds a reference to the money manager, which must therefore exist first and
    // live for as long as upgrades can be bought.
    AddSubManager<UpgradeManager>(*entityManager, [&moneyManager](const UpgradeStatus& targetStatus) {
        return moneyManager.ConsumeMoney(targetStatus);
    });
    AddSubManager<WorkerBoostManager>(*entityManager);
    AddSubManager<AutoMergeManager>();
    AddSubManager<FlushEffectManager>(*entityManager);
    AddSubManager<AdvertizementManager>();
    AddSubManager<SendAnalyticsManager>();
    AGameSystemAndManagers::SetupGameStat();
}

void GameRuleSystem::SetupEvents() {
    AGameSystemAndManagers::SetupEvents();
    gameEvent->onSpawnedEntity.Add(this, &GameRuleSystem::SetHumanNumInField);
    gameEvent->onPlayableChange.Assign([this](bool playable) { gameStat->playable = playable; });
    gameStat->GetMergeableFreeHuman = std::bind_front(&GameRuleSystem::GetMergeableFreeHuman, this);
    gameStat->GetAllHumanLevelCount = std::bind_front(&GameRuleSystem::GetAllHumanLevelOnLV1, this);
    gameEvent->onMerged.Add(this, &GameRuleSystem::OnMerged);
    gameEvent->onGetLoopDiamond.Assign(this, &GameRuleSystem::GetLoopDiamond);
    // This one answers with a bool, which HumanLevelUpgrade needs to know whether the price was
    // paid.
    gameEvent->onConsumeLoopDiamond = std::bind_front(&GameRuleSystem::ConsumeLoopDiamond, this);
    gameEvent->onHumanLevelUpgradeButtonPushed.Add(this, &GameRuleSystem::HumanLevelUpgrade);
}

void GameRuleSystem::OnUpdate(float deltaTime) {
    CountPlayTime(deltaTime);
    SubSystemUpdate(deltaTime);
    ReviewRequest(deltaTime);
}

void GameRuleSystem::CountPlayTime(float deltaTime) {
    playTimeCounter += deltaTime;
    // The counter runs from -1 up to 0. It starts at 0, so the first frame already counts a
    // second: 0 + 0.02 is counted and leaves -0.98. A long frame counts one second too, and its
    // surplus is counted in the following frames.
    if (playTimeCounter < 0) return;
    playTimeCounter -= 1;
    gameStat->playTime = SaturatingAdd(gameStat->playTime, 1);
    BasicSaved().playTime = gameStat->playTime;
    Singleton::Instance().BasicSave();
}

void GameRuleSystem::ReviewRequest(float deltaTime) {
    // Time does not advance while a review is on display, so the full 300 seconds start after it.
    if (gameStat->reviewDisplaying) return;
    reviewTimeCount += deltaTime;
    if (reviewTimeCount < reviewPeriod) return;
    gameEvent->onReviewRequest();
    reviewTimeCount = 0;
}

void GameRuleSystem::SetHumanNumInField(Entity& spawned) {
    if (!spawned.GetComponent<WorkerComponent>()) return;
    // The humans are counted afresh instead of adding one, so those that have gone since the last
    // spawn drop out as well. Inactive and cheering humans are not counted.
    gameStat->humanInField = entityManager->Count<HumanComponentGroup>([](const auto& human) {
        return human.entity->sceneObject.IsActive() && human.data1->state != WorkerComponent::State::Effect;
    });
}

std::vector<HumanComponentGroup*> GameRuleSystem::GetMergeableFreeHuman() const {
    const Transform* tray = &gameStat->gameEnvironment->MergeSpot();
    std::vector<HumanComponentGroup*> humans;
    entityManager->Foreach<HumanComponentGroup>([&](HumanComponentGroup& human) {
        const WorkerComponent& worker = *human.data1;
        const Transform* parent = human.entity->transform.Parent();
        // Free means without a generator, settled, not in the player's hand, and lying either
        // under no parent or on the merge tray.
        const bool isFree = !worker.targetPowerGenerator && worker.IsSettled() &&
                            &worker != gameStat->selectedHumanInfo.worker && (!parent || parent == tray);
        if (isFree && gameStat->IsHumanMergeable(*human.data2)) humans.push_back(&human);
    });
    return humans;
}

int GameRuleSystem::GetAllHumanLevelOnLV1() const {
    double worth = 0;
    entityManager->Foreach<HumanComponentGroup>([&](const auto& human) {
        const int level = Resources().GetIndexOfStickManLevel(human.data2->type);
        // A human at index n is worth 2^n of the first level: indices 0, 0 and 2 give 1 + 1 + 4 =
        // 6. An unknown type has a negative index and must be skipped, or it would add a fraction.
        // The sum is a double because powers of two soon outgrow an int.
        if (level >= 0) worth += std::exp2(level);
    });
    return SaturateToInt(worth);
}

void GameRuleSystem::OnMerged(Entity& merged, MergeAbleComponent&, MergeAbleComponent&) {
    const int level = IndexOf(Resources().stickManTypes, merged.GetComponent<MergeAbleComponent>()->type);
    // A level that only equals the record returns here, so onHumanLevelup fires once for each new
    // record.
    if (level <= gameStat->currentMaxHumanLevelOnField) return;
    gameStat->currentMaxHumanLevelOnField = level;
    gameEvent->onHumanLevelup();
}

void GameRuleSystem::GetLoopDiamond(int getAmount, bool playCallBack) {
    gameStat->loopDiamond = SaturatingAdd(gameStat->loopDiamond, getAmount);
    // The flag chooses between two ways: listeners are told and nothing is saved here, or the
    // amount is saved and no listener hears of it.
    if (playCallBack) return gameEvent->onChangeCurrentLoopDiamond(getAmount);
    Saved().loopData.loopDiamond2 = gameStat->loopDiamond;
    Singleton::Instance().Save();
}

bool GameRuleSystem::ConsumeLoopDiamond(int consumeAmount) {
    const std::optional<int> taken = Pay(gameStat->loopDiamond, consumeAmount);
    // Listeners receive the change with its sign, so 30 diamonds taken arrive as -30. Nothing is
    // saved here; HumanLevelUpgrade saves the diamonds together with the new limit.
    if (taken) gameEvent->onChangeCurrentLoopDiamond(-*taken);
    return taken.has_value();
}

void GameRuleSystem::HumanLevelUpgrade(HumanLevelUpgradeType type) {
    if (type != HumanLevelUpgradeType::Max) throw std::invalid_argument("Undefined HumanLevelUpgradeType!");

    int& limit = gameStat->currentMaxHumanLevelMergeable;
    // The price is looked up at the present limit, before it is raised. A refused payment leaves
    // the limit and the save as they were.
    if (!gameEvent->onConsumeLoopDiamond(ClampedAt(Resources().humanMaxLevelUpgradeRequireList, limit))) {
        Log::Warning("WARNING : Diamond is lack against require, but button was pushed.");
        return;
    }
    // The limit is a reference into gameStat, so this raises the live value and the saved one
    // together: 4 becomes 5 in both.
    Saved().maxHumanLevelMergeable = ++limit;
    Saved().loopData.loopDiamond2 = gameStat->loopDiamond;
    Singleton::Instance().Save();
    gameEvent->onHumanLevelUpgraded(type);
}

}  // namespace stickworks
