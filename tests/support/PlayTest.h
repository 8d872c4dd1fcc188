#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace stickworks {

/// The real game on a new data folder, played as the playtest tool plays it. A test prepares the folder and the
/// options if it wants to, then calls Start. An error in the log fails it, unless it clears `log.errors`.
class PlayTest : public testing::Test {
protected:
    PlayTest() { Log::SetPrintedLevel(Log::Level::Warning); }

    void TearDown() override {
        game.reset();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    /// Launches the game and gets past the consent form. The game is still loading when it returns.
    void Start() {
        game.emplace(options);
        Wait(0.1);
        if (consentButton && IsActive(*consentButton)) Tap(*consentButton);
    }
    /// Ends the process without warning. The next start goes on from this moment of the clock.
    void Kill() {
        options.now = Engine::Current().clock.Now();
        game.reset();
    }
    void Quit() {
        game->Quit();
        Kill();
    }
    void Restart(double secondsAway = 0) {
        Quit();
        options.now += std::llround(secondsAway * 1000);
        Start();
    }

    /// Puts in place the save that the game left to the writer of its files, before a test reads them.
    void Settle() const {
        if (game) Engine::Current().files.Settle();
    }
    void Wait(double seconds) { game->Wait(seconds); }
    /// False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (; seconds > 0 && !condition(); seconds -= Playtest::FRAME) game->Step();
        return condition();
    }
    void Tap(const std::string& target) { game->Tap(target); }
    void Hold(const std::string& target, double seconds) { game->Hold(target, seconds); }
    void Drag(const std::string& from, const std::string& to) { game->Drag(from, to); }
    void Type(const std::string& text) { game->Type(text); }
    void Away(double seconds) { game->Away(seconds); }

    static bool IsActive(const std::string& path) { return !FindActiveObjects(path).empty(); }
    static std::vector<UiElement> Ui() { return VisibleUi(); }
    /// The first visible text or button of that name.
    static std::optional<UiElement> Ui(const std::string& name) {
        const std::vector<UiElement> elements = Ui();
        const auto found = std::ranges::find(elements, name, &UiElement::name);
        return found == elements.end() ? std::nullopt : std::optional(*found);
    }

    TempFolder dataFolder;
    PlaytestOptions options{.dataFolder = dataFolder.path};
    /// What Start presses on the form. Nothing leaves it standing.
    std::optional<std::string> consentButton = "consentAcceptButton";
    LogCapture log;
    std::optional<Playtest> game;
};

}  // namespace stickworks
