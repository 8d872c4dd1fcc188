#include "boot/Application.h"

#include "game/state/Singleton.h"

namespace stickworks {

Application::Application(const EngineSetup& setup, Platform& platform, const Content& defineContent)
    : platform(platform), services(platform, *setup.clock), engine(setup) {
    defineContent(engine.catalog);
    // Here, so that a fault of the configuration stops the start before anything is saved.
    singleton = std::make_unique<Singleton>(Asset<ResourcesData>(Singleton::ResourceDataPath));
    engine.LoadScene(*Asset<Template>("Main"));
}

Application::~Application() = default;

void Application::Step(InputFrame input, float deltaTime) {
    platform.Step(deltaTime);
    engine.Step(std::move(input), deltaTime);
}

void Application::SetFocus(bool value) {
    if (std::exchange(focus, value) != value) engine.NotifyFocus(value);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) engine.NotifyPause(value);
}

void Application::Quit() {
    // A paused game has saved already, and saving again would lose the time that the player has been away.
    if (!paused) engine.NotifyQuit();
}

}  // namespace stickworks
