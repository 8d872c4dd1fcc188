#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Catalog.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/TouchCutoff.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"

namespace stickworks {

class IAudioOutput;
class PointerRouter;

/// What the engine takes from the world outside. The same of these and the same input give the same game.
struct EngineSetup {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    const Clock* clock = nullptr;
    std::uint64_t seed = 0;
    Vector2 screenSize{1080, 1920};
    /// Without one the game is silent.
    IAudioOutput* audio = nullptr;
};

/// Owns the scenes and what they share, and steps them a frame at a time. It needs no window and no GPU: drawing is
/// done by something that only reads the scenes. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    const std::filesystem::path assetFolder;
    const Clock& clock;
    IAudioOutput* const audio;
    Random random;
    FileStore files;
    Preferences preferences{files};
    Localization localization{assetFolder / "text", preferences};
    Catalog catalog;

    /// Builds a scene beside those that are loaded, with the template as its one root and under its name.
    Scene& LoadScene(const Template& content);
    /// Destroys a scene at the end of the frame.
    void UnloadScene(const std::string& name);
    /// Null unless it is loaded.
    Scene* FindScene(const std::string& name) const;
    /// The scene that was loaded first.
    Scene& MainScene() const { return *scenes.front(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    /// One frame of every scene that is not paused.
    void Step(InputFrame frameInput, float deltaTime);
    const InputFrame& Input() const { return input; }
    /// In the next frame every touch ends, whether or not its finger is lifted.
    void EndTouches() { touchCutoff.CutAll(); }
    /// Seconds that the present frame stands for.
    float FrameTime() const { return frameTime; }
    /// The sum of all frame times.
    double Time() const { return time; }

    /// In pixels.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 size);

    /// Pass on to every live script what happens to the application. After a pause or a quit, what they saved is
    /// synced.
    void NotifyFocus(bool focus);
    void NotifyPause(bool pause);
    void NotifyQuit();

private:
    void StepScene(Scene& scene);
    void EndFrame();
    void ForEachScript(auto&& visit);

    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<const Scene*> unloading;
    std::unique_ptr<PointerRouter> pointers;
    TouchCutoff touchCutoff;
    InputFrame input;
    float frameTime = 0;
    double time = 0;
    Vector2 screenSize;
};

/// The game's one source of chance. What is only for show draws from a Random of its own, so that looks never
/// change play.
inline Random& Dice() {
    return Engine::Current().random;
}

/// A named asset of the running engine.
template <class T>
std::shared_ptr<const T> Asset(const std::string& name) {
    return Engine::Current().catalog.Get<T>(name);
}

}  // namespace stickworks
