#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "boot/Application.h"
#include "content/Content.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Picture.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/TouchTracker.h"
#include "playtest/WorldLint.h"

namespace stickworks {

struct PlaytestOptions {
    std::filesystem::path dataFolder;
    /// Nothing stands for the assets beside the program.
    std::filesystem::path assetFolder;
    std::uint64_t seed = 1;
    Vector2 size{540, 960};
    DateStamp now = *ParseLocalTime("2025-03-07T09:00:00");
    Faults faults;
    Application::Content content = DefineContent;
    IAudioOutput* audio = nullptr;
};

/// One launch of the real game without a window, in fixed steps as fast as they compute. It reaches the game only as
/// a player does: by touches, by text and by leaving. Targets are those of `Locate`, and one that cannot be found
/// throws CommandError. Destroying it without Quit is the same as killing the process.
class Playtest {
public:
    static constexpr float FRAME = 1.f / 60;

    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();

    void Wait(double seconds);
    void Tap(const std::string& target) { Hold(target, 0); }
    void Hold(const std::string& target, double seconds);
    /// To a point in pixels it is a flick, quick enough for a swipe. To anything else the finger rests first and then
    /// follows the target, so that a human whom it carries ends over it.
    void Drag(const std::string& from, const std::string& to);
    void Type(const std::string& text);
    /// Loses the focus and pauses, moves the clock either way, and comes back.
    void Away(double seconds);
    void Quit() { application.Quit(); }
    /// Draws the present frame. The first call opens the GPU.
    Picture Shot();
    /// Draws the present frame and waits for the GPU to finish it. Answers what it cost.
    DrawStats Draw();

    /// For gestures of one's own: the next frames report what is done to it.
    TouchTracker touches;
    void Step(InputFrame input = {});
    /// Called at the end of every frame, for an observer that checks the game as it goes.
    std::function<void()> afterStep;
    /// Follows every frame, for `lint`.
    AirWatch airWatch;

    std::uint64_t Seed() const { return seed; }

    Application& GetApplication() { return application; }
    DesktopPlatform& GetPlatform() { return platform; }

private:
    struct Gpu;

    void LiftFinger();

    std::uint64_t seed;
    DataFolder dataFolder;
    ManualClock clock;
    DesktopPlatform platform;
    Application application;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace stickworks
