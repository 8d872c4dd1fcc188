/*
 * Builds stick men and checks their looks, their level of detail and how they move. The fixture
 * fills the catalog and builds one man of level 0. The tests of looks then fetch the assets of the
 * other levels by name, while the tests of movement drive his animator through its parameters and
 * step the engine frame by frame. Contact with the machines is measured by small distance
 * functions, one for each shape that a hand or foot has to follow.
 */
#include <set>

#include "content/art/stickman/Looks.h"
#include "content/art/stickman/StickMan.h"
#include "content/art/stickman/WorkPoses.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using namespace WorkPoses;

/// How far a point is from where it belongs.
using Stray = std::function<float(const Vector3&)>;

Stray From(const Vector3& point) {
    return [point](const Vector3& at) { return glm::distance(at, point); };
}

// The circle lies in the plane x = center.x. The distance joins the offset out of that plane with
// the offset from the rim: for radius 1 about the origin, the point (3, 0, 5) is hypot(3, 5 - 1) =
// 5 away. The circle is captured by value, since the function outlives the argument.
Stray From(const Circle& circle) {
    return [circle](const Vector3& at) {
        const Vector3 off = at - circle.center;
        return std::hypot(off.x, std::hypot(off.y, off.z) - circle.radius);
    };
}

class StickManTest : public EngineTest {
protected:
    StickMan Build() { return BuildStickMan(scene.CreateObject("human"), 0); }

    // The comma keeps the order: the assets are defined in the catalog before Build makes a man.
    StickMan man = (DefineStickMan(engine.catalog), Build());
};

TEST_F(StickManTest, EveryLevelHasALookOfItsOwnWithinTheBudget) {
    ASSERT_EQ(StickManLooks().size(), STICK_MAN_LEVELS);
    // Begins with the icon of the unknown man, so that no level may share that one either.
    std::set<std::string> icons{Asset<Sprite>("human.unknown")->svg};
    for (int level = 0; level < STICK_MAN_LEVELS; ++level) {
        const std::string name = fmt::format("human.{}", level);
        EXPECT_TRUE(icons.insert(Asset<Sprite>(name)->svg).second) << name;
        // The man was built at level 0, so levels 0 to 7 must share his very mesh and the later
        // ones must not.
        EXPECT_EQ(Asset<Mesh>(name) == man.renderer->mesh, level < 8) << name;
        EXPECT_LE(Asset<Mesh>(name)->indices.size() / 3, level < 8 ? 600u : 750u) << name;
    }
}

TEST_F(StickManTest, EachCopyOfEveryLevelIsCoarserAndHisShadowCostsLittleMoreThanAPlainMans) {
    const auto triangles = [](const Mesh& mesh) { return mesh.indices.size() / 3; };
    // The shadow of level 0 is the measure for all the others.
    const std::size_t plainShadow = triangles(*Asset<Mesh>("human.0")->ForShadow(Asset<Mesh>("human.0")));
    for (int level = 0; level < STICK_MAN_LEVELS; ++level) {
        const MeshRef mesh = Asset<Mesh>(fmt::format("human.{}", level));
        std::size_t finer = triangles(*mesh);
        // Each copy is compared with the one before it, and the first with the full mesh, so the
        // list must run from fine to coarse.
        for (const LowDetail& low : mesh->lowDetails) {
            EXPECT_LT(triangles(*low.mesh), finer) << level;
            finer = triangles(*low.mesh);
        }
        // What the traits add to the shadow is their outline, at the detail of his own.
        EXPECT_LE(triangles(*mesh->ForShadow(mesh)), plainShadow * 8 / 5) << level;
    }
}

TEST_F(StickManTest, HandsAndFeetStayOnTheMachineHoweverTiredHeIs) {
    // Clamping moves the point to the nearest one in the box between the two grips, so a hand
    // anywhere along the handle strays by 0. It needs LOW to be no greater than HIGH on each axis.
    const Stray fromPump = [](const Vector3& at) {
        return glm::distance(at, glm::clamp(at, PUMP_GRIP_LOW, PUMP_GRIP_HIGH));
    };
    const struct {
        const char* state;
        const Transform* part;
        Stray stray;
    } contacts[] = {
        {"Bicycle", man.soles.right, From(PEDAL)},    {"Bicycle", man.hands.left, From(Mirrored(HANDLEBAR_GRIP).left)},
        {"Pump", man.hands.right, fromPump},          {"Seesaw", man.hands.right, From(SEESAW_GRIP)},
        {"Push", man.hands.right, From(PUSH_GRIP)},   {"Swing", man.hands.right, From(SWING_GRIP)},
        {"Crank", man.hands.right, From(CRANK_GRIP)}, {"ConveyorHandle", man.hands.left, From(CONVEYOR_GRIP)},
        {"Padding", man.hands.right, From(OAR_GRIP)}, {"Hanging", man.hands.right, From(BALLOON_GRIP)}};
    for (const auto& [state, part, stray] : contacts) {
        // Pairs of speed and stamina, from fresh to spent and from fast to standing still.
        for (const auto& [speed, stamina] : {std::pair{2.f, 1.f}, {2.f, 0.1f}, {2.f, 0.f}, {0.4f, 0.f}, {0.f, 0.5f}}) {
            man.animator->Play(state);
            man.animator->SetFloat("Speed", speed);
            man.animator->SetFloat("Stamina", stamina);
            float worst = 0;
            for (int frame = 0; frame < 90; ++frame) {
                // Drives the work through one run of Sine in 90 frames, and the worst frame
                // counts, so a hand that slips for a moment fails.
                man.animator->SetFloat("WorkAnimController", Sine(frame / 90.f));
                Step();
                worst = std::max(worst, stray(part->Position()));
            }
            EXPECT_LT(worst, 0.03f) << state << " at speed " << speed << " and stamina " << stamina;
        }
    }
}

TEST_F(StickManTest, NoStateJerksOrStrobesAtAnySpeedOrMovesTheRoot) {
    Transform& root = man.animator->GetTransform();
    const std::uint32_t revision = root.Revision();
    // Absurdly fast on purpose: a pose that followed the speed without a bound would leap from
    // frame to frame.
    man.animator->SetFloat("Speed", 1e6f);
    man.animator->SetFloat("WorkAnimController", 0.5f);
    for (const AnimationState& state : man.animator->Graph().States()) {
        man.animator->Play(state.name);
        // One step first, so that the change from the previous state's pose is not taken for a
        // jerk of this one.
        Step();
        float fastest = 0;
        // Twice the length of the clip, so the seam where a loop starts over is measured as well.
        for (float time = 0; time < 2 * state.clip.Length(); time += FRAME) {
            std::vector<Quaternion> before;
            for (const Transform* bone : man.bones) before.push_back(bone->LocalRotation());
            Step();
            for (std::size_t i = 0; i < before.size(); ++i) {
                // A quaternion and its negative are the same rotation, hence the absolute value.
                // Rounding can push it just above 1, where acos gives no number. The angle is
                // twice the arc cosine: an agreement of 0.866 means 60 degrees.
                const float agreement = std::min(std::abs(glm::dot(before[i], man.bones[i]->LocalRotation())), 1.f);
                fastest = std::max(glm::degrees(2 * std::acos(agreement)), fastest);
            }
        }
        EXPECT_LT(fastest, 75) << state.name;
    }
    // The revision stands for writes to the root's transform, so even one that left it in place
    // would count.
    EXPECT_EQ(root.Revision(), revision);
}

TEST_F(StickManTest, HeSquashesAsHeLandsAndThenIdlesOutOfStepWithOthers) {
    const StickMan other = Build();
    for (Animator* animator : {man.animator, other.animator}) {
        animator->Play("Falling");
        // Set after Play, because playing another state drops a waiting trigger.
        animator->SetTrigger("Grounding");
    }
    Step(5);
    EXPECT_LT(man.headTop->Position().y, 0.8f);
    Step(55);
    EXPECT_TRUE(man.animator->IsInState("Idle"));
    EXPECT_NEAR(man.headTop->Position().y, 1.05f, 0.05f);
    // Both have had the same steps, so the difference has to come from the men themselves.
    EXPECT_NE(man.animator->NormalizedTime(), other.animator->NormalizedTime());
}

}  // namespace
}  // namespace stickworks
