/*
 * Drops, throws and joins simple bodies in a scene and checks where they come to rest and what
 * their listeners hear. The fixture's helpers place slabs, balls, figures and limbs, and a Witness
 * on an object writes down each contact and can react to it in the middle of the announcement.
 * Tests that run several cases in one scene destroy their objects and step once more, so that the
 * next case starts on an empty stage. The last tests cast rays without letting anything fall.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer FIGURES{1};
constexpr Layer MACHINES{2};

struct Witness : Attachment, IContactListener {
    void OnCollisionEnter(Collider& other) override { Note("hit ", other); }
    void OnTriggerEnter(Collider& other) override { Note("entered ", other); }
    void Note(const std::string& what, Collider& other) {
        // Written down before react runs, since a reaction may destroy the other object.
        heard.push_back(what + other.Object().name);
        if (react) react(other);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> react;
};

class PhysicsTest : public EngineTest {
protected:
    SceneObject& Place(const std::string& name, const Vector3& position) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition(position);
        return object;
    }

    // The box hangs half its thickness below the origin, so the upper face is exactly at top and a
    // body resting on it has its foot at that height.
    BoxCollider& Slab(const std::string& name, float top) {
        return Place(name, UP * top).Add<BoxCollider>(Vector3(8, 0.05f, 3), UP * -0.025f);
    }

    RigidBody& Ball(const std::string& name, const Vector3& position) {
        SceneObject& ball = Place(name, position);
        ball.Add<SphereCollider>(0.25f);
        return ball.Add<RigidBody>();
    }

    /// A box with its origin at its foot, on its way down.
    RigidBody& Figure(const Vector3& position) {
        // The box is 1 high and centred 0.5 up, so the origin is at the foot and a landed figure
        // has the height of the slab. It cannot turn or move sideways, and at 30 down it covers
        // half a unit in a sixtieth of a second.
        SceneObject& figure = Place("figure", position);
        figure.layer = FIGURES;
        figure.Add<BoxCollider>(Vector3(0.6f, 1, 0.6f), UP * 0.5f);
        RigidBody& body = figure.Add<RigidBody>();
        body.SetConstraints({.position = {true, false, true}, .rotation = glm::bvec3(true)});
        body.SetVelocity(UP * -30.f);
        return body;
    }

    /// A rod that sticks out along x from its holder.
    Transform& Limb(RigidBody& holder, const Joint::Freedom& freedom) {
        // The box begins at the limb's origin and reaches 1 to its right, so the direction Right()
        // tells how far the rod droops. It starts inside a ball used as holder.
        SceneObject& limb = holder.Object().AddChild("limb");
        limb.transform.SetLocalPosition(RIGHT * 0.1f);
        limb.Add<BoxCollider>(Vector3(1, 0.2f, 0.2f), RIGHT * 0.5f);
        limb.Add<RigidBody>().SetDamping(1, 3);
        limb.Add<Joint>(holder, freedom);
        return limb.transform;
    }

    PhysicsWorld& physics = scene.Service<PhysicsWorld>();
};

TEST_F(PhysicsTest, AFastBodyLandsOnceOnAThinMovingBoxAtAnyFrameTime) {
    // At 0.1 seconds a frame the figure moves 3 units at a time towards a slab 0.05 thick, so
    // looking for overlaps at the end of each frame alone would miss it.
    for (const float frameTime : {1.f / 144, FRAME, 0.0171f, 0.033f, 0.1f}) {
        for (const float height : {0.76f, 20.f, 20.13f, 20.31f}) {
            SCOPED_TRACE(fmt::format("{} s, from {}", frameTime, height));
            Transform& camera = Place("camera", {}).transform;
            Transform& tray = Slab("tray", 0).GetTransform();
            // The tray hangs from the moving camera and the figure from the tray, so the landing
            // is checked in the tray's own space.
            tray.SetParent(&camera);
            Transform& figure = Figure({3.5f, height, 1}).GetTransform();
            figure.SetParent(&tray);
            const Witness& witness = figure.Object().Add<Witness>();

            for (float time = 0; time < 1.5f; time += frameTime) {
                camera.SetPosition({40 * time, 30 * std::sin(8 * time), 0});
                Step(1, {}, frameTime);
            }
            // Exactly one hit: riding along on the moving tray must not count as landing again.
            EXPECT_THAT(witness.heard, ElementsAre("hit tray"));
            EXPECT_THAT(figure.LocalPosition(), IsAt({3.5f, 0, 1}, 0.02f));
            camera.Object().Destroy();
            Step();
        }
    }
}

TEST_F(PhysicsTest, ABodyThatTurnsKinematicAsItLandsHearsNoMoreAndStaysWhereItIsPut) {
    // Both slabs are at the same height, so the figure meets them together. The reaction to the
    // first must silence the second.
    Slab("tray", 0);
    Slab("ground", 0);
    RigidBody& body = Figure(UP * 3.f);
    Witness& witness = body.Object().Add<Witness>();
    witness.react = [&body](Collider&) {
        body.SetKinematic(true);
        body.GetTransform().SetPosition(UP * -0.1f);
    };
    Ball("bystander", {50, 0, 0});
    Step(30);
    EXPECT_THAT(witness.heard, ElementsAre("hit tray"));
    // Exact equality, because a kinematic body is no longer moved by the simulation, not even out
    // of the slab it was put into.
    EXPECT_EQ(body.GetTransform().Position(), UP * -0.1f);
    EXPECT_EQ(body.Velocity(), Vector3());
}

TEST_F(PhysicsTest, LayersDecideWhatCollidesAndMayChangeInFlight) {
    // Figures now meet the default layer alone, and so not one another.
    physics.SetCollidesWith(FIGURES, {Layer::Default});
    Slab("machine", 8).Object().layer = MACHINES;
    SceneObject& shelf = Slab("shelf", 2).Object();
    Slab("ground", 0);
    const Witness& witness = Figure(UP * 10.f).Object().Add<Witness>();
    // Overlaps the first figure from the start. A contact between them would show up in what the
    // witness heard.
    Figure(UP * 10.5f);
    // 3 frames take the figure from 10 to about 8.5, so the shelf at 2 changes its layer while the
    // figure is still above it.
    Step(3);
    shelf.layer = MACHINES;
    Step(40);
    EXPECT_THAT(witness.heard, ElementsAre("hit ground"));
}

TEST_F(PhysicsTest, AColliderThatComesIntoALayerThatBodiesMeetStopsThemFromTheNextStep) {
    // The shelf begins in a layer that figures pass through and is brought into one that stops
    // them, either live or while switched off.
    physics.SetCollidesWith(FIGURES, {Layer::Default});
    const std::pair<const char*, std::function<void(SceneObject&)>> cases[] = {
        {"while live", [](SceneObject& shelf) { shelf.layer = Layer::Default; }},
        {"while inactive",
         [](SceneObject& shelf) {
             shelf.SetActive(false);
             shelf.layer = Layer::Default;
             shelf.SetActive(true);
         }},
    };
    for (const auto& [name, bring] : cases) {
        SCOPED_TRACE(name);
        SceneObject& shelf = Place("shelf", UP * 2.f);
        shelf.layer = MACHINES;
        shelf.Add<BoxCollider>(Vector3(8, 0.05f, 3));
        SceneObject& ground = Slab("ground", 0).Object();
        RigidBody& figure = Figure(UP * 10.f);
        const Witness& witness = figure.Object().Add<Witness>();
        Step(3);
        bring(shelf);
        Step(40);
        // The ground below must stay unheard, for the shelf has to catch the figure first.
        EXPECT_THAT(witness.heard, ElementsAre("hit shelf"));
        for (SceneObject* object : {&shelf, &ground, &figure.Object()}) object->Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesAndStopsNothing) {
    BoxCollider& gate = Slab("gate", 0);
    gate.SetTrigger(true);
    const Witness& atGate = gate.Object().Add<Witness>();
    RigidBody& ball = Ball("ball", UP);
    const Witness& atBall = ball.Object().Add<Witness>();
    // A second, larger collider on a child in another layer. It belongs to the ball's body and
    // must not lead to a second announcement.
    ball.Object().AddChild("rider").Add<SphereCollider>(0.3f).Object().layer = MACHINES;
    Step(60);
    EXPECT_THAT(atGate.heard, ElementsAre("entered ball"));
    EXPECT_THAT(atBall.heard, ElementsAre("entered gate"));
    // One second of free fall from height 1: the gate has not slowed the ball.
    EXPECT_THAT(ball.GetTransform().Position(), IsAt(UP * (1 - 9.81f / 2), 0.05f));
}

TEST_F(PhysicsTest, ABodyTakesTheShapeOfItsCollidersAsTheyComeGoAndTurnIntoTriggers) {
    // The box and the sensor both reach 0.25 below the origin, so the crate rests at the same
    // height whichever of them is solid.
    struct Crate {
        BoxCollider& box;
        SphereCollider& sensor;
        RigidBody& body;
    };
    struct Case {
        const char* name;
        std::function<void(Crate&)> before;
        std::function<void(Crate&)> after;
        bool lands;
    };
    const auto none = [](Crate&) {};
    const Case cases[] = {
        {"box left alone", none, none, true},
        {"box disabled", none, [](Crate& crate) { crate.box.SetEnabled(false); }, false},
        {"box turned into a trigger", none, [](Crate& crate) { crate.box.SetTrigger(true); }, false},
        {"box enabled again", [](Crate& crate) { crate.box.SetEnabled(false); },
         [](Crate& crate) { crate.box.SetEnabled(true); }, true},
        {"sensor made solid beside a trigger box", [](Crate& crate) { crate.box.SetTrigger(true); },
         [](Crate& crate) { crate.sensor.SetTrigger(false); }, true},
        {"kinematic, then let go", [](Crate& crate) { crate.body.SetKinematic(true); },
         [](Crate& crate) { crate.body.SetKinematic(false); }, true},
    };
    Slab("ground", 0);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& object = Place("crate", UP);
        Crate crate{object.Add<BoxCollider>(Vector3(0.5f)), object.Add<SphereCollider>(0.25f), object.Add<RigidBody>()};
        // The sensor starts as a trigger and carries nothing, so at first the box alone can hold
        // the crate up.
        crate.sensor.SetTrigger(true);
        test.before(crate);
        // The step between the two changes lets the body take its first shape, so that the second
        // has to alter a body already in use.
        Step();
        test.after(crate);
        Step(90);
        const float height = object.transform.Position().y;
        if (test.lands) {
            EXPECT_NEAR(height, 0.25f, 0.02f);
        } else {
            // Without a solid shape the crate falls for a second and a half, far past the ground.
            EXPECT_LT(height, -1);
        }
        object.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, ListenersMayRemoveWhatIsStillToBeAnnounced) {
    BoxCollider& gate = Slab("gate", 0);
    Witness& witness = gate.Object().Add<Witness>();
    // Both balls land in the same step. Hearing of the first removes it and switches the gate off,
    // so the second landing must not be announced and that ball falls on.
    witness.react = [&gate](Collider& other) {
        other.Object().Destroy();
        gate.SetEnabled(false);
    };
    Ball("first", UP);
    const RigidBody& second = Ball("second", UP + RIGHT);
    Step(60);
    EXPECT_THAT(witness.heard, ElementsAre("hit first"));
    EXPECT_LT(second.GetTransform().Position().y, -1);
}

TEST_F(PhysicsTest, APooledBodyStartsAfreshWithWhatItWasGivenMeanwhile) {
    Slab("ground", 0);
    RigidBody& ball = Ball("ball", UP * 0.25f);
    const Witness& witness = ball.Object().Add<Witness>();
    ball.AddImpulse(RIGHT * 3.f);
    Step(5);

    ball.Object().SetActive(false);
    // Given while the object is inactive. It must count on its return, whereas the earlier push to
    // the right must be gone.
    ball.AddImpulse(FORWARD);
    ball.Object().SetActive(true);
    Step();
    EXPECT_THAT(ball.Velocity(), IsAt(FORWARD, 0.2f));
    // The second hit shows that the contact from before was forgotten along with the motion.
    EXPECT_THAT(witness.heard, ElementsAre("hit ground", "hit ground"));
}

TEST_F(PhysicsTest, AThrownBodyNeedsNoColliderAndSpinsWithinReason) {
    RigidBody& body = Place("battery", {}).Add<RigidBody>(2.f);
    body.AddImpulse({4, 0, 0});
    body.AddTorqueImpulse({0, 0, 360});
    Step(12);
    // An impulse of 4 on a mass of 2 gives a speed of 2, and 12 frames are 0.2 seconds, hence 0.4.
    EXPECT_NEAR(body.GetTransform().Position().x, 0.4f, 1e-3f);
    // 80 degrees in the same 0.2 seconds are 400 a second, or about 7 radians.
    EXPECT_NEAR(EulerAngles(body.GetTransform().Rotation()).z, 80, 2);
}

TEST_F(PhysicsTest, AKinematicPaddleBatsABodyThatKeepsToItsPlane) {
    physics.SetGravity({});
    Transform& paddle = Slab("paddle", 0).GetTransform();
    // The tilt makes the paddle push the ball partly along z, which the constraint has to take
    // away entirely.
    paddle.SetRotation(Euler(20, 0, 0));
    paddle.Object().Add<RigidBody>().SetKinematic(true);
    RigidBody& ball = Ball("ball", {3, 1, 0});
    ball.SetConstraints(IN_XY_PLANE);
    for (int frame = 0; frame < 20; ++frame) {
        // The paddle is turned only through its transform, at 120 degrees a second. The speed it
        // passes to the ball has to come from that change of pose.
        paddle.RotateWorld(FORWARD, 2);
        Step();
    }
    EXPECT_GT(ball.Velocity().y, 4);
    EXPECT_EQ(ball.GetTransform().Position().z, 0);
}

TEST_F(PhysicsTest, ALimbDroopsToTheLimitOfItsJoint) {
    // The limb sinks until a limit holds it. Reversing the hinge's axis swaps the ends of its
    // range, so 60 becomes the lower stop at -60. A hinge without limits hangs straight down, and
    // the ball socket stops at its swing of 45.
    const std::pair<Joint::Freedom, float> cases[] = {{Hinge{FORWARD, -30, 60}, -30},
                                                      {Hinge{-FORWARD, -30, 60}, -60},
                                                      {Hinge{}, -90},
                                                      {BallSocket{RIGHT, 45, 10}, -45}};
    for (const auto& [freedom, droop] : cases) {
        RigidBody& holder = Ball("holder", {});
        holder.SetKinematic(true);
        const Transform& limb = Limb(holder, freedom);
        const Witness& witness = limb.Object().Add<Witness>();
        // Long enough for the damped swing to die out.
        Step(400);
        EXPECT_THAT(limb.Right(), IsAt(Euler(0, 0, droop) * RIGHT, 0.05f)) << droop;
        // The limb overlaps the holder's ball all along, yet bodies joined to each other announce
        // no contact.
        EXPECT_THAT(witness.heard, IsEmpty());
        holder.Object().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, ARagdollHoldsTogetherThroughReleaseLandingAndReuse) {
    Slab("ground", 0);
    RigidBody& root = Ball("root", UP * 3.f);
    root.SetKinematic(true);
    const Transform& limb = Limb(root, BallSocket{RIGHT, 80, 20});
    // The limb droops from the held root first, so the release starts from a joint already at
    // work.
    Step(20);
    root.SetKinematic(false);
    for (const float x : {-1.f, 1.f}) {
        Step(120);
        EXPECT_LT(root.GetTransform().Position().y, 0.6f);
        EXPECT_GT(root.GetTransform().Position().y, 0);
        // The joint must keep the limb at the offset it was built with, after the landing and
        // again after reuse.
        EXPECT_THAT(limb.LocalPosition(), IsAt(RIGHT * 0.1f, 0.02f));
        // Switched off and on and put back at the top, the pair has to fall once more as a whole
        // in the next round.
        root.Object().SetActive(false);
        root.Object().SetActive(true);
        root.GetTransform().SetPosition({x, 3, 0});
    }
}

TEST_F(PhysicsTest, TheSameDropEndsTheSameWay) {
    const auto drop = [this] {
        Scene& other = engine.LoadScene(Template("Drop", [](SceneObject& root) {
            root.Add<BoxCollider>(Vector3(20, 1, 20));
            for (int i = 0; i < 12; ++i) {
                SceneObject& pill = root.AddChild("pill");
                // Each pill is a little further out and tilted further than the last, so they
                // tumble over one another and small differences would grow.
                pill.transform.SetPose({0.05f * i, 1 + i, 0.02f * i}, Euler(25.f * i, 0, 10));
                pill.Add<CapsuleCollider>(0.2f, 0.8f);
                pill.Add<RigidBody>();
            }
        }));
        Step(120);
        std::vector<Vector3> places;
        for (const auto& object : other.Objects()) places.push_back(object->transform.Position());
        return places;
    };
    const std::vector<Vector3> first = drop();
    // Compared without tolerance: a single bit of difference in a place fails.
    EXPECT_EQ(drop(), first);
}

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurface) {
    // The turn about x brings the box's offset from up to forward, so it spans 8 to 12 in height
    // and 0.5 to 1.5 in z.
    Place("box", UP * 10.f).Add<BoxCollider>(Vector3(2, 1, 4), UP).GetTransform().SetRotation(Euler(90, 0, 0));
    // A sphere stays round and takes the largest scale: 0.5 * 2 gives a radius of 1 and a top at
    // 6.
    Place("sphere", UP * 5.f).Add<SphereCollider>(0.5f).GetTransform().SetLocalScale({1, 2, 1});
    Place("capsule", {}).Add<CapsuleCollider>(0.5f, 3.f).SetTrigger(true);
    // Scaled to nothing, it lies in the path of the first ray and must not be found.
    Place("vanished", UP * 20.f).Add<SphereCollider>(1.f).GetTransform().SetLocalScale({});

    const struct {
        Ray ray;
        float reach;
        std::vector<float> heights;
    } cases[] = {{{{0, 900, 0}, -UP}, INFINITY, {6, 1.5f}},
                 {{{0, 30, 1.2f}, -UP}, 1000, {12}},
                 {{{0.3f, -9, 0}, UP}, 10, {-1.4f}},
                 {{{0, 5, 0}, -UP}, 1000, {1.5f}},
                 {{{0, 10, 1}, UP}, 1000, {}},
                 {{{0.45f, 3, 0.45f}, -UP}, 1000, {}}};
    // Hits are expected nearest first, and the trigger capsule counts. Rays that start inside the
    // sphere or the box do not meet that shape. The third stops at height 1, short of the sphere,
    // and meets the capsule's rounded end at -1 - 0.4. The last passes within the capsule's bounds
    // but 0.64 from its axis, outside its radius of 0.5.
    for (const auto& [ray, reach, heights] : cases) {
        std::vector<float> found;
        for (const RaycastHit& hit : physics.RaycastAll(ray, reach, LayerMask::All())) found.push_back(hit.point.y);
        EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.02f), heights)) << ray.origin.y;
    }
}

TEST_F(PhysicsTest, RaysAndBoundsSeeTheChangesOfThisFrame) {
    BoxCollider& box = Place("box", {}).Add<BoxCollider>(ONE);
    Step();
    const auto hit = [this] { return physics.Raycast({{5.9f, 9, 0}, -UP}, 100, {FIGURES}).collider; };
    // No step follows these changes, so the queries have to take them in themselves. Turned by 90
    // degrees, the length of 2 lies along x from 4 to 6, and the ray at 5.9 meets it only with the
    // new position, turn and size together.
    box.GetTransform().SetPose(RIGHT * 5.f, Euler(0, 90, 0));
    box.SetSize({1, 1, 2});
    // The box is still in the default layer, which the ray does not ask for.
    EXPECT_EQ(hit(), nullptr);
    box.Object().layer = FIGURES;
    EXPECT_EQ(hit(), &box);
    box.SetEnabled(false);
    EXPECT_EQ(hit(), nullptr);
    // The bounds are still worked out for a disabled collider.
    EXPECT_THAT(box.WorldBounds().Max(), IsAt({6, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace stickworks
