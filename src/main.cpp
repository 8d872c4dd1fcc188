/*
 * Starts the desktop game, runs its frame loop, and turns a std::exception into a logged message
 * and a failing exit code. Play builds the folders, window, speaker and platform before the
 * application that uses them; RunFrames then alternates between window and application until the
 * window's events end the loop.
 */
#include <cstdlib>
#include <random>

#include "boot/Application.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/LargePages.h"
#include "platform/desktop/Rumble.h"
#include "platform/desktop/Speaker.h"
#include "platform/desktop/Window.h"

namespace stickworks {
namespace {

void RunFrames(Application& application, Window& window) {
    Engine& engine = Engine::Current();
    FramePacer pacer;
    // The wait comes before the events, so a step works with input gathered after the sleep. When
    // HandleEvents answers false, no further step or drawing follows.
    for (float frameTime = pacer.WaitForFrame(); window.HandleEvents(); frameTime = pacer.WaitForFrame()) {
        engine.SetScreenSize(window.ScreenSize());
        application.Step(window.TakeInput(), frameTime);
        window.Draw(engine);
    }
    application.Quit();
}

void Play() {
    const std::filesystem::path assetFolder = AssetFolder();
    // Declared ahead of the platform and the application, so it is destroyed after them and its
    // lock still holds while they shut down.
    const DataFolder dataFolder(UserDataFolder());
    Window window(assetFolder);
    Speaker speaker;
    const Rumble rumble;
    const SystemClock clock;
    DesktopPlatform platform(dataFolder.path);
    platform.Device().onPulse.Add(&rumble, &Rumble::Pulse);

    const EngineSetup setup{.assetFolder = assetFolder,
                            .dataFolder = dataFolder.path,
                            .clock = &clock,
                            .seed = std::random_device()(),
                            .screenSize = window.ScreenSize(),
                            .audio = &speaker};
    Application application(setup, platform, DefineContent);
    window.onFocusChanged.Add(&application, &Application::SetFocus);
    window.onPauseChanged.Add(&application, &Application::SetPaused);
    window.onPauseChanged.Add(&speaker, &Speaker::SetPaused);
    RunFrames(application, window);
}

}  // namespace
}  // namespace stickworks

int main(int argumentCount, char**) {
    using namespace stickworks;
    // Comes before Play, because memory has to be marked for large pages before the game writes to
    // it.
    AskForLargePages();
    try {
        // Thrown inside the try, so that it is logged and ends in EXIT_FAILURE like a fault during
        // play.
        if (argumentCount > 1) throw FatalError("Stickworks takes no arguments.");
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        return EXIT_FAILURE;
    }
}
