#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Input.h"

namespace stickworks {

/// Turns presses, moves and releases, which come at any moment, into the touches of one frame after another. However
/// quick a click is, it begins in one frame, is held in the next and ends in a third; the next press of the same
/// pointer waits its turn.
class TouchTracker {
public:
    /// The system's number for a finger, or MOUSE.
    using Pointer = std::int64_t;
    static constexpr Pointer MOUSE = -1;

    void Press(Pointer pointer, const Vector2& position);
    /// Both do nothing for a pointer that is not down.
    void Move(Pointer pointer, const Vector2& position);
    void Release(Pointer pointer);
    void ReleaseAll();

    std::vector<Touch> NextFrame();
    /// Every press has been reported to its end.
    bool IsIdle() const { return contacts.empty(); }

private:
    struct Contact {
        Pointer pointer;
        /// As it was last reported, or will be first.
        Touch touch;
        Vector2 latestPosition;
        bool reported = false;
        bool released = false;

        void Advance();
    };

    Contact* FindDown(Pointer pointer);

    std::vector<Contact> contacts;
    int nextFingerId = 0;
};

}  // namespace stickworks
