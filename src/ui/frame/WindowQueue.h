#pragma once

#include <functional>
#include <vector>

namespace stickworks {

class SceneObject;

/// The turn of the windows that the game brings up by itself, such as an offer after a launch or the earnings of a
/// time away: one of them opens only while no other window is shown and play is not held up, so that no window is
/// ever opened over the one being read. The hub keeps one for each run, whose managers' openings it holds.
class WindowQueue {
public:
    using Opening = std::function<void()>;

    /// The modal windows that count as shown while active, which outlive the queue, and whether play goes on.
    WindowQueue(std::vector<SceneObject*> windows, std::function<bool()> playable)
        : windows(std::move(windows)), playable(std::move(playable)) {}

    /// Opens the window now if its turn has come or it is the one shown, which the opening then renews. Otherwise
    /// the opening waits; a window that already waits keeps its place and takes the newer opening.
    void Open(SceneObject& window, Opening opening);
    /// Opens the first window that waits, when it may. The hub calls it every frame.
    void Step();
    bool IsAnyWindowShown() const;
    bool IsWaiting(const SceneObject& window) const;
    /// Forgets what waits, at the end of the run whose managers the openings call.
    void Clear() { waiting.clear(); }

private:
    bool MayOpen() const { return playable() && !IsAnyWindowShown(); }

    struct Waiting {
        SceneObject* window;
        Opening opening;
    };

    std::vector<SceneObject*> windows;
    std::function<bool()> playable;
    std::vector<Waiting> waiting;
};

}  // namespace stickworks
