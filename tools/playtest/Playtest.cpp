/*
 * Turns scripted gestures into frames of the game. Gestures queue on the shared touch tracker, and
 * Step then advances the clock and feeds the application one frame of those touches. LiftFinger
 * ends each gesture, stepping until the tracker is idle. Away bypasses Step and moves only the
 * clock.
 */
#include "playtest/Playtest.h"

#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "platform/desktop/ScreenFit.h"
#include "playtest/GameView.h"
#include "playtest/Numbers.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

constexpr TouchTracker::Pointer FINGER = 0;

}  // namespace

struct Playtest::Gpu {
    GlContext context = GlContext::Offscreen();
    Painter painter{context, Engine::Current().assetFolder};
};

// Members are built in the order of the header, so the folder, clock and platform exist before the
// application that is given them, and outlive it.
Playtest::Playtest(const PlaytestOptions& options)
    : seed(options.seed),
      dataFolder(options.dataFolder),
      clock(options.now),
      platform(dataFolder.path, options.faults),
      application({.assetFolder = options.assetFolder.empty() ? AssetFolder() : options.assetFolder,
                   .dataFolder = dataFolder.path,
                   .clock = &clock,
                   .seed = options.seed,
                   .screenSize = FitScreen(options.size),
                   .audio = options.audio},
                  platform, options.content) {}

// Defined here because unique_ptr needs the complete Gpu to delete it.
Playtest::~Playtest() = default;

void Playtest::Step(InputFrame input) {
    clock.Advance(FRAME);
    // Replaces any touches the caller put into the input.
    input.touches = touches.NextFrame();
    application.Step(std::move(input), FRAME);
    airWatch.Step(FRAME);
    if (afterStep) afterStep();
}

void Playtest::Wait(double seconds) {
    // Rounds to whole frames: 0.25 seconds is 15, and less than half a frame is none.
    for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames) Step();
}

void Playtest::Hold(const std::string& target, double seconds) {
    touches.Press(FINGER, Locate(target));
    Wait(seconds);
    LiftFinger();
}

void Playtest::Drag(const std::string& from, const std::string& to) {
    constexpr int MOVING_FRAMES = 8;
    // Longer than the game takes to decide that a touch is no swipe.
    constexpr double REST_SECONDS = 0.25;

    const Vector2 start = Locate(from);
    Vector2 end = Locate(to);
    touches.Press(FINGER, start);
    Step();
    if (!ParsePair(to, ',')) Wait(REST_SECONDS);
    for (int frame = 1; frame <= MOVING_FRAMES; ++frame) {
        // Looked up anew each frame, since the target may move; once it is gone, its last place
        // serves.
        end = TryLocate(to).value_or(end);
        // The eighth frame reaches the full way.
        touches.Move(FINGER, Lerp(start, end - CarryOffset(), static_cast<float>(frame) / MOVING_FRAMES));
        Step();
    }
    LiftFinger();
}

void Playtest::LiftFinger() {
    touches.ReleaseAll();
    while (!touches.IsIdle()) Step();
    // The services answer a frame after they are asked.
    Step();
}

void Playtest::Type(const std::string& text) {
    Step({.typedText = text});
}

void Playtest::Away(double seconds) {
    application.SetFocus(false);
    application.SetPaused(true);
    clock.Advance(seconds);
    application.SetPaused(false);
    application.SetFocus(true);
}

Picture Playtest::Shot() {
    if (!gpu) gpu = std::make_unique<Gpu>();
    return gpu->painter.Capture(Engine::Current());
}

DrawStats Playtest::Draw() {
    if (!gpu) gpu = std::make_unique<Gpu>();
    gpu->painter.Draw(Engine::Current());
    gpu->painter.Finish();
    return gpu->painter.Stats();
}

}  // namespace stickworks
