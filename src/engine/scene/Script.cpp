#include "engine/scene/Script.h"

namespace stickworks {

void Script::StepAll(Scene& scene, float deltaTime) {
    Roster<Script>& scripts = scene.Live<Script>();
    scripts.ForEach([deltaTime](Script& script) {
        if (!std::exchange(script.started, true)) script.OnStart();
        if (script.IsLive()) script.OnFrame(deltaTime);
    });
    scripts.ForEach([](Script& script) { script.StepRoutines(); });
}

void Script::StepRoutines() {
    // By index: a step may start further routines, which get their first step in this walk.
    for (std::size_t i = 0; i < routines.size();) {
        if (routines[i].Step()) {
            ++i;
        } else {
            routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace stickworks
