#pragma once

#include "engine/scene/Script.h"

namespace stickworks {

/// The tutorial's pointers. The tutorial shows and places their roots; what hangs under a root moves by itself, and
/// never takes a touch.
class TutorialUI : public Script {
public:
    /// Drags from where it stands to the drag target.
    Transform* fingerRoot = nullptr;
    /// Bounces over a button.
    Transform* arrowRoot = nullptr;
    /// These two tap: the first quickly, the second at leisure.
    Transform* speedUpFingerRoot = nullptr;
    Transform* unlockFungerRoot = nullptr;

    /// The screen point at which the finger's drag ends.
    Vector3 dragTarget;

    void HideAll();

protected:
    void OnFrame(float deltaTime) override;

private:
    /// How far a motion that repeats so often has come, from 0 to 1.
    float Phase(float period) const;
    void AnimateDrag(float phase) const;

    float time = 0;
};

}  // namespace stickworks
