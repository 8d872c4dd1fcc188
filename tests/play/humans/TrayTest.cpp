#include "game/components/HumanComponents.h"
#include "game/world/GameEnvironment.h"
#include "playtest/WorldLint.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::IsEmpty;

class TrayTest : public WorkshopTest {
protected:
    static std::vector<Transform*> Standing() {
        std::vector<Transform*> standing;
        for (WorkerComponent* human : Humans()) {
            if (!human->targetPowerGenerator) standing.push_back(&human->owner->transform);
        }
        return standing;
    }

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
        standing[1]->SetLocalPosition({-Reach().x, height, -Reach().y});
        // A file of them pressed along the rim, which the crowd holds there.
        const std::size_t file = std::min<std::size_t>(count - 6, 8);
        for (std::size_t i = 0; i < file; ++i) {
            const float along = -Reach().y + 2 * Reach().y * static_cast<float>(i) / static_cast<float>(file);
            standing[6 + i]->SetLocalPosition({-Reach().x, height, along});
        }
        ASSERT_THAT(TrayProblems(), testing::Not(IsEmpty()));

        float longestStep = 0;
        for (double seconds = 0; seconds < 8; seconds += Playtest::FRAME) {
            std::vector<Vector3> before;
            for (const Transform* human : standing) before.push_back(human->LocalPosition());
            game->Step();
            for (std::size_t i = 0; i < standing.size(); ++i) {
                longestStep = std::max(longestStep, glm::distance(before[i], standing[i]->LocalPosition()));
                EXPECT_NEAR(standing[i]->LocalPosition().y, before[i].y, 1e-5f);
            }
        }
        EXPECT_THAT(TrayProblems(), IsEmpty()) << count << " humans";
        EXPECT_LT(longestStep, 2 * Playtest::FRAME) << "a shuffle, not a jump";
        Kill();
    }
}

}  // namespace
}  // namespace stickworks
