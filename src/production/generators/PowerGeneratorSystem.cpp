/*
 * Keeps manned generators working and carries the energy they make. Each frame renews their speed
 * and plays their behaviour, then advances the clock and moves the packets. Energy enters through
 * onCreateEnergy and leaves through onEnergyTransported: at once if there is no cable to follow,
 * otherwise when its packet has run out of cable points. Packets with a bead are moved one by one,
 * the others wait in cohorts sorted by the length of their leg in time. Both end in
 * arrivedEffects, which is delivered last.
 */
#include "production/generators/PowerGeneratorSystem.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/data/AGeneratorFunc.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"

namespace stickworks {
namespace {

/// Drawn packets closer than this along a cable run together into a solid line, so those between them are carried
/// but not drawn. It is a few of the largest beads wide.
constexpr float DRAWN_PACKET_GAP = 0.6f;

const AGeneratorFunc& BehaviourOf(const PowerGeneratorComponent& generator) {
    return *generator.generatorType->generatorFunc;
}

}  // namespace

void PowerGeneratorSystem::SetupEvents() {
    gameEvent->onCreateEnergy.Add(this, &PowerGeneratorSystem::EnergyEffectActivate);
    gameEvent->onSpawnedEntity.Add(this, &PowerGeneratorSystem::SetupPowerGeneratorComponent);
    gameEvent->onHumanPutGenerator.Add(this, &PowerGeneratorSystem::RenewGeneratorWorkHumanCount);
    gameEvent->onWorkerHold.Add(this, &PowerGeneratorSystem::OnWorkerHold);
    gameEvent->onHumanPutGenerator.Add(this, &PowerGeneratorSystem::OnPutGenerator);
}

void PowerGeneratorSystem::SetupAfterLoadSaveData() {
    entityManager->Foreach<PowerGeneratorComponentGroup>(
        [](auto& group) { BehaviourOf(*group.data1).SetupGenerator(*group.data1); });
}

void PowerGeneratorSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<PowerGeneratorComponentGroup>([&](auto& group) {
        PowerGeneratorComponent& generator = *group.data1;
        if (generator.currentWorkHumanNum == 0) return;
        RenewWholeSpeed(generator);
        BehaviourOf(generator).PlayWorkAnimation(generator, deltaTime, *gameEvent);
    });
    clock += deltaTime;
    UpdateEnergyEffectMovement(deltaTime);
}

// Hears of spawned entities of other kinds too, and passes over them. A generator gets one null
// slot per work point; the counts and sums below take a null slot for a free seat.
void PowerGeneratorSystem::SetupPowerGeneratorComponent(Entity& entity) {
    auto* generator = entity.GetComponent<PowerGeneratorComponent>();
    if (!generator) return;
    generator->workers.assign(generator->humanWorkPoints.size(), nullptr);
    generator->colliderListener->owner = &entity;
}

void PowerGeneratorSystem::RenewGeneratorWorkHumanCount() {
    entityManager->Foreach<PowerGeneratorComponentGroup>([](auto& group) {
        PowerGeneratorComponent& generator = *group.data1;
        const int seated =
            CountOf(generator.workers) - static_cast<int>(std::ranges::count(generator.workers, nullptr));
        if (seated > 0) generator.currentWorkHumanNum = seated;
    });
}

// Summed afresh from zero, so a worker who has left his slot drops out. Speeds 1 and 2.5 beside a
// free seat give 3.5.
void PowerGeneratorSystem::RenewWholeSpeed(PowerGeneratorComponent& generator) {
    generator.animationSpeed = gameStat->workerAnimationSpeedPower;
    generator.currentWholeWorkSpeed = 0;
    for (const WorkerComponent* worker : generator.workers) {
        if (worker) generator.currentWholeWorkSpeed += worker->speed;
    }
}

void PowerGeneratorSystem::OnWorkerHold(WorkerComponent& worker) {
    RenewGeneratorWorkHumanCount();
    if (PowerGeneratorComponent* left = gameStat->selectedHumanInfo.workingGeneratorWhenSelected) {
        BehaviourOf(*left).OnWorkerHoldUp(*gameEvent, *left, worker);
    }
}

void PowerGeneratorSystem::OnPutGenerator(WorkerComponent& worker, PowerGeneratorComponent* powerGenerator) {
    if (powerGenerator) BehaviourOf(*powerGenerator).OnWorkerPutGenerator(*gameEvent, *powerGenerator, worker);
}

// A cable needs two points to have a leg. Without one the energy is announced on the spot instead
// of being lost, and SpawnEnergyEffect can count on a first leg.
void PowerGeneratorSystem::EnergyEffectActivate(PowerGeneratorComponent& generator) {
    if (generator.chargeLine && generator.chargeLine->PointCount() >= 2) {
        SpawnEnergyEffect(generator);
    } else {
        gameEvent->onEnergyTransported(generator);
    }
}

void PowerGeneratorSystem::SpawnEnergyEffect(PowerGeneratorComponent& generator) {
    const ResourcesData& resources = Resources();
    const GeneratorType& kind = *generator.generatorType;
    const int level = kind.upgradable ? gameStat->GetUpgradeStatus(kind)->level : 0;

    EnergyEffect packet{
        .generator = &generator, .number = sentPackets++, .speed = 1 + resources.chargeLineEffectSpeedFactor * level};
    // The result is not looked at, because the caller has checked for two points. The index goes
    // from 0 to 1.
    packet.StartNextLeg();
    std::optional<float>& last = generator.lastDrawnPacketTime;
    const bool first = !last;
    if (first) last = clock;
    // The gap is a length, so dividing by speed makes it a time: at speed 1.5, beads are at least
    // 0.6 / 1.5 = 0.4 seconds apart. A generator's first packet has nothing to keep away from.
    const bool spaced = first || clock - *last >= DRAWN_PACKET_GAP / packet.speed;
    // Beads are also capped per generator. A packet refused here still carries its energy, without
    // an entity.
    if (spaced && generator.currentChargeLineEffect < resources.maxChargeLineEffect) {
        last = clock;
        ++generator.currentChargeLineEffect;
        const Template* look = resources.energyLineEffectTemplate;
        packet.entity = &gameFunction->onSpawnEntityFromPool(look);
        packet.entity->transform.SetPosition(packet.initPos);
        packet.entity->transform.SetLocalScale(look->Prototype().transform.LocalScale() *
                                               (1 + resources.chargeLineEffectSizeFactor * level));
        energyEffects.push_back(packet);
    } else {
        opening.packets.push_back(packet);
    }
}

void PowerGeneratorSystem::UpdateEnergyEffectMovement(float deltaTime) {
    // A busy late workshop has thousands of packets on its cables, so those that arrive are taken out first and
    // delivered after, when a delivery may start new packets. Those of a frame arrive in the order they were sent.
    arrivedEffects.clear();
    MoveDrawnEffects(deltaTime);
    MoveCohorts(deltaTime);
    std::ranges::sort(arrivedEffects, {}, &EnergyEffect::number);
    // A delivery may send new packets, but they go to energyEffects or opening, so this list does
    // not change under the loop.
    for (const EnergyEffect& packet : arrivedEffects) Deliver(packet);
}

void PowerGeneratorSystem::MoveDrawnEffects(float deltaTime) {
    // The test also moves the packet, which works because erase_if applies it exactly once to each
    // element.
    std::erase_if(energyEffects, [&](EnergyEffect& packet) {
        packet.timeCount += deltaTime;
        if (packet.timeCount < packet.period) {
            packet.entity->transform.SetPosition(
                Lerp(packet.initPos, packet.nextPos, packet.timeCount / packet.period));
            return false;
        }
        // A new leg starts at time zero and the overshoot is dropped: 0.48 seconds plus a frame of
        // 0.04 on a leg of 0.5 loses 0.02. Cohorts do the same, so drawn and undrawn packets keep
        // one pace.
        if (packet.StartNextLeg()) return false;
        arrivedEffects.push_back(packet);
        return true;
    });
}

void PowerGeneratorSystem::MoveCohorts(float deltaTime) {
    // Those that started a leg since the last move have been on it for no time, as the drawn ones have; they take
    // their first step now.
    if (!opening.packets.empty()) {
        std::ranges::sort(opening.packets, std::ranges::greater(), &EnergyEffect::period);
        opening.shortestPeriod = opening.packets.back().period;
        cohorts.push_back(std::move(opening));
        OpenCohort();
    }
    bool emptied = false;
    for (Cohort& cohort : cohorts) {
        cohort.timeCount += deltaTime;
        if (cohort.timeCount < cohort.shortestPeriod) continue;
        // Several legs may end in one frame. With periods 0.9, 0.5 and 0.2 and a clock of 0.6, the
        // last two leave and 0.9 becomes the shortest. A leg without length has period 0 and ends
        // at its first step.
        while (!cohort.packets.empty() && !(cohort.timeCount < cohort.packets.back().period)) {
            EnergyEffect packet = cohort.packets.back();
            cohort.packets.pop_back();
            if (packet.StartNextLeg()) {
                // Goes to opening, not to cohorts, which is being walked and must not grow here.
                opening.packets.push_back(packet);
            } else {
                arrivedEffects.push_back(packet);
            }
        }
        if (cohort.packets.empty()) {
            emptied = true;
        } else {
            cohort.shortestPeriod = cohort.packets.back().period;
        }
    }
    if (!emptied) return;
    std::erase_if(cohorts, [&](Cohort& cohort) {
        if (!cohort.packets.empty()) return false;
        spareLists.push_back(std::move(cohort.packets));
        return true;
    });
}

// Follows the move of opening into cohorts: it sets the clock back to zero and gives opening a
// usable list again.
void PowerGeneratorSystem::OpenCohort() {
    opening = {};
    if (spareLists.empty()) return;
    opening.packets = std::move(spareLists.back());
    opening.packets.clear();
    spareLists.pop_back();
}

void PowerGeneratorSystem::Deliver(const EnergyEffect& packet) {
    gameEvent->onEnergyTransported(*packet.generator);
    // A packet without a bead was not counted in currentChargeLineEffect, so it must leave before
    // the count is lowered.
    if (!packet.entity) return;
    --packet.generator->currentChargeLineEffect;
    gameEvent->onRemovedEntity(*packet.entity);
}

// With three points, successive calls give index 1, then 2, then false at 3: two legs. The points
// are read as a leg starts, so a cable moved meanwhile changes the path from the next leg on.
bool PowerGeneratorSystem::EnergyEffect::StartNextLeg() {
    const LineRenderer& cable = *generator->chargeLine;
    if (++currentIndex >= cable.PointCount()) return false;
    initPos = cable.WorldPoint(currentIndex - 1);
    nextPos = cable.WorldPoint(currentIndex);
    period = glm::distance(initPos, nextPos) / speed;
    timeCount = 0;
    return true;
}

}  // namespace stickworks
