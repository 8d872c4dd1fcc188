#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/Layer.h"

namespace stickworks {

namespace Layers {

/// Seated humans.
inline constexpr Layer HUMAN{1};
/// Humans on the tray, and whatever else is drawn with the tray, over the world.
inline constexpr Layer HUMAN_ON_MERGE_AREA{2};
/// A human who is held or on his way: no ray finds him.
inline constexpr Layer EFFECT{3};
/// The buttons that stand in the world.
inline constexpr Layer UI{4};
/// The tray itself.
inline constexpr Layer MERGE_AREA{5};
/// Generators and lock signs: what a human can be dropped on.
inline constexpr Layer MACHINE{6};
inline constexpr Layer GROUND{7};
/// What is thrown about for show, and meets only the ground.
inline constexpr Layer DEBRIS{8};
inline constexpr Layer STAIR{9};
inline constexpr Layer BALLOON{10};
/// Seen by the tap effect's camera alone.
inline constexpr Layer TAP_EFFECT{11};
/// The falling figures of the daily spin, which meet the course and never each other.
inline constexpr Layer SPIN_FIGURE{12};
/// Beside and under the spin's course: rays alone find it.
inline constexpr Layer OUT_OF_COURSE{13};
/// Seen by the camera of an offer's preview alone.
inline constexpr Layer PREVIEW{14};

/// As assets/config names them.
inline constexpr auto BY_NAME = std::to_array<std::pair<std::string_view, Layer>>({
    {"Default", Layer::Default},
    {"Human", HUMAN},
    {"HumanOnMergeArea", HUMAN_ON_MERGE_AREA},
    {"Effect", EFFECT},
    {"UI", UI},
    {"MergeArea", MERGE_AREA},
    {"Machine", MACHINE},
    {"Ground", GROUND},
    {"Debris", DEBRIS},
    {"Stair", STAIR},
    {"Balloon", BALLOON},
    {"TapEffect", TAP_EFFECT},
    {"SpinFigure", SPIN_FIGURE},
    {"OutOfCourse", OUT_OF_COURSE},
    {"Preview", PREVIEW},
});

}  // namespace Layers

namespace Tags {

inline constexpr const char* MERGE_AREA = "MergeArea";
inline constexpr const char* GROUND = "Ground";
inline constexpr const char* UNLOCK_REQUIRE_OBJECT = "UnlockRequireObject";

}  // namespace Tags

}  // namespace stickworks
