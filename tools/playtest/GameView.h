#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

// What the tool reads of the game itself. It changes nothing.
namespace stickworks {

class Run;
struct WorkerComponent;

/// Null until the game has faded in.
Run* LoadedRun();

struct HumanState {
    int level = 0;
    /// The generator that he sits on.
    std::optional<std::string> seat;

    bool operator==(const HumanState&) const = default;
};

/// In the game's own order, in which a newcomer takes the place of one who has left.
std::vector<WorkerComponent*> Humans();
HumanState StateOf(const WorkerComponent& human);
/// From the finger to the human whom it carries, in pixels; zero while it carries none.
Vector2 CarryOffset();

/// The answer to `state`. Throws CommandError while the game is loading.
nlohmann::ordered_json DescribeState();

}  // namespace stickworks
