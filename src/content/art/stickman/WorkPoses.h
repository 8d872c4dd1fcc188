#pragma once

#include "engine/core/Math.h"

/// Where the stick-man's clips put his seat, hands and feet, for the machines to be built to. Every point is in the
/// space of his seat point, at which he faces +z with his right hand toward +x. A pair is given by its right one, and
/// mirrored in x. A grip is the middle of a fist of radius 0.05.
///
/// He is 1.1 tall and 0.5 wide. His head, of radius 0.2, leans as far as z = 0.55 and sinks to y = 0.5 when he slumps.
namespace stickworks::WorkPoses {

/// A circle in the yz plane. At phase 0 the point is at the top, and it moves forward from there.
struct Circle {
    Vector3 center;
    float radius = 0;
};

// "Bicycle": the seat point is on the floor under the saddle. The pedals are half a turn apart, under his soles.
inline constexpr Vector3 SADDLE_TOP{0, 0.46f, 0};
inline constexpr Circle PEDAL{{0.11f, 0.27f, 0.1f}, 0.085f};
inline constexpr Vector3 HANDLEBAR_GRIP{0.16f, 0.64f, 0.31f};

// "Run": on the spot, with the seat point on the belt or at the lowest point of the wheel.
/// How far his feet reach before and behind the seat point.
inline constexpr float RUN_STRIDE = 0.2f;

// "Pump": he stands on the seat point and works a crossbar straight up and down.
inline constexpr Vector3 PUMP_GRIP_HIGH{0.1f, 0.66f, 0.27f};
inline constexpr Vector3 PUMP_GRIP_LOW{0.1f, 0.38f, 0.27f};

// "Seesaw": the seat point is on top of the beam and tilts with it. He sits astride, his feet 0.2 below.
inline constexpr float SEESAW_BEAM_WIDTH = 0.2f;
inline constexpr Vector3 SEESAW_GRIP{0.09f, 0.25f, 0.25f};

// "Push": he walks on the seat point, behind a bar that lies along x.
inline constexpr Vector3 PUSH_GRIP{0.14f, 0.5f, 0.36f};

// "Swing": the seat point is on top of the plank, which reaches no further forward than z = 0.1. The ropes rise
// straight through his fists.
inline constexpr Vector3 SWING_GRIP{0.25f, 0.33f, 0};

// "Crank" and "ConveyorHandle": he stands on the seat point and turns a handle with one hand. The machine stays on that
// side of him, 0.25 or more from his middle.
inline constexpr Circle CRANK_GRIP{{0.17f, 0.54f, 0.24f}, 0.11f};
inline constexpr Circle CONVEYOR_GRIP{{-0.17f, 0.54f, 0.24f}, 0.11f};

// "Fan" and "RepairUsedHammer": he stands on the seat point. A tool that the game puts in his hand is held by its
// origin, with its handle along its +y and its face, which strikes or fans, toward its +z.
/// From the origin of a tool to the middle of its blade or head.
inline constexpr float TOOL_LENGTH = 0.32f;

// "ShittingIdle" and "Padding": the seat point is on top of the bench. He pulls the oars toward himself.
inline constexpr Circle OAR_GRIP{{0.15f, 0.26f, 0.2f}, 0.09f};
inline constexpr Vector3 ROWER_SOLE{0.09f, -0.14f, 0.22f};

// "Hanging": the origin is where his feet would stand; he dangles by his right hand from this point.
inline constexpr Vector3 BALLOON_GRIP{0.16f, 1, 0};

}  // namespace stickworks::WorkPoses
