#pragma once

#include <set>
#include <vector>

#include "engine/core/Input.h"

namespace stickworks {

/// Ends touches before their fingers leave the screen, and hides what is left of them.
class TouchCutoff {
public:
    /// Every touch of the next frame ends in it. One that was only beginning is never seen.
    void CutAll() { cutting = true; }
    /// Called with the touches of every frame.
    void Apply(std::vector<Touch>& touches);

private:
    bool cutting = false;
    std::set<int> hiddenFingers;
};

}  // namespace stickworks
