#pragma once

#include "boot/SystemList.h"
#include "production/workers/WorkerSystem.h"
#include "rules/GameRuleSystem.h"

namespace stickworks {

/// Knows every system of the game: it is the home of those that outlive a loop, and makes the others for each run.
/// GameMain owns it.
struct GameSystems {
    GameRuleSystem gameRuleSystem;
    WorkerSystem workerSystem;

    SystemList ListForNewRun();
};

}  // namespace stickworks
