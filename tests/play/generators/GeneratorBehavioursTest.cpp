/*
 * Drives each kind of generator with humans dragged to their seats and measures how its parts
 * move. Build swaps the parts, the seats and the type of the first generator for those of the
 * wanted kind, so it has to run before any other helper. SeatNext then fills the seats one by one,
 * and the tests read the moving parts by their index in animationObjects or renderers. Time passes
 * in game frames, either through Wait or step by step where a peak or an extent is wanted.
 */
#include "content/stage/Plot.h"
#include "content/stage/generators/Generators.h"
#include "engine/render/Camera.h"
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
    // The humans are saved without a machine, so they start on the tray and have to be dragged.
    // Their number has to cover the calls of SeatNext that follow.
    void Build(const std::string& kind, int seats, const std::vector<int>& humanLevels = {0}) {
        for (const int level : humanLevels) save.existHumanInfos.push_back({level, ""});
        StartFromSave();
        Wait(1.5);
        SceneObject& root = *FindActiveObjects(FIRST_GENERATOR).front();
        generator = root.Get<EntityComponent>()->GetComponent<PowerGeneratorComponent>();
        // The old parts stay in the tree but are switched off. The lists are emptied below, so
        // that index 0 means a part of the new kind and not of the machine the stage came with.
        for (Transform* part : root.transform.Children()) part->Object().SetActive(false);
        generator->humanWorkPoints.clear();
        generator->animationObjects.clear();
        generator->renderers.clear();
        generator->generatorType = &Resources().GetGeneratorType(kind);
        BuildGenerator(root, *generator, seats);
        // A null worker is a free seat. The list gets its full length here because SeatNext looks
        // its seat up with at(), which throws past the end.
        generator->workers.assign(seats, nullptr);
        // Comes last, when the parts, the seats and the type that it may look at are all in place.
        generator->generatorType->generatorFunc->SetupGenerator(*generator);
    }

    /// Drags a human from the tray, and gives him time to get to work.
    WorkerComponent& SeatNext() {
        // Asked before the drag, since afterwards the first free seat would be another one.
        const int seat = generator->FirstFreeSeat();
        const std::vector<WorkerComponent*> humans = Humans();
        // The first human without a machine. His place in Humans() is also the number in his touch
        // name, so with human 0 seated the next one dragged is "human:1".
        const auto standing = std::ranges::find(humans, nullptr, &WorkerComponent::targetPowerGenerator);
        Drag(fmt::format("human:{}", standing - humans.begin()), FIRST_GENERATOR);
        Wait(1.2);
        // Throws because the fatal assertions of GoogleTest can only be used in functions that
        // return void, and this one returns a reference.
        if (!generator->workers.at(seat)) throw std::runtime_error("Nobody has taken the seat.");
        return *generator->workers[seat];
    }
    // Counts on the first human sitting on the first seat, as he does after a single SeatNext.
    void TakeOffTheOnlyHuman() {
        Drag("human:0", "270,250");
        Wait(1);
        ASSERT_EQ(generator->workers[0], nullptr);
    }
    // Returns once he has stopped, plus a few frames for the machine to follow. A failed assertion
    // leaves only this helper, and the test goes on.
    void Exhaust(WorkerComponent& human) {
        human.stamina = 0;
        ASSERT_TRUE(WaitUntil([&] { return human.state == WorkerComponent::State::Stop; }));
        Wait(0.1);
    }

    Transform& Moving(int index) const { return *generator->animationObjects.at(index); }
    // The local rotation is used, so the way the whole machine faces does not enter the angle.
    static float Tilt(const Transform& part) { return Angle(part.LocalRotation() * UP, UP); }
    /// The greatest value of a measure, taken every frame.
    float Peak(double seconds, const std::function<float()>& measure) {
        // Starts from a real reading and not from zero, so a measure that stays below zero keeps
        // its true peak, such as the -20 of a seesaw with one rider.
        float peak = measure();
        for (; seconds > 0; seconds -= Playtest::FRAME) {
            game->Step();
            peak = std::max(peak, measure());
        }
        return peak;
    }

    // Null until Build has run. It points into the running game and is not owned here.
    PowerGeneratorComponent* generator = nullptr;
};

struct GripCase {
    const char* kind;
    // A pointer to a member, so that a case can name a hand before there is any human; the test
    // applies it to the rig of the one it seats.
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
    // The hand has to travel first. Otherwise a still hand on a still handle would pass the check
    // below without showing anything.
    EXPECT_GT(Peak(1.5, [&] { return glm::distance(hand.Position(), start); }), 0.1f);
    // The handle is turned into world space anew on every frame, so the largest gap over two
    // seconds counts and not just the last.
    EXPECT_LT(Peak(2, [&] { return glm::distance(hand.Position(), Moving(0).TransformPoint(grip.handle)); }), 0.04f);
}

// The crank's handle is given as a turn of the up vector: a point 0.11 from the part's origin, 150
// degrees round from its top.
INSTANTIATE_TEST_SUITE_P(Kinds, GeneratorGripTest,
                         testing::Values(GripCase{"Pump", &WorkerAnimationRigPoints::handLeft, {-0.1f, 0, 0}},
                                         GripCase{"ConveyorHandle", &WorkerAnimationRigPoints::handLeft, {0, 0, 0.11f}},
                                         GripCase{"HandleCrank", &WorkerAnimationRigPoints::handRight,
                                                  Euler(-150, 0, 0) * UP * 0.11f}),
                         [](const auto& info) { return info.param.kind; });

/// A machine of each kind at work, against the places of its bubble as the main camera sees them.
class BubblePlaceTest : public GeneratorBehavioursTest,
                        public testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    static Rect Seen(const std::vector<Vector3>& points) {
        const Camera& camera = *LoadedRun()->gameStat.currentCamera;
        // Starts inside out, so the first point sets both corners. Without any points it would
        // stay that way.
        Rect rect{Vector2(INFINITY), Vector2(-INFINITY)};
        for (const Vector3& point : points) {
            const Vector2 seen(camera.WorldToScreen(point));
            rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
        }
        return rect;
    }
    /// Where the mesh of a part is seen now.
    static Rect Seen(const Renderer& part) {
        // Goes by the vertices and not by the world box, whose corners reach past a turned mesh
        // and would make the part look larger than it is.
        std::vector<Vector3> points;
        const Matrix4 toWorld = part.GetTransform().LocalToWorld();
        for (const Vertex& vertex : part.mesh->vertices) points.emplace_back(toWorld * Vector4(vertex.position, 1));
        return Seen(points);
    }
    /// A bubble that faces the camera, as high as it bobs.
    static Rect Bubble(const Vector3& middle) {
        const Transform& camera = LoadedRun()->gameStat.currentCamera->GetTransform();
        // Half the width and half the height, the latter with 0.12 on top for the bobbing.
        constexpr Vector2 HALF{0.65f, BUBBLE_HEIGHT / 2 + 0.12f};
        // Built on the camera's own right and up, so the rectangle stands parallel to the picture
        // whichever way the camera looks.
        const Vector3 across = camera.Rotation() * RIGHT * HALF.x;
        const Vector3 up = camera.Rotation() * UP * HALF.y;
        return Seen({middle - across - up, middle + across + up, middle - across + up, middle + across - up});
    }
};

TEST_P(BubblePlaceTest, ABubbleStandsClearOfAllThatItsMachineMovesAtWork) {
    const auto [kind, seats] = GetParam();
    // One human for each seat, all of level 0, so that every part that needs a worker gets one.
    Build(kind, seats, std::vector<int>(seats, 0));
    for (int seat = 0; seat < seats; ++seat) SeatNext();
    SceneObject& root = generator->owner->sceneObject;
    const Transform& plate = *root.transform.Parent();
    // Each part with its box once everybody is seated, the mark against which later movement is
    // judged.
    std::vector<std::pair<const Renderer*, Bounds>> parts;
    for (const SceneObject* object : root.Tree()) {
        // Humans have an entity of their own.
        if (object->GetInParents<EntityComponent>() != root.Get<EntityComponent>()) continue;
        // Parts that are switched off are passed over, among them those that Build replaced.
        object->ForEach<Renderer>([&](const Renderer& part) {
            if (part.IsLive() && part.mesh) parts.emplace_back(&part, part.WorldBounds());
        });
    }
    std::optional<Rect> moving;
    for (double seconds = 0; seconds < 2.5; seconds += Playtest::FRAME) {
        game->Step();
        for (const auto& [part, first] : parts) {
            const Bounds now = part->WorldBounds();
            // The shift of the centre and the change of the size are added: 0.006 and 0.006 make
            // 0.012 and count as movement. The size is included because a part that turns about
            // its own centre leaves the centre where it was.
            if (glm::distance(now.center, first.center) + glm::distance(now.size, first.size) < 0.01f) continue;
            const Rect seen = Seen(*part);
            // Grows over the whole run, so the bubble has to keep clear of every place that a
            // moving part has passed through, not only of where it ends.
            moving = moving ? Rect{glm::min(moving->min, seen.min), glm::max(moving->max, seen.max)} : seen;
        }
    }
    // Also guards the code below, which reads the rectangle without asking again whether there is
    // one.
    ASSERT_TRUE(moving) << "nothing of the machine moves";
    {
        const Rect bubble = Bubble(plate.TransformPoint(UP * PLOT_SIZE.y + BubblePlace(kind)));
        // Positive on both axes only when the two overlap. A bubble at 100..200 and parts at
        // 180..300 give 20 across, but if they miss each other in height by 5 the other value is
        // -5 and the bubble is clear.
        const Vector2 overlap = glm::min(bubble.max, moving->max) - glm::max(bubble.min, moving->min);
        EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0)
            << "bubble " << bubble.min.x << ".." << bubble.max.x << " x " << bubble.min.y << ".." << bubble.max.y
            << ", moving " << moving->min.x << ".." << moving->max.x << " x " << moving->min.y << ".." << moving->max.y;
    }
}

// The number beside each kind is how many seats are built and filled.
INSTANTIATE_TEST_SUITE_P(Kinds, BubblePlaceTest,
                         testing::Values(std::pair("Bicycle", 2), std::pair("RoomRunner", 2), std::pair("Pump", 2),
                                         std::pair("HamsterCauge", 2), std::pair("Seesaw", 2),
                                         std::pair("RotateFurnace", 2), std::pair("Blanco", 3),
                                         std::pair("HandleCrank", 2), std::pair("Windmill", 2)),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(GeneratorBehavioursTest, OnlyAWheelWithARunnerTurnsAndItsFloorGoesBackward) {
    Build("HamsterCauge", 2);
    // The single human takes the first seat, so the second wheel is the one that has to stay
    // still.
    const Transform& empty = generator->renderers[1]->GetTransform();
    const Quaternion emptyAtFirst = empty.Rotation();
    const Transform& runner = SeatNext().owner->transform;
    const Transform& wheel = generator->renderers[0]->GetTransform();
    // The point under the runner is kept in the wheel's space, so it travels with the wheel. Read
    // back in the runner's space later, a negative z means that it has gone behind him.
    const Vector3 underfoot = wheel.InverseTransformPoint(runner.Position());
    Wait(0.3);
    EXPECT_LT(runner.InverseTransformPoint(wheel.TransformPoint(underfoot)).z, -0.1f);
    // Compared exactly, since a wheel that nothing turns keeps its rotation to the last bit.
    EXPECT_EQ(empty.Rotation(), emptyAtFirst);
}

TEST_F(GeneratorBehavioursTest, AMachineThatStandsForWantOfWorkersSaysHowManyItWants) {
    Build("Seesaw", 2, {0, 0});
    const auto wanted = [] {
        const std::vector<SceneObject*> bubbles =
            FindActiveObjects(std::string(FIRST_GENERATOR) + "_Plot/workersWanted");
        // No active bubble reads as an empty text. A bubble without its count makes at(0) throw,
        // so it can't pass for a hidden one.
        return bubbles.empty() ? std::string()
                               : FindActiveObjects(std::string(FIRST_GENERATOR) + "_Plot/workersWanted/count")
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
    EXPECT_TRUE(FindActiveObjects("Init_RoomRunner_Plot/workersWanted").empty())
        << "a machine still locked wants nobody";
}

TEST_F(GeneratorBehavioursTest, ASeesawRocksOnlyWithTwoRiders) {
    Build("Seesaw", 2, {0, 1});
    // Brings the angle into -180..180, so that 340 degrees reads as -20 and the two ends of the
    // swing differ in sign.
    const auto rise = [&] { return std::remainder(EulerAngles(Moving(0).LocalRotation()).z, 360.f); };
    SeatNext();
    // A peak of -20 means that a lone rider holds the beam down on one side for the whole two
    // seconds.
    EXPECT_NEAR(Peak(2, rise), -20, 0.1f);
    SeatNext();
    EXPECT_NEAR(Peak(3, rise), 20, 0.5f);
}

TEST_F(GeneratorBehavioursTest, AFurnaceCarriesItsPusherForwardAndAnnouncesEachFullTurn) {
    Build("RotateFurnace", 2);
    const Transform& pusher = SeatNext().owner->transform;
    // A copy of where he stood and faced, because the transform itself moves on with him.
    const Ray heading{pusher.Position(), pusher.Forward()};
    Wait(0.5);
    EXPECT_GT(glm::dot(pusher.Position() - heading.origin, heading.direction), 0.03f);

    // Shared with the handler, which stays on the bus after this body has ended.
    const auto turns = std::make_shared<int>(0);
    Bus().onRotateFurnace.Add([turns] { ++*turns; });
    // A hair short of a full turn, so that the next step crosses 360. The count then has to be
    // exactly 0, with the excess dropped and not carried over.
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
    // The swing widens with the level as a share of all levels: level 2 of 10 would give 45 + 23 =
    // 68 degrees. The count is a float, so the division keeps its fraction.
    EXPECT_NEAR(Peak(3, [&] { return Tilt(Moving(0)); }), 45 + 115 * 2 / levels, 0.5f);

    WorkerComponent& human = *generator->workers[0];
    Exhaust(human);
    // He rests for as long as it takes, however quickly the configuration lets him recover.
    EXPECT_TRUE(WaitUntil(
        [&] {
            human.stamina = 0;
            // Waits for an exact zero, which a part still on its way would hardly show.
            return Moving(1).LocalPosition().x == 0;
        },
        4));
    // The swing is nearly upright here, so it did not take up again at the wide angle where it
    // was.
    EXPECT_LT(Tilt(Moving(0)), 2);
}

TEST_F(GeneratorBehavioursTest, ACranksLampBurnsOnlyWhileItsHumanWorks) {
    using enum GeneratorFunc_HandleCrank::SeatPart;
    Build("HandleCrank", 1);
    // The lamp is judged by two signs at once, the range of its light and its sparks, so neither
    // can be left on alone.
    const auto expectLamp = [&](bool on, const char* when) {
        EXPECT_EQ(Moving(FLAG).Object().Get<Light>()->range, on ? 1.25f : 0) << when;
        EXPECT_EQ(Moving(SPARKS).Object().Get<ParticleSystem>()->IsPlaying(), on) << when;
    };
    expectLamp(false, "empty");
    WorkerComponent& human = SeatNext();
    expectLamp(true, "at work");
    Exhaust(human);
    expectLamp(false, "resting");
    // Put right at the threshold, so he gets up within a few frames and the test needs no real
    // rest.
    human.stamina = Resources().reRunStaminaThreshold;
    Wait(0.1);
    expectLamp(true, "rested");
    TakeOffTheOnlyHuman();
    expectLamp(false, "left");
}

TEST_F(GeneratorBehavioursTest, AFanGoesToTheHandTurnsTheRotorAndReturnsToItsHolder) {
    Build("Windmill", 1);
    const Transform &rotor = Moving(0), &fan = Moving(1);
    // A copy of the fan's place before anybody takes it, needed to tell whether it comes back
    // there.
    const Vector3 rest = fan.Position();
    const Transform& hand = *SeatNext().rigPoints.handLeft;
    EXPECT_LT(glm::distance(fan.Position(), hand.Position()), 0.02f);
    const Vector3 sail = rotor.Up();
    Wait(1);
    EXPECT_GT(Angle(rotor.Up(), sail), 5);

    TakeOffTheOnlyHuman();
    EXPECT_LT(glm::distance(fan.Position(), rest), 0.001f);
    // A change of parent can leave a scale behind, which the position alone would not show.
    EXPECT_NEAR(fan.WorldScale().x, 1, 0.001f);
    EXPECT_FALSE(Moving(3).Object().Get<ParticleSystem>()->IsPlaying());
}

TEST_F(GeneratorBehavioursTest, AFanIsNotLostWhenItsSeatEmptiesBeforeItHasMoved) {
    Build("Windmill", 1);
    // The seat is filled and emptied by hand around the call, with no frame between, so the fan is
    // asked for and given up before it can move.
    generator->workers[0] = Humans().front();
    generator->generatorType->generatorFunc->OnWorkerPutGenerator(Bus(), *generator, *Humans().front());
    generator->workers[0] = nullptr;
    Wait(1);
    // The holder has to be its parent again, for a fan left under a hand would go away with the
    // human.
    EXPECT_EQ(Moving(1).Parent(), &Moving(2));
}

}  // namespace
}  // namespace stickworks
