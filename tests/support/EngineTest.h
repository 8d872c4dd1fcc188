#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TempFolder.h"

namespace stickworks {

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsAt(const Vector3& expected, float tolerance = 1e-3f) {
    return IsNear(expected, tolerance);
}

/// An engine with one empty scene, an empty data folder, a 1080 x 1920 screen and a clock that moves with the frames.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;

    void Step(int frames = 1, const InputFrame& input = {}, float deltaTime = FRAME) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(deltaTime);
            engine.Step(input, deltaTime);
        }
    }

    ManualClock clock{*ParseLocalTime("2025-03-07T09:00:00")};
    TempFolder dataFolder;
    Engine engine{{.assetFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets",
                   .dataFolder = dataFolder.path,
                   .clock = &clock}};
    Scene& scene = engine.LoadScene(Template("Test", [](SceneObject&) {}));
};

}  // namespace stickworks

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& value, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&value[0], &value[0] + Length, ", "));
}

}  // namespace glm
