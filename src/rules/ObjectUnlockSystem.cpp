/*
 * Prepares the locks once the save is loaded, then follows a tap from Unlock, which finds the sign
 * and asks for the price, through Open to the animation in UnlockEffectIE. A lock stays locked
 * until that animation ends; only then are the signs waiting for it judged again. In between, the
 * sign's disabled collider is what keeps further taps out.
 */
#include "rules/ObjectUnlockSystem.h"

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

/// The sign shrinks for so long, and then the machine grows for as long.
constexpr float SCALE_TIME = 1;

/// The machine's own lock, then those that open with it.
std::vector<ObjectLockComponent*> GroupOf(ObjectLockComponent& lock) {
    // The lock must have a sign, since the group is listed there; ForEachSignedLock and Unlock see
    // to that.
    std::vector group{&lock};
    for (const EntityComponent* machine : lock.unlockRequireObject->groupOfLockedGenerators) {
        group.push_back(machine->GetComponent<ObjectLockComponent>());
    }
    return group;
}

void PrepareLock(ObjectLockComponent& lock) {
    UnlockRequireObject& sign = *lock.unlockRequireObject;
    sign.Object().SetActive(lock.locked && !lock.thisIsSubLockObject);
    // An inactive sign means that the lock is open already or belongs to another lock's group, so
    // there is nothing to hide here.
    if (!sign.Object().IsActiveSelf()) return;

    // This is how Unlock gets from the collider it hits back to the machine.
    sign.lockTriggerListener->owner = lock.owner;
    for (ObjectLockComponent* member : GroupOf(lock)) {
        member->locked = true;
        // The mark keeps a member's own sign hidden when PrepareLock comes to it later, so the
        // group opens through a single sign.
        member->thisIsSubLockObject = member != &lock;
        member->owner->sceneObject.SetActive(false);
    }
}

}  // namespace

void ObjectUnlockSystem::ForEachSignedLock(auto&& visit) const {
    entityManager->Foreach<ObjectLockComponentGroup>([&](ObjectLockComponentGroup& record) {
        // The visitors use the sign without a test of their own, so locks without one must be left
        // out here.
        if (record.data1->unlockRequireObject) visit(*record.data1);
    });
}

void ObjectUnlockSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &ObjectUnlockSystem::Unlock);
    gameEvent->onUnlockInTutorial.Add(this, &ObjectUnlockSystem::OnUnlockInTutorial);
}

void ObjectUnlockSystem::SetupAfterLoadSaveData() {
    for (AreaInfo* area : gameStat->gameEnvironment->areaInfos) {
        for (const EntityComponent* machine : area->machines) {
            // The area must be set before any unlocking, as the analytics read its name from the
            // lock.
            if (auto* lock = machine->GetComponent<ObjectLockComponent>()) lock->putAreaInfo = area;
        }
    }
    ForEachSignedLock(PrepareLock);
    // This comes last, because preparing one lock may still lock other machines of its group, and
    // another sign may wait for those.
    RenewAllObjectsUnlockAble();
}

void ObjectUnlockSystem::RenewAllObjectsUnlockAble() {
    ForEachSignedLock([](const ObjectLockComponent& lock) {
        UnlockRequireObject& sign = *lock.unlockRequireObject;
        sign.SetHeldBack((lock.tutorialLock && Saved().tutorialState < TutorialState::Unlock) ||
                         IsAnyLocked(sign.unlockInAdvance_machineList));
    });
}

void ObjectUnlockSystem::OnUnlockInTutorial() {
    ForEachSignedLock([](ObjectLockComponent& lock) {
        // With the flag gone, later renewals judge the lock by its required machines alone. The
        // exchange also makes a repeated call do nothing.
        if (std::exchange(lock.tutorialLock, false)) lock.unlockRequireObject->SetHeldBack(false);
    });
}

void ObjectUnlockSystem::Unlock(Vector3 touchPos) {
    // While a worker is held, a touch is not meant for a sign. An area below level 0 takes no taps
    // either.
    if (!gameStat->playable || gameStat->currentArea->currentLevel < 0 || gameStat->selectedHumanInfo.worker) return;
    const RaycastHit hit = gameStat->RaycastFromScreen(touchPos, Resources().putableArea);
    if (!hit || hit.collider->Object().tag != Tags::UNLOCK_REQUIRE_OBJECT) return;

    const Entity* machine = ColliderTriggerListener::OwnerOf(hit.collider);
    auto* lock = machine ? machine->GetComponent<ObjectLockComponent>() : nullptr;
    if (!lock || !lock->locked || lock->unlockRequireObject->IsHeldBack()) return;

    UnlockRequireObject& sign = *lock->unlockRequireObject;
    // The sign's data decides whether the price is met and calls back if so. The callback keeps a
    // plain pointer, so the lock must still exist when it runs.
    sign.unlockRequireInfo.data->Unlock(sign, *gameStat, *gameEvent, [this, lock] { Open(*lock); });
}

void ObjectUnlockSystem::Open(ObjectLockComponent& lock) {
    const UnlockRequireObject& sign = *lock.unlockRequireObject;
    // At once, not at the animation's first step: a second tap must never pay again.
    sign.Object().Get<Collider>()->SetEnabled(false);

    gameEvent->onVribrate(HapticsType::Medium);
    // An area at -1 rises to 0 here, which is the first level at which Unlock accepts taps in it.
    if (sign.cameraMoveAfterUnlock) ++gameStat->gameEnvironment->GetAreaInfo(sign.nextMoveableArea)->currentLevel;
    StartTween(UnlockEffectIE(&lock));
    // Listeners hear of the unlock as the animation starts, while the lock still counts as locked;
    // onUnlockAnimationCompleted marks the end.
    gameEvent->onGeneratorUnlock(lock);
}

Routine ObjectUnlockSystem::UnlockEffectIE(ObjectLockComponent* lock) {
    const Curve& ease = Resources().easeInOut;
    SceneObject& sign = lock->unlockRequireObject->Object();
    const Vector3 signScale = sign.transform.LocalScale();
    co_await TweenSystem::Tween(
        SCALE_TIME, [&](float share) { sign.transform.SetLocalScale(Lerp(signScale, {}, ease.Evaluate(share))); });

    const std::vector<ObjectLockComponent*> group = GroupOf(*lock);
    // Read before the tween shrinks the machine to nothing. The whole group grows to this one
    // scale, that of the lock's own machine.
    const Vector3 machineScale = lock->owner->transform.LocalScale();
    co_await TweenSystem::Tween(SCALE_TIME, [&](float share) {
        for (const ObjectLockComponent* member : group) {
            // The scale is set before the machine is activated, so it never shows at full size
            // before it grows.
            member->owner->transform.SetLocalScale(Lerp({}, machineScale, ease.Evaluate(share)));
            member->owner->sceneObject.SetActive(true);
        }
    });

    sign.SetActive(false);
    // The whole group first, since another sign may be waiting for any of them.
    for (ObjectLockComponent* member : group) member->locked = false;
    // The flags must be cleared by now, or signs waiting for this group would remain held back.
    RenewAllObjectsUnlockAble();
    gameEvent->onUnlockAnimationCompleted();
}

}  // namespace stickworks
