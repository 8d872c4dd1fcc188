#include "platform/desktop/Rumble.h"

#include <SDL.h>

namespace stickworks {

// If this fails there are no controllers, which is the usual case anyway.
Rumble::Rumble() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

// Closes those that were opened.
Rumble::~Rumble() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Pulse(std::int64_t milliseconds) const {
    constexpr Uint16 STRENGTH = 0x8000;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* controller = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller) controller = SDL_JoystickOpen(i);
        if (controller) SDL_JoystickRumble(controller, STRENGTH, STRENGTH, static_cast<Uint32>(milliseconds));
    }
}

}  // namespace stickworks
