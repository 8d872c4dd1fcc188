#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// An attachment that acts on its own: while it is live the engine calls it every frame, steps its routines and tells
/// it what happens to the application. Something that only holds references or answers calls is a plain Attachment.
class Script : public Listed<Script> {
public:
    /// The routine gets one step a frame, after every script's OnFrame, and never inside this call. It waits while
    /// the script is not live and ends with it.
    void StartRoutine(Routine routine) { routines.push_back(std::move(routine)); }

    /// One frame of every live script of a scene.
    static void StepAll(Scene& scene, float deltaTime);

    virtual void OnFocusChanged(bool /*focus*/) {}
    virtual void OnPauseChanged(bool /*pause*/) {}
    virtual void OnQuit() {}

protected:
    /// Before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnFrame(float /*deltaTime*/) {}

private:
    void StepRoutines();

    std::vector<Routine> routines;
    bool started = false;
};

}  // namespace stickworks
