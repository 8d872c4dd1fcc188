#pragma once

#include "engine/core/Routine.h"

namespace stickworks {

class EntityManager;
class MasterSystem;
struct GameEvent;
struct GameFunction;
struct GameStat;

/// Base of every feature of the game. A system knows no other system: it talks on the bus and keeps what is shared in
/// the game state. GameMain owns it; the MasterSystem of each run that it takes part in points it at that run.
class AGameSystem {
public:
    virtual ~AGameSystem() = default;

    MasterSystem* masterSystem = nullptr;
    GameEvent* gameEvent = nullptr;
    GameFunction* gameFunction = nullptr;
    EntityManager* entityManager = nullptr;
    GameStat* gameStat = nullptr;

    /// The first two steps of a run's set-up. Each system takes both before the next system starts.
    virtual void SetupGameStat() {}
    virtual void SetupEvents() {}
    /// When the save has been loaded, before the saved humans are back.
    virtual void SystemSetupBeforeStart() {}

protected:
    /// Hands a routine of this system to the tween runner.
    void StartTween(Routine routine);
};

/// A system or a sub-manager that is stepped once a frame.
class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;

    virtual void OnUpdate(float deltaTime) = 0;
};

/// A system that is stepped until it has finished, within one frame, before the others.
class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;

    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() const = 0;
};

/// The same, after the others.
class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;

    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() const = 0;
};

/// A system or a sub-manager that takes the last step of a run's set-up, when the saved humans are back.
class IGameSystem_SetupAfterLoadSave {
public:
    virtual ~IGameSystem_SetupAfterLoadSave() = default;

    virtual void SetupAfterLoadSaveData() = 0;
};

}  // namespace stickworks
