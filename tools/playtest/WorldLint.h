#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace stickworks {

class SceneObject;

/// Humans on the tray inside one another, or on or past its rim.
std::vector<std::string> TrayProblems();

/// Watches, frame by frame, for humans and batteries that hang in the air with nothing under them for longer than a
/// fall or a throw takes. The playtest steps it after every frame of the game.
class AirWatch {
public:
    /// Off, it forgets what it saw: the bench times the game without it.
    bool enabled = true;

    void Step(float seconds);
    /// Those that hang now and have hung too long.
    std::vector<std::string> Problems() const;

private:
    void Look();

    /// Seconds since each was last seen with something under it.
    std::unordered_map<const SceneObject*, float> hanging;
    float sinceLook = 0;
};

}  // namespace stickworks
