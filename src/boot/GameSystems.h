#pragma once

#include "boot/GameMain.h"
#include "boot/SystemList.h"
#include "production/balloons/BalloonWorkerEffectSystem.h"
#include "production/workers/WorkerSystem.h"
#include "rules/GameRuleSystem.h"
#include "rules/feedback/GameSoundSystem.h"
#include "rules/tutorial/TutorialSystem.h"
#include "ui/AllCanvases.h"
#include "ui/UISystem.h"

namespace stickworks {

/// Knows every system of the game: it is the home of those that outlive a loop, and makes the others for each run.
/// GameMain owns it.
struct GameSystems {
    explicit GameSystems(const GameMain& main) : main(main) {}

    /// Whose scene objects the systems are given.
    const GameMain& main;

    GameSoundSystem gameSoundSystem{*main.soundFX};
    GameRuleSystem gameRuleSystem;
    WorkerSystem workerSystem;
    BalloonWorkerEffectSystem balloonWorkerEffectSystem{*main.canvases->mainGameCanvas};
    TutorialSystem tutorialSystem{*main.canvases->tutorialUI, *main.canvases->mainGameCanvas};
    UISystem uiSystem{*main.canvases, *main.buttonEventListener};

    SystemList ListForNewRun();
    /// Those that go on being stepped through the cinematic that ends a run.
    static std::vector<AGameSystem*> EffectSystemsOf(const SystemList& list);
    /// Has those that outlive a run let go of it.
    void EndRun();
};

}  // namespace stickworks
