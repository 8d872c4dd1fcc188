/*
 * Plays the end of a run as one routine that awaits its stages in turn. The first stage fills the
 * list of travellers, which the crew choice, the repair and the gathering then use and the merge
 * empties. Within a stage the humans' own routines are stepped side by side. The worth summed at
 * the start comes back at the merge, where it decides who is spawned to board. Routines and hammer
 * callbacks refer to this object, so it must stay in place while they run.
 */
#include "production/ufo/LoopCinematic.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/HumanWorth.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/systems/TweenSystem.h"
#include "game/world/GameEnvironment.h"
#include "production/ufo/HumanMoves.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

constexpr NameId repairAnimHash = "RepairUsedHammer";
constexpr std::array<NameId, 2> gladAnimHashes{"Glad0", "Glad1"};
constexpr NameId BrokenPowerParam = "_BrokenPower";

constexpr int SPARKEFFECT_MAXNUM = 20;
constexpr float FLASH_TIME = 1.5f;
/// Between two humans who board.
constexpr float BOARDING_INTERVAL = 0.1f;
constexpr float FLIGHT_TIME = 4;
constexpr float FLIGHT_HEIGHT = 1000;

int LevelOf(const WorkerComponent& worker) {
    return Resources().GetIndexOfStickManLevel(worker.Type());
}

/// Steps the routines side by side until the slowest has ended.
Routine AllHumanMove(std::vector<Routine> enumerators) {
    while (true) {
        // Goes backwards, since erasing an ended routine shifts those after it, which have had
        // their step already. An empty list ends the routine without a wait.
        for (int i = CountOf(enumerators) - 1; i >= 0; --i) {
            if (!enumerators[i].Step()) enumerators.erase(enumerators.begin() + i);
        }
        if (enumerators.empty()) co_return;
        co_await NextStep{};
    }
}

// Owns the routine that it delays, which does not begin before it is awaited here.
Routine After(float seconds, Routine routine) {
    co_await TweenSystem::WaitTime(seconds);
    co_await std::move(routine);
}

}  // namespace

Routine LoopCinematic::GameConnectiveResetEffectIE() {
    GameEvent& gameEvent = *system.gameEvent;
    gameEvent.onPlayableChange(false);
    gameEvent.onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::unActive);
    const GameLoopInfo gameLoopInfo = TakeOverHumans();
    gameEvent.onGameConnectiveResetPrepare(gameLoopInfo);
    // Only once the loop is stored: the record of the next planet holds the screws that are left.
    gameEvent.onConsumeScrew(requireScrew);
    ufoStation.canvasRoot->Object().SetActive(false);

    ChooseCrew();
    co_await FetchHammers();
    co_await Repair();
    co_await Gather();
    std::vector<WorkerComponent*> passengers = AllMergeInCollectedHumans(gameLoopInfo.sumOfHumanLevel);
    co_await TweenSystem::WaitTime(0.25f);
    co_await Board(std::move(passengers));
    co_await FlyOff();
    gameEvent.onGameConnectiveReset(gameLoopInfo);
}

GameLoopInfo LoopCinematic::TakeOverHumans() {
    GameLoopInfo gameLoopInfo;
    system.entityManager->Foreach<HumanComponentGroup>([&](auto& human) {
        WorkerComponent& worker = *human.data1;
        // A human with a generator leaves a seat and does not jump; one without comes from the
        // tray. The exchange reads this link and clears it in one go, and the generators' side of
        // it is cleared below.
        travellers.push_back({.worker = &worker, .isJump = !std::exchange(worker.targetPowerGenerator, nullptr)});
        // One of a kind that has no level is neither summed nor carried over.
        if (LevelOf(worker) < 0) return;
        // One above the limit is saved by his own level and later boards as himself.
        if (IsAboveLimit(worker)) {
            Saved().loopBonusHumansLevels.push_back(LevelOf(worker));
        } else {
            // Two of a level are worth one of the next, so a merge leaves the sum as it is: levels
            // 0, 2 and 3 give 1 + 4 + 8 = 13. The 64-bit one leaves room for shifts that would
            // overflow an int.
            gameLoopInfo.sumOfHumanLevel += std::int64_t{1} << LevelOf(worker);
        }
    });
    system.entityManager->Foreach<PowerGeneratorComponentGroup>(
        [](auto& generator) { std::ranges::fill(generator.data1->workers, nullptr); });
    return gameLoopInfo;
}

void LoopCinematic::ChooseCrew() {
    // Asks for as many of the highest levels as there are hammers. With fewer humans than hammers,
    // the loop below leaves the last hammers unused.
    const std::vector<HumanComponentGroup*> crew = system.entityManager->GetMax<HumanComponentGroup>(
        [](const auto& human) { return LevelOf(*human.data1); }, CountOf(ufoStation.hammerComponents));
    for (std::size_t i = 0; i < crew.size(); ++i) {
        // The search result is used unchecked, so TakeOverHumans must have listed these humans
        // before.
        std::ranges::find(travellers, crew[i]->data1, &Traveller::worker)->hammer =
            ufoStation.hammerComponents[i]->GetComponent<HammerComponent>();
    }
}

Routine LoopCinematic::FetchHammers() {
    std::vector<Routine> humanGetHammerIEs;
    for (const Traveller& traveller : travellers) {
        if (traveller.hammer) humanGetHammerIEs.push_back(HumanGoAroundUFOIE(traveller));
    }
    // This is a plain function: the list is built at the call, and the returned routine owns it.
    return AllHumanMove(std::move(humanGetHammerIEs));
}

Routine LoopCinematic::HumanGoAroundUFOIE(Traveller traveller) {
    WorkerComponent* worker = traveller.worker;
    const auto onGround = [](const Entity& entity) {
        return entity.transform.Position() * CalculateSupportDatas::xz + UP * HUMANGROUNDINGPOS;
    };
    const Vector3 target = onGround(*traveller.hammer->owner);
    // Taken off the seat or tray first, so that its movements no longer carry him.
    worker->owner->transform.SetParent(nullptr);
    if (!traveller.isJump) BringIntoSight(*worker, target);
    FaceHorizontally(*worker, target);
    if (traveller.isJump) co_await HumanJumpToGroundIE(worker);
    // A leap has changed his layer on the way; one who comes from a seat gets it here.
    DrawWithWorld(*worker);
    co_await HumanRunIE(worker, target);

    // The turn and the taking up of the hammer run on by themselves. This routine ends without
    // waiting for them, so the repair begins once the last of the crew has reached his hammer.
    Start(HumanLookAtPointIE(worker, onGround(*ufoStation.owner), 1));
    // Level 0 gives 0.5 and level 3 gives 2; the cast keeps the halves.
    worker->animator->SetFloat("WorkAnimController", static_cast<float>(LevelOf(*worker) + 1) / 2);
    worker->animator->CrossFadeNormalized(repairAnimHash, 1);
    connections.push_back(worker->animationEventListener->onAnimationEventActivate.Connect(
        [this, worker] { MetalSparkEffectActivate(*worker); }));
    Start(HammerHandleIE(worker, traveller.hammer, 1));
}

Routine LoopCinematic::Repair() {
    // Sets 0.75, 0.5 and 0.25, a second apart. The step to 0 waits for the flash, since it also
    // changes the material and the pose.
    for (int quartersLeft = 3; quartersLeft > 0; --quartersLeft) {
        co_await TweenSystem::WaitTime(1);
        UFORendererChange(0.25f * quartersLeft);
    }
    system.gameEvent->onCanvasWhiteFlush(true, FLASH_TIME);
    // Waits a tenth of a second longer than the flash takes, so that the change to the whole UFO
    // comes after it.
    co_await TweenSystem::WaitTime(FLASH_TIME + 0.1f);

    for (const Traveller& traveller : travellers) {
        traveller.worker->animator->Play(Dice().Pick(gladAnimHashes));
        if (!traveller.hammer) continue;
        // Handed to the environment before physics takes over, so that the hammer drops instead of
        // following the hand.
        traveller.hammer->owner->transform.SetParent(&system.gameStat->gameEnvironment->GetTransform());
        traveller.hammer->rigidbody->SetKinematic(false);
    }
    UFORendererChange(0);
    co_await TweenSystem::WaitTime(0.25f);
    system.gameEvent->onCanvasWhiteFlush(false, FLASH_TIME);
    // Half a second shorter than the flash takes to go, so the gathering begins during its end.
    co_await TweenSystem::WaitTime(1);
}

Routine LoopCinematic::Gather() {
    std::vector<Routine> humanMoveIEs;
    // Of a crew member only the worker is passed on. His isJump is then false, so one who came
    // from the tray does not leap a second time.
    for (const Traveller& traveller : travellers) {
        // The crew is on the ground already, and cheers for a second longer.
        humanMoveIEs.push_back(traveller.hammer ? After(1, HumanGotoUFOIE({traveller.worker}))
                                                : HumanGotoUFOIE(traveller));
    }
    return AllHumanMove(std::move(humanMoveIEs));
}

Routine LoopCinematic::HumanGotoUFOIE(Traveller traveller) {
    WorkerComponent* worker = traveller.worker;
    // Picked once, so that the start at the edge and the run share the same goal.
    const Vector3 place = AroundOnGround(ufoStation.humanCollectPosition->Position());
    worker->owner->transform.SetParent(nullptr);
    if (!traveller.isJump) BringIntoSight(*worker, place);
    if (traveller.isJump) {
        FaceHorizontally(*worker, ufoStation.owner->transform.Position());
        co_await HumanJumpToGroundIE(worker);
    }
    co_await HumanRunIE(worker, place);

    worker->animator->Play("Idle");
    FaceHorizontally(*worker, ufoStation.humanDespawnPoint->Position());
    if (system.gameStat->IsHumanMergeable(*worker)) {
        SpawnEffect(Resources().mergeEffectTemplate, worker->owner->transform.Position());
    }
}

std::vector<WorkerComponent*> LoopCinematic::AllMergeInCollectedHumans(std::int64_t levelCount) {
    std::vector<WorkerComponent*> collectedWorkers;
    // Leaves the member empty, so that it keeps no pointers to the humans removed here.
    for (const Traveller& traveller : std::exchange(travellers, {})) {
        // Has to come out as it did in TakeOverHumans, so the limit may not change in between.
        // Otherwise a human could be counted in the sum and kept as well, or be lost from both.
        if (IsAboveLimit(*traveller.worker)) {
            collectedWorkers.push_back(traveller.worker);
        } else {
            system.gameEvent->onRemovedEntity(*traveller.worker->owner);
        }
    }
    // Turns the sum back into humans, who take the place of those just removed.
    for (const MergeAbleCharacterType* type :
         FewestHumansWorth(levelCount, system.gameStat->currentMaxHumanLevelMergeable)) {
        WorkerComponent& merged = system.gameEvent->onSpawnHuman(type->template_, false, false);
        merged.owner->transform.SetParent(nullptr);
        merged.owner->transform.SetPosition(AroundOnGround(ufoStation.humanCollectPosition->Position()));
        FaceHorizontally(merged, ufoStation.humanDespawnPoint->Position());
        collectedWorkers.push_back(&merged);
    }
    for (const WorkerComponent* worker : collectedWorkers) DrawWithWorld(*worker);
    return collectedWorkers;
}

Routine LoopCinematic::Board(std::vector<WorkerComponent*> collectedWorkers) {
    std::vector<Routine> humanGetInUFOIEs;
    for (int i = 0; i < CountOf(collectedWorkers); ++i) {
        // The first sets off at once, the eleventh a second later.
        humanGetInUFOIEs.push_back(HumanGetInUFOIE(collectedWorkers[i], BOARDING_INTERVAL * i));
    }
    return AllHumanMove(std::move(humanGetInUFOIEs));
}

Routine LoopCinematic::HumanGetInUFOIE(WorkerComponent* worker, float delayTime) {
    co_await TweenSystem::WaitTime(delayTime);
    co_await HumanRunIE(worker, ufoStation.humanDespawnPoint->Position());
    // Comes last, since the worker is given up here and must not be used afterwards.
    system.gameEvent->onRemovedEntity(*worker->owner);
}

Routine LoopCinematic::FlyOff() {
    Transform& ufo = *ufoStation.ufoParent;
    const Vector3 start = ufo.Position();
    const Vector3 scale = ufo.LocalScale();
    Camera& camera = *system.gameStat->currentCamera;
    Transform& eye = camera.GetTransform();
    const Quaternion startRotation = eye.Rotation();
    // The tray stays behind as the camera turns. The restart puts both back.
    system.gameStat->gameEnvironment->MergeSpot().SetParent(nullptr);

    co_await TweenSystem::Tween(FLIGHT_TIME, [&](float fraction) {
        const float risen = Resources().easeIn.Evaluate(fraction);
        // Height and size follow the same curve, so the UFO has shrunk to nothing as it reaches
        // the top.
        ufo.SetPosition(Lerp(start, start + UP * FLIGHT_HEIGHT, risen));
        ufo.SetLocalScale(Lerp(scale, {}, risen));
        const Vector3 toUfo = ufo.Position() - eye.Position();
        // The direction is taken anew at each step, as the UFO moves. The factor brings the
        // curve's input to 1 at 0.4 of the flight, which is 1.6 of the 4 seconds.
        eye.SetRotation(Lerp(startRotation, LookRotation(toUfo), Resources().easeOut.Evaluate(fraction * 2.5f)));
        // Grows with the distance and does not shrink again. At 1000 units the plane lies at 1200
        // or beyond; a nearer one would clip the UFO away.
        camera.farPlane = std::max(camera.farPlane, glm::length(toUfo) * 1.2f);
    });

    Entity& star = system.gameFunction->onSpawnEntityFromPool(Resources().ufoStarTemplate);
    // On the line of sight to the UFO, a twentieth of the way along: 50 units from the eye when
    // the UFO is 1000 away.
    star.transform.SetPosition(Lerp(eye.Position(), ufo.Position(), 0.05f));
    co_await TweenSystem::WaitTime(2);
}

void LoopCinematic::UFORendererChange(float brokenPower) {
    // Above 0 the UFO keeps its broken material and its smoke. At 0 it loses both and is also put
    // into its standing pose.
    const bool isBroken = brokenPower > 0;
    for (Renderer* renderer : ufoStation.ufoRenderers) renderer->properties.Set(BrokenPowerParam, brokenPower);
    // Needs at least one renderer in the list, and changes the material of the first alone.
    ufoStation.ufoRenderers.front()->SetMaterial(Resources().ufoGrassMaterial[isBroken ? 1 : 0]);
    for (const ParticleSystem* smoke : ufoStation.smokeParticles) smoke->Object().SetActive(isBroken);
    if (isBroken) return;
    ufoStation.ufoParent->SetLocalPosition(Resources().ufoStandLocalPosition);
    ufoStation.ufoParent->SetLocalRotation(Resources().ufoStandLocalRotation);
}

void LoopCinematic::MetalSparkEffectActivate(const WorkerComponent& worker) {
    // Animation events outside the repair state give no spark. The cap counts a spark until
    // ForgetSpentSparks drops it as inactive; without that call there would be no more after the
    // twentieth.
    if (!worker.animator->IsInState(repairAnimHash) || CountOf(sparkEffects) >= SPARKEFFECT_MAXNUM) return;
    const Vector3 position = worker.rigPoints.handRight->Position() + CalculateSupportDatas::GetRandomizeVector();
    sparkEffects.push_back(&SpawnEffect(Resources().metalSparkEffectTemplate, position).sceneObject);
}

void LoopCinematic::ForgetSpentSparks() {
    std::erase_if(sparkEffects, [](const SceneObject* spark) { return !spark->IsActive(); });
}

Entity& LoopCinematic::SpawnEffect(const Template* template_, const Vector3& position) {
    Entity& effect = system.gameFunction->onSpawnEntityFromPool(template_);
    // Put in place before it is announced, so that listeners find it there.
    effect.transform.SetPosition(position);
    system.gameEvent->onSpawnedEntity(effect);
    return effect;
}

void LoopCinematic::Start(Routine routine) {
    // Passes the routine on to run beside the caller, who cannot await it any more.
    system.gameEvent->onTweenActivate(&system, std::move(routine));
}

bool LoopCinematic::IsAboveLimit(const WorkerComponent& worker) const {
    // One exactly at the limit is not above it, so he is merged with the rest.
    return LevelOf(worker) > system.gameStat->currentMaxHumanLevelMergeable;
}

}  // namespace stickworks
