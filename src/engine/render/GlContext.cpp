/*
 * Opens an SDL window with an OpenGL ES context and closes both again. The two factories differ in
 * their hints and window flags and share one constructor, which starts SDL's video, sets the
 * attributes and then makes the window and the context. A failure at any of these steps throws
 * with SDL's own message.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/FatalError.h"

namespace stickworks {
namespace {

void Require(bool success, const char* need) {
    if (!success) throw FatalError("Stickworks needs {}, which this machine did not give: {}", need, SDL_GetError());
}

/// A software renderer allocates and frees megabytes every frame. Handing them back to the system each time costs it
/// more than all the game's logic.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Up to 32 MiB of free memory stays at the top of the heap, and blocks below 4 MiB come from
    // the heap rather than from mappings of their own.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

struct Video {
    Video() { Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "a display"); }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the context
// goes before its window, and the window before the video subsystem.
struct GlContext::Handles {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

GlContext GlContext::Offscreen() {
    // Hints must be set before the constructor starts the video subsystem, which is when SDL picks
    // its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads SDL's events here, so a signal that it turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return GlContext("", {16, 16}, 0);
}

GlContext GlContext::ForWindow(const std::string& title, glm::ivec2 size) {
    return GlContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::GlContext(const std::string& title, glm::ivec2 size, std::uint32_t windowFlags)
    : handles(std::make_unique<Handles>()) {
    KeepFreedMemory();
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    handles->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                           size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | windowFlags));
    if (handles->window) handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
    // Also catches a window that could not be made, as the context is then still null.
    Require(handles->context != nullptr, "OpenGL ES 3.0");
}

GlContext::GlContext(GlContext&&) noexcept = default;
GlContext::~GlContext() = default;

std::uint32_t GlContext::WindowId() const {
    return SDL_GetWindowID(handles->window.get());
}

glm::ivec2 GlContext::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles->window.get(), &size.x, &size.y);
    return size;
}

void GlContext::Present() const {
    SDL_GL_SwapWindow(handles->window.get());
}

}  // namespace stickworks
