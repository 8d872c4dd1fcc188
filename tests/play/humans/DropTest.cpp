/*
 * Runs a table of drops through one test. Each case saves some humans, drags the first to a
 * target, and compares the levels and seats that result, then checks that everyone hangs under the
 * right parent. The game is then killed and played again, so the same result has to come out of
 * what was stored.
 */
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/world/GameEnvironment.h"
#include "production/workers/PutablePoint_Generator.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::UnorderedElementsAreArray;

constexpr const char* BICYCLE = "Init_Bicycle";

// One row of the table. A human is written as his level and, when he is seated, the name of his
// generator.
struct Drop {
    const char* name;
    /// The first is dropped.
    std::vector<ExistHumanInfo> before;
    // Either the name of something in the game or a point of the screen written as "x,y".
    const char* target;
    std::vector<HumanState> after;
    /// The levels that the bicycle takes; all when it is empty.
    std::vector<int> allowed;
};

// GoogleTest finds this by argument lookup and shows the name in failures, where it would
// otherwise print raw bytes.
void PrintTo(const Drop& drop, std::ostream* out) {
    *out << drop.name;
}

class DropTest : public WorkshopTest, public testing::WithParamInterface<Drop> {};

TEST_P(DropTest, EndsAsTheTargetDecides) {
    const Drop& drop = GetParam();
    save.existHumanInfos = drop.before;
    StartFromSave();
    // Apart, so that a finger can tell them apart.
    float x = -2;
    // Only the standing ones are placed, at -0.5, then 1.0; the seated keep their seats.
    for (WorkerComponent* human : Humans()) {
        if (!human->targetPowerGenerator) human->owner->transform.SetLocalPosition({x += 1.5f, 0.05f, 0});
    }
    auto& bicycle = *FindActiveObjects(BICYCLE).front()->Get<PutablePoint_Generator>();
    // Has to precede the drag, which is judged by this list.
    for (const int level : drop.allowed) bicycle.putableHumanTypes.push_back(Resources().stickManTypes[level]);

    Drag("human:0", drop.target);
    Wait(1);

    // Compared in any order, since a merge or a change of seat may reorder the humans.
    EXPECT_THAT(HumanStates(), UnorderedElementsAreArray(drop.after));
    for (const WorkerComponent* human : Humans()) {
        EXPECT_TRUE(human->IsSettled());
        const PowerGeneratorComponent* generator = human->targetPowerGenerator;
        const Transform& place = human->owner->transform;
        if (generator) {
            // A seated human is a child of the work point of his own seat with no offset, so a
            // mismatch between seat and place shows here.
            EXPECT_EQ(place.Parent(), generator->humanWorkPoints.at(generator->SeatOf(*human)));
            EXPECT_NEAR(glm::length(place.LocalPosition()), 0, 1e-3f);
        } else {
            EXPECT_EQ(place.Parent(), &Stat().gameEnvironment->MergeSpot());
            EXPECT_NEAR(place.LocalPosition().y, 0.05f, 1e-3f);
        }
    }
    Kill();
    Play();
    EXPECT_THAT(HumanStates(), UnorderedElementsAreArray(drop.after));
}

// The dragged human is the first of each row and "human:1" is the second, so {2} on {2} leaves a
// single {3}. Level 7 has nothing above it. In the row that allows only level 0, a merge would
// make a 1, so both stay as they were.
const Drop DROPS[] = {
    {"OnHisLikeMerges", {{2}, {2}}, "human:1", {{3}}},
    {"OnAnotherLevelStandsBeside", {{1}, {2}}, "human:1", {{1}, {2}}},
    {"AtTheLevelLimitStandsBeside", {{7}, {7}}, "human:1", {{7}, {7}}},
    {"OnHisSeatedLikeMergesThoughASeatIsFree", {{0}, {0, BICYCLE}}, "human:1", {{1, BICYCLE}}},
    {"OnASeatedStrangerTakesTheFreeSeat", {{0}, {1, BICYCLE}}, "human:1", {{0, BICYCLE}, {1, BICYCLE}}},
    {"OnAFullGeneratorFindsHisLike", {{0}, {2, BICYCLE}, {0, BICYCLE}}, "human:1", {{2, BICYCLE}, {1, BICYCLE}}},
    {"OnAFullGeneratorOfStrangersGoesBack",
     {{0}, {2, BICYCLE}, {1, BICYCLE}},
     "human:1",
     {{0}, {2, BICYCLE}, {1, BICYCLE}}},
    {"WhereHisLevelMayNotSitGoesBack", {{0}}, BICYCLE, {{0}}, {1}},
    {"WhereTheMergedLevelMayNotSitGoesBack", {{0}, {0, BICYCLE}}, "human:1", {{0}, {0, BICYCLE}}, {0}},
    {"FromASeatOnNothingGoesBack", {{0, BICYCLE}}, "270,760", {{0, BICYCLE}}},
    {"FromASeatOnTheTrayStaysThere", {{0, BICYCLE}}, "mergeArea", {{0}}},
};

INSTANTIATE_TEST_SUITE_P(Drop, DropTest, testing::ValuesIn(DROPS));

}  // namespace
}  // namespace stickworks
