#include "content/art/stickman/StickMan.h"

#include "content/art/Parts.h"
#include "content/art/stickman/Body.h"
#include "content/art/stickman/HumanGraph.h"
#include "content/art/stickman/Icon.h"
#include "engine/render/Sprite.h"

namespace stickworks {
namespace {

using namespace Skeleton;

constexpr Pair<const char*> HAND_NAMES{"leftHand", "rightHand"};
constexpr Pair<const char*> SOLE_NAMES{"leftSole", "rightSole"};

/// The game hangs a tool well off the hand's origin and keeps the tool's size. A hand this small shrinks that offset to
/// nothing, so the tool's origin lies in the fist.
constexpr float HAND_SCALE = 0.02f;

/// On the surface of his torso, between his shoulder blades.
constexpr Vector3 BACK{0, 0.6f, -0.1f};

/// Undoes the turn that the game gives a tool, the fan on the left and the hammer on the right, and has it point on
/// from the forearm instead.
Quaternion HandRotation(float side) {
    return side < 0 ? Euler(155, 0, 0) * glm::conjugate(Euler(-44.4f, -100, 97))
                    : Euler(145, 0, 0) * glm::conjugate(Euler(0, 90, -76.45f));
}

std::string AssetName(int level) {
    return fmt::format("human.{}", level);
}

MeshRef MeshOf(const Look& look) {
    if (look.traits.empty()) return Engine::Current().catalog.GetOrMake<Mesh>("human", [] { return StickManMesh({}); });
    return StickManMesh(look.traits);
}

Material MaterialOf(const Look& look) {
    return {.shader = "StickMan",
            .properties = {{COLOR_PROPERTY, look.color},
                           {"_Finish", Vector4(look.finish.metal, look.finish.glow, look.finish.rainbow, 0)},
                           {"_Head", Vector4(HEAD_CENTER, HEAD_RADIUS)}}};
}

SpriteRef SpriteOf(std::string svg) {
    return std::make_shared<Sprite>(Sprite{std::move(svg)});
}

}  // namespace

void DefineStickMan(Catalog& catalog) {
    for (int level = 0; level < STICK_MAN_LEVELS; ++level) {
        const Look& look = StickManLooks()[level];
        catalog.Define<Mesh>(AssetName(level), [&look] { return MeshOf(look); });
        DefineMaterial(catalog, AssetName(level), MaterialOf(look));
        catalog.Define<Sprite>(AssetName(level), [&look] { return SpriteOf(StickManIcon(look)); });
    }
    catalog.Define<Sprite>("human.unknown", [] { return SpriteOf(UnknownStickManIcon()); });
    catalog.Define<AnimationGraph>("human", MakeHumanGraph);
}

StickMan BuildStickMan(SceneObject& root, int level) {
    StickMan man;
    man.renderer =
        &root.AddChild(BODY).Add<SkinnedRenderer>(Asset<Mesh>(AssetName(level)), Asset<Material>(AssetName(level)));
    const auto point = [](SceneObject& parent, const char* name, const Vector3& position) {
        return &Part(parent).Child(name).At(position).GetTransform();
    };
    const auto on = [&man](Bone bone) -> SceneObject& { return man.bones[bone]->Object(); };

    for (int i = 0; i < BONE_COUNT; ++i) {
        man.bones[i] = point(i == HIPS ? root : on(BONES[i].parent), BONES[i].name, OffsetOf(static_cast<Bone>(i)));
    }
    man.renderer->Bind({man.bones.begin(), man.bones.end()});

    man.hands = BothSides([&](float side) {
        Transform* hand = point(on(SideOf(side).forearm), HAND_NAMES.On(side), UP * -ARM_BONE_LENGTH);
        hand->SetLocalRotation(HandRotation(side));
        hand->SetLocalScale(ONE * HAND_SCALE);
        return hand;
    });
    man.soles =
        BothSides([&](float side) { return point(on(SideOf(side).foot), SOLE_NAMES.On(side), UP * -ANKLE_HEIGHT); });
    const Vector3 headCenter = HEAD_CENTER - BONES[HEAD].pivot;
    man.headTop = point(on(HEAD), "headTop", headCenter + UP * HEAD_RADIUS);
    man.face = point(on(HEAD), "face", headCenter + Euler(-EYE_ELEVATION, 0, 0) * FORWARD * HEAD_RADIUS);
    man.back = point(on(CHEST), "back", BACK - BONES[CHEST].pivot);

    man.animator = &root.Add<Animator>(Asset<AnimationGraph>("human"));
    // At ease even before his animator first runs, or if it never does.
    man.animator->Graph().States().front().clip.Sample(root.transform, 0);
    return man;
}

std::string SolePath(float side) {
    return PathOf(SideOf(side).foot) + "/" + SOLE_NAMES.On(side);
}

}  // namespace stickworks
