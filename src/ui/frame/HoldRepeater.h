#pragma once

namespace stickworks {

/// The beat of a button that repeats while it is held: once at the press, then faster and faster.
class HoldRepeater {
public:
    /// In seconds: the first interval, the shortest, and what each repeat takes off.
    HoldRepeater(float maximumInterval, float minimumInterval, float accelerationAmount);

    void Press() { held = true; }
    void Release();
    /// True when a repeat falls in this frame. While the button cannot be used the hold waits, but does not end.
    bool Step(float deltaTime, bool usable);

private:
    const float maximumInterval;
    const float minimumInterval;
    const float accelerationAmount;
    bool held = false;
    float counter = maximumInterval;
    float interval = maximumInterval;
};

}  // namespace stickworks
