#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "services/Services.h"

namespace stickworks {

class Singleton;

/// One life of the game, from launch to quit. Everything that exists once per process lives and dies with it, so a
/// test can quit the game and start it again. Whoever made it calls it for each frame and tells it what the system
/// does to it; drawing is not its business.
class Application {
public:
    /// Defines the named assets, among them the configuration record and the template "Main", which is loaded as
    /// the first scene.
    using Content = std::function<void(Catalog&)>;

    /// The platform, and whatever the setup points to, outlive it. Throws FatalError when the game cannot start.
    Application(const EngineSetup& setup, Platform& platform, const Content& defineContent);
    ~Application();

    void Step(InputFrame input, float deltaTime);
    /// The game hears only of changes. It starts with the focus, and not paused.
    void SetFocus(bool value);
    void SetPaused(bool value);
    /// Lets the game save, unless it is paused, and waits for the disk. Ending without it is the same as being killed.
    void Quit();

private:
    Platform& platform;
    Services services;
    std::unique_ptr<Singleton> singleton;
    // Last, so that the scenes end while all that they use is still there.
    Engine engine;
    bool focus = true;
    bool paused = false;
};

}  // namespace stickworks
