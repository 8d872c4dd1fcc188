/*
 * Plays the human generator in the cave: its meter is fed, pushed for humans and kept across a
 * restart. The game tests enter through GoDownWith, which writes the station's record into the
 * save, starts the game and walks down by way of the Rocket area. They then read the station's
 * live components through Meter, Discount and Glows. Energy comes either from a human at work or
 * from events posted on the bus. The last test needs no game and checks only the arithmetic of a
 * point along a line.
 */
#include "engine/core/FatalError.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/world/AreaInfo.h"
#include "production/humangenerator/HumanGeneratorStationSystem.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

constexpr const char* GENERATOR_STATION = "HumanGenerator_Station";

class HumanGeneratorTest : public WorkshopTest {
protected:
    // Starts the game itself, so whatever else a test wants in the save must be set before the
    // call. The second argument decides the discount, independently of how full the meter is.
    void GoDownWith(int fullSegments, int segmentsEverFilled = 0) {
        auto record = std::make_shared<SaveData_HumanGenerator>();
        record->currentFillMeter = fullSegments;
        record->fireCount = segmentsEverFilled;
        save.largeMachineSaveData.Add(GENERATOR_STATION, {record});
        // The stairs to the cave are in the Rocket area, so it has to be open.
        save.areaLevels.Add("Rocket", 1);
        StartFromSave();
        Tap("areaMoveButton_Right");
        // Each move must be over before the next tap can find its target.
        Wait(2);
        Tap("stairsDown");
        Wait(1.5);
        ASSERT_EQ(Stat().currentArea->areaName, "Underground");
    }

    template <class T>
    static T& Station() {
        // Also works from the Rocket area, where the first test reads the meter after climbing the
        // stairs.
        return *ComponentOf<T>(*FindActiveObjects(GENERATOR_STATION).front());
    }
    static FillMeterComponent& Meter() { return Station<FillMeterComponent>(); }
    static float Discount() { return Station<HumanGeneratorComponent>().currentMeterChargeDiscountPower; }
    /// The button glows while a push would draw a human.
    static bool Glows() {
        // The glow is read from the last material on the button's head, which is swapped for the
        // flush material.
        const auto& button = *Station<HumanGeneratorComponent>().gachaButton->GetComponent<Button3DComponent>();
        return button.headRenderer->materials.back() == Resources().buttonFlushMaterial;
    }
};

TEST_F(HumanGeneratorTest, APlayerGoesDownFeedsTheTankAndDrawsAHuman) {
    save.existHumanInfos = {{10, ""}};
    GoDownWith(1, 3);
    Drag("human:0", "Underground_HamsterCauge");
    ASSERT_TRUE(WaitUntil([] { return Meter().fillAmount == 2; }, 60));
    Tap("gachaButton");
    // The figure that the tank draws is the human who joins.
    const MergeAbleCharacterType* drawn = nullptr;
    // The predicate returns the pointer, so the wait ends once an active figure has been seen; its
    // type is kept for comparison with the human who arrives later.
    ASSERT_TRUE(WaitUntil(
        [&] {
            LoadedRun()->masterSystem.entityManager.Foreach<RagdollHumanGroup>([&](RagdollHumanGroup& figure) {
                if (figure.entity->sceneObject.IsActive()) drawn = figure.data1->humanType;
            });
            return drawn;
        },
        2));
    ASSERT_TRUE(WaitUntil([] { return Humans().size() == 2 && Humans().back()->IsSettled(); }, 4));
    EXPECT_EQ(Humans().back()->Type(), drawn);
    EXPECT_TRUE(Stat().IsVisible(Humans().back()->owner->transform.Position()));
    // Recorded before the climb and compared after the restart without regard to order.
    const std::vector<HumanState> humans = HumanStates();

    Tap("stairsUp");
    Wait(1.5);
    EXPECT_EQ(Stat().currentArea->areaName, "Rocket");
    const int segments = Meter().fillAmount;
    Kill();
    Play();
    EXPECT_THAT(HumanStates(), testing::UnorderedElementsAreArray(humans));
    EXPECT_EQ(Meter().fillAmount, segments);
    // The test began with one full segment and spent one, so the segments left equal those filled
    // since. Added to the 3 in the record, one segment left gives 1.04 to the power of 4, about
    // 1.17.
    EXPECT_NEAR(Discount(), std::pow(1.04f, 3 + segments), 1e-4f);
}

TEST_F(HumanGeneratorTest, ABoughtHumanLandsOnTheTrayInTheCave) {
    GoDownWith(0);
    Tap("humanAddButton");
    ASSERT_TRUE(WaitUntil([] { return Humans().size() == 1 && Humans().front()->IsSettled(); }));
    EXPECT_TRUE(Stat().IsVisible(Humans().front()->owner->transform.Position()));
}

TEST_F(HumanGeneratorTest, EachPushSpendsOneSegmentAndMovesTheChargeDown) {
    GoDownWith(2);
    // With two segments full, this half goes into the third. The push spends one, so the half must
    // then be found at index 1.
    Bus().onMeterCharge(Meter(), 0.5f);
    // The knob counts as a push, just as the button does.
    Tap("knob");
    EXPECT_EQ(Meter().fillAmount, 1);
    EXPECT_EQ(Meter().meterInfos[1].fillRate, 0.5f);
    EXPECT_EQ(Glows(), Meter().fillAmount >= Resources().humanGeneratableCount);
    // Only one full segment is left for these two taps, so the second draws nothing: three pushes
    // in all, but two humans.
    Tap("gachaButton");
    Tap("gachaButton");
    Wait(3);
    EXPECT_EQ(Meter().fillAmount, 0);
    EXPECT_FALSE(Glows());
    EXPECT_THAT(Humans(), testing::SizeIs(2));
}

// Each unit of energy from the cave's machines fills the meter by its step, less the discount of the segments filled.
TEST_F(HumanGeneratorTest, EachUnitFromTheCavesMachinesFillsTheMeterByItsStepLessItsDiscount) {
    GoDownWith(0, 3);
    auto& machine = *ComponentOf<PowerGeneratorComponent>(*FindActiveObjects("Underground_HamsterCauge").front());
    ASSERT_GT(Discount(), 1);
    constexpr int UNITS = 10;
    // Posting the event stands for delivered energy, so no human has to work the machine.
    for (int i = 0; i < UNITS; ++i) Bus().onEnergyTransported(machine);
    EXPECT_EQ(Meter().fillAmount, 0);
    // With a step of 0.01, ten units would give 0.1, and the discount of 1.04 cubed, about 1.125,
    // lowers that to about 0.089.
    EXPECT_NEAR(Meter().meterInfos[0].fillRate, UNITS * Resources().humanGeneratorMeterIncreaseAmount / Discount(),
                1e-5f);
}

TEST_F(HumanGeneratorTest, AFullMeterBringsAHintOncePerPushAndThreeTimesInAll) {
    // Both values are out of range on purpose: loading must cut the meter to its number of
    // segments and treat the negative count as no discount.
    GoDownWith(99, -99);
    ASSERT_EQ(Meter().fillAmount, std::ssize(Meter().meterInfos)) << "full";
    EXPECT_EQ(Discount(), 1);
    for (int round = 1; round <= 4; ++round) {
        for (int i = 0; i < 3; ++i) {
            // The charge is far larger than the meter, so it is full again after each push. The
            // hint comes with the third charge of a round, and not at all in the fourth round.
            Bus().onMeterCharge(Meter(), 1e6f);
            EXPECT_EQ(IsActive("gachaHint"), i > 1 && round <= 3) << round;
            Wait(3);
        }
        // Gives 1, 2, 3 and 3 over the four rounds.
        EXPECT_EQ(Saved().humanGeneratorPushTurorialCount, std::min(round, 3));
        Tap("gachaButton");
    }
}

TEST(HumanGeneratorMoveLine, APointLiesAtItsShareOfTheWholeLength) {
    const std::vector<Vector3> points{{0, 0, 0}, {0, 1, 0}, {0, 1, 3}};
    // The stretches are 1 and 3 long, 4 together. A share of 0.625 is 2.5 along the line: past the
    // corner at 1 and 1.5 into the second stretch. A share above 1 stays at the last point.
    const std::vector<float> lengths{1, 3};
    for (const auto& [proceed, point] : {std::pair{0.f, Vector3(0, 0, 0)},
                                         {0.125f, {0, 0.5f, 0}},
                                         {0.25f, {0, 1, 0}},
                                         {0.625f, {0, 1, 1.5f}},
                                         {1.f, {0, 1, 3}},
                                         {2.f, {0, 1, 3}}}) {
        EXPECT_EQ(HumanGeneratorStationSystem::GetCurrentMovePosition(points, lengths, proceed), point) << proceed;
    }
    // Three points need two lengths; a list that does not match is refused.
    EXPECT_THROW(HumanGeneratorStationSystem::GetCurrentMovePosition(points, {1}, 0.5f), FatalError);
}

}  // namespace
}  // namespace stickworks
