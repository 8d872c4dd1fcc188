/*
 * Turns game events into named reports for two services and thins them out by level, shot count
 * and loop. Handlers build the part of the name that says what happened; SendDesignEvent then adds
 * the loop and the play time, while SendAttributionEvent passes a finished name on. Both stop
 * after a certain loop, each with its own limit. The manager keeps no counters: levels come from
 * the events or gameStat, and shots from the save.
 */
#include "rules/analytics/SendAnalyticsManager.h"

#include "engine/core/Log.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "services/AnalyticsSdkManager.h"
#include "services/AttributionSdkManager.h"

namespace stickworks {
namespace {

constexpr int DATASENDTHRESHOLD_LOOPCOUNT = 50;
constexpr int DATASENDTHRESHOLD_HUMANLEVEL = 1000;
constexpr int DATASENDINTERVAL_HUMANLEVEL = 10;
constexpr int DATASENDTHRESHOLD_BATTERYINCOME = 25;
constexpr int DATASENDINTERVAL_BATTERYINCOME = 2;
constexpr int DATASENDTHRESHOLD_UPGRADE = 20;
constexpr int DATASENDINTERVAL_UPGRADE = 3;
constexpr int DATASENDTHRESHOLD_ROCKETFIRE = 15;
constexpr int DATASENDTHRESHOLD_SHIPFIRE = 5;
constexpr int DATASENDTHRESHOLD_LOOPCOUNT_ONATTRIBUTION = 9;
/// The areas whose opening the attribution service hears of.
constexpr std::string_view SENDAREALIST[] = {"Rocket"};

int SavedFireCount(const std::string& stationName, const std::string& typeName) {
    // The owning pointer is kept in a local, so that the record outlives the lookup's result while
    // the plain pointer below is in use.
    const auto record = Saved().largeMachineSaveData.ValueOr(stationName, {}).data;
    const auto* station = dynamic_cast<const ALargeMachineSaveData*>(record.get());
    // A station without a record, a record of another kind and a type never fired all count as 0.
    return station ? station->fireCounter.ValueOr(typeName, 0) : 0;
}

}  // namespace

void SendAnalyticsManager::SetupEvent() {
    gameEvent->onAddHuman.Add(this, &SendAnalyticsManager::SendAnalytics_HumanLevel);
    gameEvent->onBatteryIncomeUpgrade.Add(this, &SendAnalyticsManager::SendAnalytics_BatteryIncomeUpgrade);
    gameEvent->onMachineUpgrade.Add(this, &SendAnalyticsManager::SendAnalytics_MachineUpgrade);
    gameEvent->onGeneratorUnlock.Add(this, &SendAnalyticsManager::OnGeneratorUnlock);
    gameEvent->onAreaUnlock.Add(this, &SendAnalyticsManager::OnAreaMoveButtonUnlock);
    gameEvent->onShipStarted.Add(this, &SendAnalyticsManager::OnShipStarted);
    gameEvent->onFireRocket.Add(this, &SendAnalyticsManager::OnFireRocket);
    // An opened area is reported twice, to analytics above and to attribution here. The lambdas
    // are there to pick between the two overloads of SendAnalytics_Attribution.
    gameEvent->onAreaUnlock.Add([this](const AreaInfo& area) { SendAnalytics_Attribution(area); });
    gameEvent->onUFOActivate.Add([this] { SendAnalytics_Attribution(); });
}

void SendAnalyticsManager::OtherSetup() {
    // Play time above zero means a game continued from a save, which is not a new start. This
    // report bypasses SendDesignEvent and so carries no loop.
    if (gameStat->playTime <= 0) AnalyticsSdkManager::Instance().SendDesignEvents("GameStart");
}

void SendAnalyticsManager::SendAnalytics_HumanLevel() const {
    // Every tenth level is reported up to and including 1000; level 1010 is past the threshold.
    SendUpgrade("Human", gameStat->upgradeStatus_AddHuman.level,
                {DATASENDTHRESHOLD_HUMANLEVEL, DATASENDINTERVAL_HUMANLEVEL});
}

void SendAnalyticsManager::SendAnalytics_BatteryIncomeUpgrade() const {
    // Even levels are reported up to 25, so 24 is the last one sent.
    SendUpgrade("IncomeLevel", gameStat->upgradeStatus_BatteryIncome.level,
                {DATASENDTHRESHOLD_BATTERYINCOME, DATASENDINTERVAL_BATTERYINCOME});
}

void SendAnalyticsManager::SendAnalytics_MachineUpgrade(const UpgradeStatus& status,
                                                        const GeneratorType& generatorType) const {
    // Every third level is reported up to 20, so 18 is the last one sent.
    SendUpgrade(generatorType.generatorName, status.level, {DATASENDTHRESHOLD_UPGRADE, DATASENDINTERVAL_UPGRADE});
}

void SendAnalyticsManager::OnGeneratorUnlock(const ObjectLockComponent& lock) const {
    // This relies on ObjectUnlockSystem having set putAreaInfo after loading, which it does for
    // machines listed in an area.
    SendDesignEvent(fmt::format("UnlockProgress:{}:{}", lock.putAreaInfo->areaName, lock.identifyName));
}

void SendAnalyticsManager::OnAreaMoveButtonUnlock(const AreaInfo& area) const {
    // In loop 2, an area named Rocket ends up as Loop_2:UnlockProgress:RocketArea once the prefix
    // is added.
    SendDesignEvent(fmt::format("UnlockProgress:{}Area", area.areaName));
}

void SendAnalyticsManager::OnShipStarted(Entity& station, Entity& ship) const {
    SendLargeMachineFire(station, ship.GetComponent<ShipComponent>()->shipType->typeName, DATASENDTHRESHOLD_SHIPFIRE);
}

void SendAnalyticsManager::OnFireRocket(const RocketStationComponent& station, const RocketComponent& rocket) const {
    SendLargeMachineFire(*station.owner, rocket.rocketType->typeName, DATASENDTHRESHOLD_ROCKETFIRE);
}

void SendAnalyticsManager::SendAnalytics_Attribution(const AreaInfo& area) const {
    // The name must match a list entry exactly, including its case; other areas are reported to
    // analytics alone.
    if (std::ranges::count(SENDAREALIST, area.areaName) == 0) return;
    SendAttributionEvent(fmt::format("Loop_{}_UnlockArea_{}", gameStat->loopCount, area.areaName));
}

void SendAnalyticsManager::SendAnalytics_Attribution() const {
    // This name carries the coming loop, while the area report above carries the present one: with
    // a loopCount of 2 they read Loop_3 and Loop_2_UnlockArea_Rocket.
    SendAttributionEvent(fmt::format("Loop_{}", SaturatingAdd(gameStat->loopCount, 1)));
}

void SendAnalyticsManager::SendUpgrade(const std::string& upgradeName, int level, Milestones milestones) const {
    // The threshold itself still counts, provided that the interval divides it. Level 0 passes as
    // well, since its remainder is 0.
    if (level > milestones.threshold || level % milestones.interval != 0) return;
    SendDesignEvent(fmt::format("Upgrade:{}:{}", upgradeName, level));
}

void SendAnalyticsManager::SendLargeMachineFire(Entity& station, const std::string& typeName, int threshold) const {
    // The count is read from the saved data, not from the station, so the save must come first or
    // the newest shot could be missing from it.
    Singleton::Instance().Save();
    const int count = SavedFireCount(station.GetComponent<LargeMachineComponent>()->stationIdentifyName, typeName);
    // The limit is inclusive and applies to each station and type: the 15th rocket is still
    // reported and the 16th is not, and for ships the last is the 5th.
    if (count <= threshold) SendDesignEvent(fmt::format("LargeMachineFire:{}:{}", typeName, count));
}

void SendAnalyticsManager::SendDesignEvent(const std::string& name) const {
    // Loop 50 still reports; loop 51 is the first to stay silent.
    if (gameStat->loopCount > DATASENDTHRESHOLD_LOOPCOUNT) return;
    AnalyticsSdkManager::Instance().SendDesignEvents(fmt::format("Loop_{}:{}", gameStat->loopCount, name),
                                                     gameStat->playTime);
}

void SendAnalyticsManager::SendAttributionEvent(const std::string& name) const {
    // Unlike the limit for design events, this one is exclusive: loopCount 8 is the last to send.
    // The test uses the plain loopCount, so the highest name sent for a coming loop is Loop_9.
    if (gameStat->loopCount >= DATASENDTHRESHOLD_LOOPCOUNT_ONATTRIBUTION) return;
    Log::Info("{}", name);
    AttributionSdkManager::Instance().SendEvent(name);
}

}  // namespace stickworks
