#pragma once

namespace stickworks {

/// What one frame asked of the GPU, shadows included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(int drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

}  // namespace stickworks
