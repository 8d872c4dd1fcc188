#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace stickworks {

/// An SDL window with an OpenGL ES 3.0 context, which is current for as long as this lives. It outlives the painter.
/// Both ways of making one throw FatalError on a machine that cannot give it.
class GlContext {
public:
    /// For tools and tests: shows nothing and needs no display.
    static GlContext Offscreen();
    /// A resizable high-DPI window in the middle of the display, hidden until the platform shows it.
    static GlContext ForWindow(const std::string& title, glm::ivec2 size);

    GlContext(GlContext&&) noexcept;
    ~GlContext();

    /// SDL's number for the window, by which the platform finds it.
    std::uint32_t WindowId() const;
    /// In pixels, which on a high-DPI display are more than the window's size.
    glm::ivec2 DrawableSize() const;
    /// Shows what has been drawn.
    void Present() const;

private:
    struct Handles;

    GlContext(const std::string& title, glm::ivec2 size, std::uint32_t windowFlags);

    std::unique_ptr<Handles> handles;
};

}  // namespace stickworks
