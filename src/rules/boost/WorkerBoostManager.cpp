/*
 * Raises and lowers two shared limits in gameStat, workerAnimationSpeedPower and workerSpeedLimit.
 * Every update first sinks both towards their resting values, and then a running boost lifts them
 * again through UnLimit; a finished hold calls UnLimit once. The boost runs on isBoosting and
 * boostTimeCount, and a hyper boost is also kept in the save, from which it resumes after loading.
 */
#include "rules/boost/WorkerBoostManager.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityManager.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "services/AdMediationManager.h"

namespace stickworks {
namespace {

constexpr float HEAL_EFFECT_SECONDS = 1;

void Lift(float& value, float cap) {
    value = value < cap ? value + Resources().workerSpeedLimitRisePower : cap;
}

void Sink(float& value, float rest, float deltaTime) {
    if (value > rest) value = std::max(value - Resources().workerSpeedLimitFixPowerPerTime * deltaTime, rest);
}

void Heal(WorkerComponent& worker) {
    if (!worker.healEffectShown) {
        worker.healEffectParticle->Object().SetActive(true);
        worker.healEffectShown = true;
    }
    // Each heal restarts the countdown, so the effect stays on under repeated lifts and goes out
    // one second after the last.
    worker.healEffectPlayTime = HEAL_EFFECT_SECONDS;
    if (worker.stamina < worker.maxStamina) worker.stamina += Resources().workerStaminaHealingPower;
}

void CountDownHealEffect(WorkerComponent& worker, float deltaTime) {
    if (!worker.healEffectShown) return;
    worker.healEffectPlayTime -= deltaTime;
    if (worker.healEffectPlayTime <= 0) {
        worker.healEffectParticle->Object().SetActive(false);
        worker.healEffectShown = false;
    }
}

}  // namespace

void WorkerBoostManager::SetupEvent() {
    gameEvent->onBoostStart.Add(this, &WorkerBoostManager::OnBoostStart);
    gameEvent->onWorkerHoldEnd.Add(this, &WorkerBoostManager::OnWorkerHoldEnd);
    gameEvent->onUFOActivate.Add(this, &WorkerBoostManager::OnUFOActivate);
}

void WorkerBoostManager::SetupAfterLoadSaveData() {
    const HyperBoostInfo& boost = Saved().hyperBoostInfo;
    if (!boost.isHyperBoost) return;
    // A clock that has been put back must not lengthen it.
    const double elapsed = std::max(Engine::Current().clock.SecondsSince(boost.hyperBoostStartTime), 0.0);
    // Of a boost of 600 seconds begun 200 seconds ago, 400 remain. If it ran out while the game
    // was closed the result is zero or less, and the first update ends it through EndBoost, which
    // also clears the record.
    gameStat->boostTimeCount = static_cast<float>(boost.hyperBoostTimeAmount - elapsed);
    gameStat->isBoosting = true;
}

void WorkerBoostManager::OnUpdate(float deltaTime) {
    entityManager.Foreach<WorkerComponentGroup>([&](auto& human) { CountDownHealEffect(*human.data1, deltaTime); });
    Sink(gameStat->workerAnimationSpeedPower, 1, deltaTime);
    Sink(gameStat->workerSpeedLimit, Resources().workerBaseMaxSpeed, deltaTime);
    CheckIsBoost(deltaTime);
}

void WorkerBoostManager::OnBoostStart() {
    // Sets no duration: boostTimeCount must be filled before the next update, or CheckIsBoost ends
    // the boost at once.
    gameStat->isBoosting = true;
    gameEvent->onSetGraphicBoostButton(false);
}

void WorkerBoostManager::OnWorkerHoldEnd() {
    if (!gameStat->boostable || gameStat->isBoosting) return;
    UnLimit(Resources().workerAnimationMultiplyMaxPower, Resources().workerMaxOverLimitSpeed);
}

// A hyper boost stays in the record, and goes on in the next loop.
void WorkerBoostManager::OnUFOActivate() {
    // The next CheckIsBoost zeroes the time left but does not call EndBoost, so the save stays as
    // it is and onBoostEnd is not raised.
    gameStat->isBoosting = false;
}

void WorkerBoostManager::CheckIsBoost(float deltaTime) {
    float& timeLeft = gameStat->boostTimeCount;
    timeLeft = gameStat->isBoosting ? std::max(timeLeft - deltaTime, 0.f) : 0;
    if (timeLeft > 0) {
        UnLimit(Resources().workerAnimSpeedMaxPowerOnAdsBoost, Resources().workerSpeedMaxLimitOnAdsBoost);
    } else if (gameStat->isBoosting) {
        EndBoost();
    }
}

void WorkerBoostManager::EndBoost() {
    gameStat->isBoosting = false;
    // Cleared before Save, so that the next load does not resume a boost that is over.
    Saved().hyperBoostInfo.isHyperBoost = false;
    Saved().hyperBoostInfo.hyperBoostTimeAmount = 0;
    Singleton::Instance().Save();
    gameEvent->onBoostEnd();
    gameEvent->onSetGraphicBoostButton(AdMediationManager::Instance().IsRewardedAdReady());
}

void WorkerBoostManager::UnLimit(float animationCap, float speedCap) {
    // While a worker is selected nothing is lifted or healed, though the time of a boost keeps
    // running.
    if (gameStat->selectedHumanInfo.worker) return;
    Lift(gameStat->workerAnimationSpeedPower, animationCap);
    Lift(gameStat->workerSpeedLimit, speedCap);
    entityManager.Foreach<WorkerComponentGroup>([](auto& human) {
        // Workers without a target generator get no stamina and no effect.
        if (human.data1->targetPowerGenerator) Heal(*human.data1);
    });
}

}  // namespace stickworks
