/*
 * Runs an opening at once when its window is already shown or its turn is free, and otherwise
 * holds it in order of arrival until Step runs it, one a call.
 */
#include "ui/frame/WindowQueue.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace stickworks {

void WindowQueue::Open(SceneObject& window, Opening opening) {
    // A newcomer waits behind the others even if the screen is free, so it cannot overtake them.
    if (window.IsActiveSelf() || (waiting.empty() && MayOpen())) return opening();
    const auto found = std::ranges::find(waiting, &window, &Waiting::window);
    if (found != waiting.end()) {
        found->opening = std::move(opening);
    } else {
        waiting.push_back({&window, std::move(opening)});
    }
}

void WindowQueue::Step() {
    if (waiting.empty() || !MayOpen()) return;
    // The opening may queue another.
    const Opening opening = std::move(waiting.front().opening);
    waiting.erase(waiting.begin());
    opening();
}

bool WindowQueue::IsAnyWindowShown() const {
    return std::ranges::any_of(windows, &SceneObject::IsActiveSelf);
}

bool WindowQueue::IsWaiting(const SceneObject& window) const {
    return std::ranges::find(waiting, &window, &Waiting::window) != waiting.end();
}

}  // namespace stickworks
