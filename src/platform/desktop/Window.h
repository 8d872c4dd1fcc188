#pragma once

#include "engine/core/Event.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "platform/desktop/ScreenFit.h"
#include "platform/desktop/TouchTracker.h"

union SDL_Event;
struct SDL_Window;
struct SDL_WindowEvent;

namespace stickworks {

/// The game's window on the desktop: it shows the frames, and turns what the system sends into the game's input and
/// the events of its life. It appears with its first frame.
class Window {
public:
    /// Throws FatalError on a machine without a display or without OpenGL ES 3.0.
    explicit Window(const std::filesystem::path& assetFolder);

    Event<bool> onFocusChanged;
    /// Minimised, or back.
    Event<bool> onPauseChanged;

    /// Takes in all that has happened, and sleeps for as long as the window is minimised. False once it has been
    /// closed, or the process has been asked to end.
    bool HandleEvents();
    /// What the player did since the last call.
    InputFrame TakeInput();
    /// Of the part that the game takes, in pixels.
    Vector2 ScreenSize() const { return FitScreen(context.DrawableSize()); }
    void Draw(Engine& engine);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandlePointer(const SDL_Event& event);
    void SetMinimised(bool value);
    /// From shares of the window, counted from its top left.
    Vector2 ShareToScreen(const Vector2& share) const;
    Vector2 MouseToScreen(int x, int y) const;

    GlContext context;
    SDL_Window* handle;
    Painter painter;
    TouchTracker touches;
    InputFrame input;
    bool shown = false;
    bool minimised = false;
    bool closed = false;
};

}  // namespace stickworks
