#pragma once

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "game/state/Singleton.h"

namespace stickworks {

/// The game's content and configuration with an empty scene, for a tool to work in. No game runs and nothing is saved.
class Studio {
public:
    Studio();

    /// A scene that is not the game's own.
    Scene& GetScene() const { return engine.MainScene(); }
    /// One frame.
    void Step(float deltaTime) { engine.Step({}, deltaTime); }

private:
    ManualClock clock{0};
    Engine engine;
    std::optional<Singleton> singleton;
};

/// Makes a folder if it is not there. Both throw FatalError with what the system said.
void MakeFolder(const std::filesystem::path& folder);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace stickworks
