#include "platform/desktop/Window.h"

#include <csignal>

#include <SDL.h>

#include "engine/core/FatalError.h"
#include "engine/widgets/TextInput.h"
#include "platform/desktop/DesktopDevice.h"

namespace stickworks {
namespace {

constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
// A signal does not wake SDL's wait for certain, so a minimised window looks for one this often.
constexpr int NAP_MILLISECONDS = 250;

volatile std::sig_atomic_t signalled = 0;

GlContext Open() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
    // Fingers and the mouse are both read as they are, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game is left open for hours, beside other windows.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver EGL reports a failure, where GLX ends the process with no word of ours.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    GlContext context = GlContext::ForWindow(PRODUCT_NAME, {540, 960});
    // SDL falls back to this driver by itself, and the game would run where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw FatalError("Stickworks needs a display, and found none.");
    }
    return context;
}

void FitToDisplay(SDL_Window* window) {
    constexpr int TALLEST = 960;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    // A tenth is left for the title bar. On a large display the window grows past its usual height.
    const int height = std::min({usable.h * 9 / 10, std::max(TALLEST, usable.h * 2 / 3), usable.w * 16 / 9});
    const int width = height * 9 / 16;
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2);
}

}  // namespace

Window::Window(const std::filesystem::path& assetFolder)
    : context(Open()), handle(SDL_GetWindowFromID(context.WindowId())), painter(context, assetFolder) {
    SDL_SetWindowMinimumSize(handle, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    FitToDisplay(handle);
    SDL_GL_SetSwapInterval(1);
}

bool Window::HandleEvents() {
    // Only for a text field, or an input method would open its own window at every key.
    if (const bool wanted = TextInput::IsKeyboardWanted(); wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    SDL_Event event;
    while (!closed && !signalled) {
        if (minimised ? SDL_WaitEventTimeout(&event, NAP_MILLISECONDS) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!minimised) {
            return true;
        }
    }
    return false;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_TEXTINPUT: input.typedText += event.text.text; break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) input.editKeys.push_back(EditKey::Backspace);
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.editKeys.push_back(EditKey::Enter);
            break;
        }
        case SDL_MOUSEWHEEL:
            input.wheel += event.wheel.preciseY;
            input.wheelPosition = MouseToScreen(event.wheel.mouseX, event.wheel.mouseY);
            break;
        default: HandlePointer(event);
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: onFocusChanged(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            touches.ReleaseAll();
            onFocusChanged(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_FINGERDOWN:
            // A touchpad reports fingers too, which are not on the screen.
            if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            touches.Press(finger.fingerId, ShareToScreen({finger.x, finger.y}));
            break;
        case SDL_FINGERMOTION: touches.Move(finger.fingerId, ShareToScreen({finger.x, finger.y})); break;
        case SDL_FINGERUP: touches.Release(finger.fingerId); break;
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) touches.Press(TouchTracker::MOUSE, MouseToScreen(button.x, button.y));
            break;
        case SDL_MOUSEMOTION: touches.Move(TouchTracker::MOUSE, MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) touches.Release(TouchTracker::MOUSE);
            break;
    }
}

void Window::SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    touches.ReleaseAll();
    onPauseChanged(minimised);
}

Vector2 Window::ShareToScreen(const Vector2& share) const {
    const Vector2 window = context.DrawableSize();
    return Vector2(share.x, 1 - share.y) * window - (window - ScreenSize()) * 0.5f;
}

Vector2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(handle, &size.x, &size.y);
    return ShareToScreen((Vector2(x, y) + 0.5f) / Vector2(size));
}

InputFrame Window::TakeInput() {
    input.touches = touches.NextFrame();
    return std::exchange(input, {});
}

void Window::Draw(Engine& engine) {
    painter.Draw(engine);
    if (!std::exchange(shown, true)) SDL_ShowWindow(handle);
    context.Present();
}

}  // namespace stickworks
