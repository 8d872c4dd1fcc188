/*
 * Checks the engine's rotations, curves and clock against values worked out by hand.
 */
#include <cstdlib>

#include "engine/core/Curve.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

TEST(Math, EulerTurnsAboutZThenXThenYAndReadsBack) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsAt(RIGHT));
    // Shows the order: right goes up about Z, up goes forward about X, and forward goes right
    // about Y.
    EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsAt(RIGHT));
    EXPECT_THAT(EulerAngles(Euler(-20, 200, 35)), IsAt({340, 200, 35}));
    // Looking straight up, the turns about Y and Z coincide, hence the looser tolerance.
    EXPECT_THAT(EulerAngles(Euler(-90, 40, 0)), IsAt({270, 40, 0}, 0.05f));
    for (const Vector3& direction : {Vector3(1, 2, -3), UP, -UP}) {
        EXPECT_THAT(LookRotation(direction) * FORWARD, IsAt(glm::normalize(direction)));
    }
}

TEST(Curve, FollowsItsSlopesAndLevelsOutBeyondItsKeys) {
    const Curve lines = Curve::Lines({{0, 1}, {2, 5}, {3, 0}});
    const Curve easeOut{{{0, 0, 2, 2}, {1, 1, 0, 0}}};

    EXPECT_FLOAT_EQ(lines.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(lines.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(lines.Evaluate(9), 0);
    // Leaves with slope 2 and arrives flat: 0.5 from the values plus 0.125 * 2 from the slope.
    EXPECT_FLOAT_EQ(easeOut.Evaluate(0.5f), 0.75f);
}

TEST(Clock, CountsRealSecondsAcrossDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const ManualClock clock(*ParseLocalTime("2025-03-30T04:00:00"));

    // The hour from 2 to 3 is skipped that night, so four on the clock are three in fact.
    EXPECT_EQ(clock.SecondsSince(*ParseLocalTime("2025-03-30T00:00:00")), 3 * 3600);
    EXPECT_EQ(clock.Today(), (Date{2025, 3, 30}));
    EXPECT_FALSE(ParseLocalTime("tomorrow"));
    // Puts the time zone back for the tests that follow.
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace stickworks
