#include "content/stage/generators/Generators.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "production/generators/GeneratorFunc_HandleCrank.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// Rebuilds the first generator as any kind, so that each is driven by real humans, whatever the stage holds.
class GeneratorBehavioursTest : public WorkshopTest {
protected:
    void Build(const std::string& kind, int seats, const std::vector<int>& humanLevels = {0}) {
        for (const int level : humanLevels) save.existHumanInfos.push_back({level, ""});
        StartFromSave();
        Wait(1.5);
        SceneObject& root = *FindActiveObjects(FIRST_GENERATOR).front();
        generator = root.Get<EntityComponent>()->GetComponent<PowerGeneratorComponent>();
        for (Transform* part : root.transform.Children()) part->Object().SetActive(false);
        generator->humanWorkPoints.clear();
        generator->animationObjects.clear();
        generator->renderers.clear();
        generator->generatorType = &Resources().GetGeneratorType(kind);
        BuildGenerator(root, *generator, seats);
        generator->workers.assign(seats, nullptr);
        generator->generatorType->generatorFunc->SetupGenerator(*generator);
    }

    /// Drags a human from the tray, and gives him time to get to work.
    WorkerComponent& SeatNext() {
        const int seat = generator->FirstFreeSeat();
        const std::vector<WorkerComponent*> humans = Humans();
        const auto standing = std::ranges::find(humans, nullptr, &WorkerComponent::targetPowerGenerator);
        Drag(fmt::format("human:{}", standing - humans.begin()), FIRST_GENERATOR);
        Wait(1.2);
        if (!generator->workers.at(seat)) throw std::runtime_error("Nobody has taken the seat.");
        return *generator->workers[seat];
    }
    void TakeOffTheOnlyHuman() {
        Drag("human:0", "270,250");
        Wait(1);
        ASSERT_EQ(generator->workers[0], nullptr);
    }
    void Exhaust(WorkerComponent& human) {
        human.stamina = 0;
        ASSERT_TRUE(WaitUntil([&] { return human.state == WorkerComponent::State::Stop; }));
        Wait(0.1);
    }

    Transform& Moving(int index) const { return *generator->animationObjects.at(index); }
    static float Tilt(const Transform& part) { return Angle(part.LocalRotation() * UP, UP); }
    /// The greatest value of a measure, taken every frame.
    float Peak(double seconds, const std::function<float()>& measure) {
        float peak = measure();
        for (; seconds > 0; seconds -= Playtest::FRAME) {
            game->Step();
            peak = std::max(peak, measure());
        }
        return peak;
    }

    PowerGeneratorComponent* generator = nullptr;
};

struct GripCase {
    const char* kind;
    Transform* WorkerAnimationRigPoints::*hand;
    /// Where the fist belongs, in the space of the first moving part.
    Vector3 handle;
};

class GeneratorGripTest : public GeneratorBehavioursTest, public testing::WithParamInterface<GripCase> {};

TEST_P(GeneratorGripTest, TheHandleStaysInTheFist) {
    const GripCase& grip = GetParam();
    Build(grip.kind, 2);
    const Transform& hand = *(SeatNext().rigPoints.*grip.hand);
    const Vector3 start = hand.Position();
    EXPECT_GT(Peak(1.5, [&] { return glm::distance(hand.Position(), start); }), 0.1f);
    EXPECT_LT(Peak(2, [&] { return glm::distance(hand.Position(), Moving(0).TransformPoint(grip.handle)); }), 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratorGripTest,
                         testing::Values(GripCase{"Pump", &WorkerAnimationRigPoints::handLeft, {-0.1f, 0, 0}},
                                         GripCase{"ConveyorHandle", &WorkerAnimationRigPoints::handLeft, {0, 0, 0.11f}},
                                         GripCase{"HandleCrank", &WorkerAnimationRigPoints::handRight,
                                                  Euler(-150, 0, 0) * UP * 0.11f}),
                         [](const auto& info) { return info.param.kind; });

TEST_F(GeneratorBehavioursTest, OnlyAWheelWithARunnerTurnsAndItsFloorGoesBackward) {
    Build("HamsterCauge", 2);
    const Transform& empty = generator->renderers[1]->GetTransform();
    const Quaternion emptyAtFirst = empty.Rotation();
    const Transform& runner = SeatNext().owner->transform;
    const Transform& wheel = generator->renderers[0]->GetTransform();
    const Vector3 underfoot = wheel.InverseTransformPoint(runner.Position());
    Wait(0.3);
    EXPECT_LT(runner.InverseTransformPoint(wheel.TransformPoint(underfoot)).z, -0.1f);
    EXPECT_EQ(empty.Rotation(), emptyAtFirst);
}

TEST_F(GeneratorBehavioursTest, AMachineThatStandsForWantOfWorkersSaysHowManyItWants) {
    Build("Seesaw", 2, {0, 0});
    const auto wanted = [] {
        const std::vector<SceneObject*> bubbles = FindActiveObjects(std::string(FIRST_GENERATOR) + "/workersWanted");
        return bubbles.empty() ? std::string()
                               : FindActiveObjects(std::string(FIRST_GENERATOR) + "/workersWanted/count")
                                     .at(0)
                                     ->Get<Text>()
                                     ->GetText();
    };
    Wait(0.1);
    EXPECT_EQ(wanted(), "+2");
    SeatNext();
    EXPECT_EQ(wanted(), "+1") << "a seesaw needs two riders";
    SeatNext();
    EXPECT_EQ(wanted(), "");
    EXPECT_TRUE(FindActiveObjects("Init_RoomRunner/workersWanted").empty()) << "a machine still locked wants nobody";
}

TEST_F(GeneratorBehavioursTest, ASeesawRocksOnlyWithTwoRiders) {
    Build("Seesaw", 2, {0, 1});
    const auto rise = [&] { return std::remainder(EulerAngles(Moving(0).LocalRotation()).z, 360.f); };
    SeatNext();
    EXPECT_NEAR(Peak(2, rise), -20, 0.1f);
    SeatNext();
    EXPECT_NEAR(Peak(3, rise), 20, 0.5f);
}

TEST_F(GeneratorBehavioursTest, AFurnaceCarriesItsPusherForwardAndAnnouncesEachFullTurn) {
    Build("RotateFurnace", 2);
    const Transform& pusher = SeatNext().owner->transform;
    const Ray heading{pusher.Position(), pusher.Forward()};
    Wait(0.5);
    EXPECT_GT(glm::dot(pusher.Position() - heading.origin, heading.direction), 0.03f);

    const auto turns = std::make_shared<int>(0);
    Bus().onRotateFurnace.Add([turns] { ++*turns; });
    generator->rotateCount = 359.99f;
    game->Step();
    EXPECT_EQ(generator->rotateCount, 0);
    Wait(1);
    EXPECT_EQ(*turns, 1);
}

TEST_F(GeneratorBehavioursTest, ASwingGoesWiderWithTheLevelAndStartsAfreshAfterHangingStill) {
    Build("Blanco", 1, {2});
    SeatNext();
    const float levels = static_cast<float>(Resources().stickManMergeAbleTypes.size());
    EXPECT_NEAR(Peak(3, [&] { return Tilt(Moving(0)); }), 45 + 115 * 2 / levels, 0.5f);

    WorkerComponent& human = *generator->workers[0];
    Exhaust(human);
    // He rests for as long as it takes, however quickly the configuration lets him recover.
    EXPECT_TRUE(WaitUntil(
        [&] {
            human.stamina = 0;
            return Moving(1).LocalPosition().x == 0;
        },
        4));
    EXPECT_LT(Tilt(Moving(0)), 2);
}

TEST_F(GeneratorBehavioursTest, ACranksLampBurnsOnlyWhileItsHumanWorks) {
    using enum GeneratorFunc_HandleCrank::SeatPart;
    Build("HandleCrank", 1);
    const auto expectLamp = [&](bool on, const char* when) {
        EXPECT_EQ(Moving(FLAG).Object().Get<Light>()->range, on ? 1.25f : 0) << when;
        EXPECT_EQ(Moving(SPARKS).Object().Get<ParticleSystem>()->IsPlaying(), on) << when;
    };
    expectLamp(false, "empty");
    WorkerComponent& human = SeatNext();
    expectLamp(true, "at work");
    Exhaust(human);
    expectLamp(false, "resting");
    human.stamina = Resources().reRunStaminaThreshold;
    Wait(0.1);
    expectLamp(true, "rested");
    TakeOffTheOnlyHuman();
    expectLamp(false, "left");
}

TEST_F(GeneratorBehavioursTest, AFanGoesToTheHandTurnsTheRotorAndReturnsToItsHolder) {
    Build("Windmill", 1);
    const Transform &rotor = Moving(0), &fan = Moving(1);
    const Vector3 rest = fan.Position();
    const Transform& hand = *SeatNext().rigPoints.handLeft;
    EXPECT_LT(glm::distance(fan.Position(), hand.Position()), 0.02f);
    const Vector3 sail = rotor.Up();
    Wait(1);
    EXPECT_GT(Angle(rotor.Up(), sail), 5);

    TakeOffTheOnlyHuman();
    EXPECT_LT(glm::distance(fan.Position(), rest), 0.001f);
    EXPECT_NEAR(fan.WorldScale().x, 1, 0.001f);
    EXPECT_FALSE(Moving(3).Object().Get<ParticleSystem>()->IsPlaying());
}

TEST_F(GeneratorBehavioursTest, AFanIsNotLostWhenItsSeatEmptiesBeforeItHasMoved) {
    Build("Windmill", 1);
    generator->workers[0] = Humans().front();
    generator->generatorType->generatorFunc->OnWorkerPutGenerator(Bus(), *generator, *Humans().front());
    generator->workers[0] = nullptr;
    Wait(1);
    EXPECT_EQ(Moving(1).Parent(), &Moving(2));
}

}  // namespace
}  // namespace stickworks
