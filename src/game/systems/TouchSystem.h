#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// A touch's phase as the game sees it: None when there is no such touch, or when it began over the interface.
enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

/// Reads the touch screen once a frame and raises what the fingers do on the bus.
class TouchSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float DoubleTapSecond = 0.3f;
    static constexpr float LongTouchSecond = 0.78f;
    /// The pixels that a resting finger may move in one frame.
    static constexpr float LongTouchPermitDelta = 3;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Finger {
        TouchInfo info = TouchInfo::None;
        Vector3 touchPos;
        Vector3 prevTouchPos;
    };

    void ReadFinger(int index);
    void RaiseOneTouch();
    void CheckDoubleTap();
    void CheckLongTouch(float deltaTime);
    void CheckPinch();
    void CheckFourTouch();

    std::array<Finger, 4> fingers;
    bool isEnabled = true;
    /// The last touch that began did so over the interface. It holds for all fingers.
    bool isObjCovering = false;
    bool isDoubleTapCheck = false;
    float doubleTapCheckSec = 0;
    bool isLongTouchCheck = false;
    float longTouchCheckSec = 0;
};

}  // namespace stickworks
