/*
 * Checks the free humans on the tray: that they push apart without leaving it or jumping, and that
 * a full crowd keeps its heads and hands inside the room and away from the arrow button. The first
 * test works in the tray's own space and steps frame by frame. The second compares rectangles on
 * the screen, which the helpers between the tests compute. Both start a new game for each size
 * they try and kill it at the end.
 */
#include "content/art/stickman/Skeleton.h"
#include "engine/widgets/Widget.h"
#include "game/components/HumanComponents.h"
#include "game/world/GameEnvironment.h"
#include "playtest/WorldLint.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::IsEmpty;

class TrayTest : public WorkshopTest {
protected:
    // The pointers lead into the running game, so they have to be fetched again after each Kill.
    static std::vector<Transform*> Standing() {
        std::vector<Transform*> standing;
        for (WorkerComponent* human : Humans()) {
            if (!human->targetPowerGenerator) standing.push_back(&human->owner->transform);
        }
        return standing;
    }

    // Half the width and half the depth of the tray, so a human is inside while his x and z lie
    // between minus and plus these values.
    static Vector2 Reach() {
        const Bounds room = Stat().gameEnvironment->mergeSpotCollider->WorldBounds();
        return Vector2(room.size.x, room.size.z) / 2.f;
    }
};

TEST_F(TrayTest, HumansDroppedOnOneSpotOrOnTheRimShuffleApartAndInside) {
    // A handful all on one spot, and as many as a late player keeps there, dropped at random but for a few.
    for (const std::size_t count : {6u, 100u}) {
        save.existHumanInfos.assign(count, {0});
        StartFromSave();
        const std::vector<Transform*> standing = Standing();
        ASSERT_EQ(standing.size(), count);
        const float height = standing[0]->LocalPosition().y;
        for (std::size_t i = 0; i < 6; ++i) standing[i]->SetLocalPosition({0.5f, height, 0.2f});
        // Takes one of the six away again, out to the corner, where he can only move inward.
        standing[1]->SetLocalPosition({-Reach().x, height, -Reach().y});
        // A file of them pressed along the rim, which the crowd holds there.
        const std::size_t file = std::min<std::size_t>(count - 6, 8);
        for (std::size_t i = 0; i < file; ++i) {
            // Starts at one corner and spreads evenly, the last of eight at 0.75 of the reach, a
            // step short of the far corner.
            const float along = -Reach().y + 2 * Reach().y * static_cast<float>(i) / static_cast<float>(file);
            standing[6 + i]->SetLocalPosition({-Reach().x, height, along});
        }
        // The arrangement has to be found faulty first, or finding no problems later would say
        // nothing about the shuffling.
        ASSERT_THAT(TrayProblems(), testing::Not(IsEmpty()));

        float longestStep = 0;
        for (double seconds = 0; seconds < 8; seconds += Playtest::FRAME) {
            std::vector<Vector3> before;
            for (const Transform* human : standing) before.push_back(human->LocalPosition());
            game->Step();
            for (std::size_t i = 0; i < standing.size(); ++i) {
                longestStep = std::max(longestStep, glm::distance(before[i], standing[i]->LocalPosition()));
                // Checked on every step, so a human lifted over another and set down again would
                // be noticed.
                EXPECT_NEAR(standing[i]->LocalPosition().y, before[i].y, 1e-5f);
            }
        }
        EXPECT_THAT(TrayProblems(), IsEmpty()) << count << " humans";
        // The limit amounts to two units per second for any one human in any frame.
        EXPECT_LT(longestStep, 2 * Playtest::FRAME) << "a shuffle, not a jump";
        Kill();
    }
}

/// Where the player sees a part of a human: a small box about a point of his.
Rect SeenAt(const SceneObject& human, const Vector3& point, float radius) {
    // The radius is doubled because the box is given by its full size.
    const std::optional<Rect> seen = ScreenRectOf(human, Bounds{point, Vector3(2 * radius)});
    return seen.value_or(Rect{});
}

Rect OnScreen(const SceneObject& button) {
    const Rect local = button.Get<Widget>()->LocalRect();
    // Two opposite corners are enough for an upright button, and they are sorted below in case the
    // transform turns them over.
    const Vector3 low = button.transform.TransformPoint({local.min, 0});
    const Vector3 high = button.transform.TransformPoint({local.max, 0});
    return {glm::min(Vector2(low), Vector2(high)), glm::max(Vector2(low), Vector2(high))};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Edges that merely touch do not overlap: 0..10 and 10..20 are apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(TrayTest, ACrowdKeepsItsHandsOverTheTrayAndOutFromUnderTheArrowsBesideIt) {
    // One ordinary and one very tall screen, since the shape of the view decides how near the
    // arrow comes to the tray.
    for (const Vector2& size : {Vector2(540, 960), Vector2(1080, 2400)}) {
        options.size = size;
        save.existHumanInfos.assign(100, {0});
        StartFromSave();
        // Time for a hundred humans to spread out before they are measured.
        Wait(10);
        const std::vector<SceneObject*> arrows = FindActiveObjects("areaMoveButton_Right");
        ASSERT_EQ(arrows.size(), 1u);
        // A little room between them, so that the arrow reads as standing beside the crowd rather than in front of it.
        Rect arrow = OnScreen(*arrows[0]);
        // Only the left edge moves, towards the crowd: an arrow 60 wide that starts at 470 is
        // treated as starting at 450.
        arrow.min.x -= arrow.Size().x / 3;
        const Transform& tray = Stat().gameEnvironment->MergeSpot();

        int under = 0;
        int over = 0;
        for (Transform* human : Standing()) {
            const SceneObject& body = human->Object();
            std::vector<std::pair<Vector3, float>> parts{{human->TransformPoint(Skeleton::HEAD_CENTER), 0.2f}};
            for (const Skeleton::Side& side : Skeleton::SIDES) {
                const Transform* forearm = human->Find(Skeleton::PathOf(side.forearm));
                ASSERT_NE(forearm, nullptr);
                // The hand is taken as the far end of the forearm, one bone length down its own
                // axis.
                parts.emplace_back(forearm->TransformPoint({0, -Skeleton::ARM_BONE_LENGTH, 0}), 0.06f);
            }
            for (const auto& [point, radius] : parts) {
                if (Overlap(SeenAt(body, point, radius), arrow)) ++under;
                // Measured in the tray's space and only across it; the radius is added so that the
                // whole head or hand has to fit, not just its middle.
                if (std::abs(tray.InverseTransformPoint(point).x) + radius > Reach().x) ++over;
            }
        }
        EXPECT_EQ(under, 0) << "heads or hands under the arrow at " << size.x << " x " << size.y;
        EXPECT_EQ(over, 0) << "heads or hands past the room for humans at " << size.x << " x " << size.y;
        Kill();
    }
}

}  // namespace
}  // namespace stickworks
