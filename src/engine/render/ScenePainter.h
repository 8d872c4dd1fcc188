#pragma once

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/DrawStats.h"
#include "engine/render/gl/Framebuffer.h"

namespace stickworks {

/// Draws the solid world of a scene as one camera sees it.
class ScenePainter {
public:
    ScenePainter(const std::filesystem::path&, DrawStats&) {}

    void BeginFrame(double) {}
    /// One pass with a depth of its own. Leaves the target bound.
    void Draw(const Camera&, LayerMask, bool, const gl::SmoothFramebuffer& target) {
        target.Bind();
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
};

}  // namespace stickworks
