#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/desktop/Faults.h"

namespace stickworks {

/// What the local services share: the folder that holds their files, the faults that they are to show, and the work
/// that they have put off so that no answer comes inside the call that asked. That work goes on between frames,
/// whichever scenes are paused.
class Backstage {
public:
    explicit Backstage(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    const std::filesystem::path dataFolder;
    Faults faults;

    /// Runs it before the next frame.
    void Later(std::function<void()> answer);
    /// Steps it before every frame from the next on.
    void Start(Routine routine) { routines.push_back(std::move(routine)); }
    void Step(float deltaTime);
    float FrameTime() const { return frameTime; }

    /// Replaces a file of the data folder. None of these is worth more than a warning when that fails.
    void Write(const std::string& name, std::string_view text) const;

private:
    std::vector<Routine> routines;
    float frameTime = 0;
};

}  // namespace stickworks
