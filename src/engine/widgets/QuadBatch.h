#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/render/gl/VertexArray.h"

namespace stickworks {

/// Gathers the rectangles of any number of canvases for one draw call. It projects and clips them itself, so neither a
/// new canvas nor a clip mask ends a batch.
class QuadBatch {
public:
    /// The plane in which rectangles lie.
    struct Plane {
        Matrix4 toCanvas;
        Matrix4 canvasToClip;
        /// In the canvas's space.
        std::optional<Rect> clip;
    };

    struct Quad {
        Rect rect;
        /// Texture coordinates.
        Rect place;
        Color color;
        /// A texel is multiplied by x, then y is added.
        Vector2 ramp;
    };

    explicit QuadBatch(DrawStats& stats);

    bool IsEmpty() const { return corners.empty(); }
    void Add(const Plane& plane, const Quad& quad);
    /// Draws what it has gathered with the program and texture in use, and starts anew.
    void Draw();

private:
    struct Corner {
        Vector4 position;
        Vector4 sampling;
        Color color;
    };

    DrawStats& stats;
    std::vector<Corner> corners;
    gl::Buffer buffer;
    gl::VertexArray layout;
};

}  // namespace stickworks
