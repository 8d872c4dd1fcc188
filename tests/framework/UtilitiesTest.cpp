/*
 * Checks small helpers one by one: a dictionary, a weighted draw, a CSV reader, a path along
 * curves and a fading overlay. The first three are plain values, while the path and the overlay
 * need objects in the fixture's scene.
 */
#include "framework/runtime/FadeLayer.h"
#include "framework/runtime/SplineMeshComponent.h"
#include "framework/util/CSVReader.h"
#include "framework/util/Gacha.h"
#include "framework/util/SeriarizableDictionary.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;

TEST(SeriarizableDictionary, RefusesARepeatedKeyAndCanBeEmptiedWhileWalkedBackwards) {
    SeriarizableDictionary<std::string, int> dictionary;
    for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(dictionary.Add(key, 5));
    EXPECT_FALSE(dictionary.Add("a", 6));
    EXPECT_EQ(dictionary.GetElementByValue(5)->key, "a");
    // Both "a" and "c" match, and the later one is found: Search goes from the back, whereas the
    // lookup by value above found the first.
    EXPECT_EQ(dictionary.Search([](auto& element) { return element.key != "b"; })->key, "c");

    std::string visited;
    // The element is taken by value, because its key is still needed while the entry is being
    // removed.
    dictionary.ForEach([&](auto element) {
        visited += element.key;
        dictionary.RemoveKey(element.key);
    });
    EXPECT_EQ(visited, "cba");
    EXPECT_FALSE(dictionary.RemoveKey("a"));
}

TEST(Gacha, ATieGoesToTheEarlierItemAndNoWeightIsNeverChosen) {
    const Gacha<char> gacha{{{1, 'a'}, {0, 'b'}, {3, 'c'}}};
    // The weights add up to 4, so 0.25 lands on 1, exactly where 'a' ends, and 0.26 on 1.04,
    // beyond it. An item of weight 0 has no stretch to land on.
    EXPECT_EQ(gacha.At(0.25f), 'a');
    EXPECT_EQ(gacha.At(0.26f), 'c');
    EXPECT_EQ(Gacha<char>().At(0.5f), '\0');
}

TEST(CSVReader, KeepsEmptyFieldsAndLines) {
    EXPECT_THAT(CSVReader::LoadCSV("a,b\r\n,c,\n\nd"),
                ElementsAre(ElementsAre("a", "b"), ElementsAre("", "c", ""), ElementsAre(""), ElementsAre("d")));
}

using SplineTest = EngineTest;

TEST_F(SplineTest, AnOpenPathStopsAtItsEndAndAClosedOneGoesRound) {
    const auto at = [this](float x, float z) {
        Transform& point = scene.CreateObject("Point").transform;
        point.SetPosition({x, 0, z});
        return &point;
    };
    auto& path = scene.CreateObject("Path").Add<SplineMeshComponent>();
    path.nodes = {{at(0, 0), at(2, 2), 4}, {at(4, 0), at(2, -2), 6}};

    // Only the first stretch counts while the path is open; the 6 of the second node lead back to
    // the start.
    path.totalDistance = 4;
    // Half of the first stretch gives a quarter of each end and half of the handle: x = 0 + 1 + 1
    // and z = 0 + 1 + 0. The height of 1 comes from the offset UP.
    EXPECT_THAT(path.GetPoint(2, UP).position, IsAt({2, 1, 1}));
    EXPECT_THAT(path.GetPoint(9).position, IsAt({4, 0, 0}));

    path.isLoop = true;
    path.totalDistance = 10;
    // 17 wraps to 7, which is 3 of the 6 units into the way back.
    EXPECT_THAT(path.GetPoint(17).position, IsAt({2, 0, -1}));
}

using FadeLayerTest = EngineTest;

TEST_F(FadeLayerTest, CoversAtOnceOrStepByStepAndHidesOnceUncovered) {
    SceneObject& overlay = scene.CreateObject("fadeLayer");
    auto& fade = overlay.Add<FadeLayer>();
    fade.canvasGroup = &overlay.Add<CanvasGroup>();
    fade.ForceOverlay();
    EXPECT_EQ(fade.canvasGroup->alpha, 1);

    Step();
    Routine uncover = fade.FadeIn(0);
    EXPECT_TRUE(uncover.Step());
    EXPECT_EQ(fade.canvasGroup->alpha, 0);
    EXPECT_TRUE(overlay.IsActiveSelf());
    // The uncovered overlay stays active for one step more and is switched off as the routine
    // ends.
    EXPECT_FALSE(uncover.Step());
    EXPECT_FALSE(overlay.IsActiveSelf());

    Routine cover = fade.FadeOut(1);
    std::vector<float> alphas;
    for (bool covering = true; covering;) {
        Step(1, {}, 0.4f);
        covering = cover.Step();
        alphas.push_back(fade.canvasGroup->alpha);
    }
    // Steps of 0.4 would reach 1.2 on the third, which is held at 1; the fourth only reports the
    // end.
    EXPECT_THAT(alphas, ElementsAre(testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1, 1));
    EXPECT_TRUE(overlay.IsActiveSelf());
}

}  // namespace
}  // namespace stickworks
