#pragma once

#include "engine/core/Math.h"
#include "game/state/Enumerations.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class AreaInfo;
class CameraMoveableArea;
struct RocketComponent;
class UnlockRequireObject;
struct Curve;

/// Moves the main camera: it glides to the next area and to a newly revealed level, jumps behind the wipe of the
/// stairs, and shakes at a launch and rises a little after the rocket, so that its flight is seen. On the planet map
/// the sub camera takes over, and follows a finger.
class CameraSystem : public AGameSystem {
public:
    using ShakeType = stickworks::ShakeType;

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

private:
    void CameraMoveToNextArea(AreaInfo& area);
    void OnMovedUnderground(AreaInfo& area);
    void CameraMoveToExpandArea(const UnlockRequireObject* sign);
    void CameraMoveToExpandAreaOnTutorial(UnlockRequireObject& sign);
    void CameraShake(float time, float power, ShakeType type);
    void OnChangeGameState(bool isMap);
    void CameraMoveStart(Vector3 touchPos);
    void CameraMove(Vector3 touchPos);

    Routine FollowLaunch(RocketComponent* rocket);
    Routine Reveal(CameraMoveableArea* point, bool takesControl);
    Routine Glide(int move, CameraMoveableArea* point, float time, const Curve* ease);
    /// The number of a new move, which ends whatever move is still on its way.
    int TakeMove(bool isPlayers);
    void SetPlayable(bool playable);
    void JumpTo(CameraMoveableArea& point);
    void Place();
    bool CanScroll() const;

    /// The camera goes where it was sent last: a glide that a later move overtakes stops where it is, as when the
    /// player leaves an area whose new part the camera was still on its way to show.
    int lastMove = 0;
    /// The last move that the player made by an arrow, a swipe or the stairs.
    int lastPlayersMove = 0;
    /// Kept apart, so that a shake that overlaps a move or another shake leaves nothing behind.
    Vector3 restPosition;
    Vector3 shakeOffset;
    /// How far the camera has risen after a rocket.
    float launchLift = 0;
    /// The rocket in flight, until its flight ends.
    RocketComponent* followedRocket = nullptr;

    Vector3 prevTouchPos;
    /// How far the map scrolls.
    float minCameraPosZ = 0;
    float maxCameraPosZ = 0;
};

}  // namespace stickworks
