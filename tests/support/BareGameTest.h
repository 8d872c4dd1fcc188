#pragma once

#include "engine/scene/Script.h"
#include "engine/storage/Files.h"
#include "game/state/Singleton.h"
#include "services/GDPRChecker.h"
#include "services/GDPRDialogManager.h"
#include "support/PlayTest.h"

namespace stickworks {

/// A letter for the phase of each touch: Began, Moved, Stationary, Ended, Canceled.
inline std::string Spell(const std::vector<Touch>& touches) {
    std::string letters;
    for (const Touch& touch : touches) letters += "BMSEC"[static_cast<int>(touch.phase)];
    return letters;
}

/// Stands where the game would, and notes what reaches it.
class Witness : public Script {
public:
    int frames = 0;
    std::string touches;
    std::string typed;
    Event<std::string> onNotice;

    void OnFocusChanged(bool focus) override { onNotice(focus ? "focus" : "blur"); }
    void OnPauseChanged(bool pause) override { onNotice(pause ? "pause" : "resume"); }
    void OnQuit() override { onNotice("quit"); }

private:
    void OnFrame(float) override {
        ++frames;
        touches += Spell(Engine::Current().Input().touches);
        typed += Engine::Current().Input().typedText;
    }
};

/// The application and the desktop platform around a main scene that only asks for consent.
class BareGameTest : public PlayTest {
protected:
    BareGameTest() {
        options.content = [this](Catalog& catalog) {
            const auto define = [&](const std::string& name, const Template::Build& build) {
                catalog.Define<Template>(name, [=] { return std::make_shared<Template>(name, build); });
            };
            catalog.Define<ResourcesData>(Singleton::ResourceDataPath,
                                          [] { return std::make_shared<ResourcesData>(); });
            define(GDPRChecker::DIALOG_TEMPLATE, [](SceneObject& root) { root.Add<GDPRDialogManager>(); });
            define("Main", [this](SceneObject& root) {
                witness = &root.Add<Witness>();
                mayStart = false;
                GDPRChecker::Init([this] { mayStart = true; });
            });
        };
    }

    /// The witness forgets the tap on the form.
    void Start() {
        PlayTest::Start();
        witness->touches.clear();
    }

    std::string Saved(const std::string& name) const { return ReadFile(dataFolder.path / name).value_or(""); }
    void Put(const std::string& name, const std::string& text) const {
        ASSERT_FALSE(ReplaceFile(dataFolder.path / name, text));
    }

    Witness* witness = nullptr;
    bool mayStart = false;
};

}  // namespace stickworks
