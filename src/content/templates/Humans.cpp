/*
 * Puts together the humans, one template for each level, and the burst that marks a merge. The
 * level picks both the body and the configured type. BuildHuman first makes the body, then wires
 * its renderer, animator and hands into the worker's component, together with the listeners,
 * trigger and healing effect it adds itself. Skins hang from anchors on that same body, so it has
 * to be built before them.
 */
#include "content/templates/Humans.h"

#include "content/art/Parts.h"
#include "content/art/stickman/StickMan.h"
#include "engine/core/FatalError.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"
#include "production/workers/PutablePoint_Human.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {
namespace {

using Particle = ParticleSettings;

// Time runs from 0 to 1 over a particle's life. A star of size 0.2 that lives 0.7 seconds is born
// at 0.06, is full-sized after 0.14 seconds and then shrinks evenly to nothing, so none pops out
// of view.
const Curve SWELL_AND_SHRINK = Curve::Lines({{0, 0.3f}, {0.2f, 1}, {1, 0}});

/// Green sparkles that rise from a human who is getting his strength back.
ParticleSettings Healing() {
    // At 7 a second and 0.7 seconds each, about five sparkles are in the air at a time. They loop
    // for as long as the effect runs.
    return {.rate = 7,
            .loop = true,
            .coneAngle = 10,
            .radius = 0.3f,
            .lifetime = 0.7f,
            .speed = {0.8f, 1.3f},
            .size = {0.16f, 0.26f},
            .sizeOverLife = SWELL_AND_SHRINK,
            .palette = {Palette::CHARGE, Palette::Lighter(Palette::CHARGE, 0.6f)},
            .shape = Particle::Shape::Star};
}

/// Where each wearing point of the configuration sits on him, by its name.
Transform& AnchorOf(const StickMan& body, const std::string& pointName) {
    // The names come from the configuration. One that is not known here stops the game at once, so
    // a new wearing point needs a branch of its own.
    if (pointName == "head") return *body.headTop;
    if (pointName == "back") return *body.back;
    throw FatalError("A stick-man has no wearing point \"{}\".", pointName);
}

/// Hidden until a skin is put on.
void AddWearingPoints(const StickMan& body, SkinWearerComponent& wearer) {
    for (const WearingPointType* point : Resources().wearingPoints) {
        // The skin is a child of the anchor, so it follows the head or the back as the body is
        // animated.
        const Part skin = Part(AnchorOf(body, point->pointName).Object()).Child("skin." + point->pointName).Hidden();
        auto& renderer = skin.Add<Renderer>();
        renderer.SetEnabled(false);
        // The key is the configuration's own object and not its name, so a lookup needs that same
        // pointer.
        wearer.equipSkinInfos.Add(point, {.transform = &skin.GetTransform(), .meshRenderer = &renderer});
    }
}

void BuildHuman(Part root, int level) {
    // The level counts from 0 and is not checked, so the configuration needs a type for each level
    // below STICK_MAN_LEVELS. The human keeps a pointer to the type, which must therefore outlive
    // him.
    const MergeAbleCharacterType& type = *Resources().stickManMergeAbleTypes[level];
    const StickMan body = BuildStickMan(root.OnLayer(Layers::HUMAN_ON_MERGE_AREA).Object(), level);
    root.Add<PutablePoint_Human>();

    auto& entity = root.Add<EntityComponent>();
    auto& worker = entity.Add<WorkerComponent>();
    worker.renderer = body.renderer;
    worker.animator = body.animator;
    worker.rigPoints = {body.hands.left, body.hands.right};
    worker.animationEventListener = &root.Add<AnimationEventListener>();
    worker.colliderListener = &root.Add<ColliderTriggerListener>();
    worker.triggerBox = &root.Add<BoxCollider>(WorkerSystem::stickManInitColliderSize, UP * 0.5f);
    worker.rigidbody = &root.Add<RigidBody>();
    // Kinematic, so that neither gravity nor a push moves him; his place is set from outside the
    // simulation.
    worker.rigidbody->SetKinematic(true);
    // Built along with him but hidden; the worker holds on to it for when he heals.
    worker.healEffectParticle = &root.Child("healEffect").At(0, 0.35f, 0).Hidden().Add<ParticleSystem>(Healing());
    worker.baseSpeed = type.baseSpeed;
    worker.maxStamina = type.maxStamina;
    worker.baseAnimationSpeed = type.baseAnimationSpeed;

    auto& mergeAble = entity.Add<MergeAbleComponent>();
    mergeAble.type = &type;
    // Or a human could be merged onto only after he had been lifted once.
    mergeAble.mergeAble = true;
    AddWearingPoints(body, entity.Add<SkinWearerComponent>());
}

void BuildMergeEffect(Part root) {
    // The stars last longest, up to 0.8 seconds, so one second lets each burst finish before the
    // whole effect goes.
    root.OnLayer(Layers::HUMAN_ON_MERGE_AREA).Add<EntityComponent>().Add<LifeTimeComponent>().lifetime = 1;
    const auto burst = [&](const char* name, const ParticleSettings& settings) {
        root.Child(name).At(0, 0.55f, 0.2f).Add<ParticleSystem>(settings);
    };
    // A single particle that stands still and grows: from 0.4 wide to 1.6 after 0.14 seconds, then
    // slowly to 2 while it fades.
    burst("ring", {.bursts = {{0, 1}},
                   .lifetime = 0.35f,
                   .speed = 0,
                   .size = 2,
                   .sizeOverLife = Curve::Lines({{0, 0.2f}, {0.4f, 0.8f}, {1, 1}}),
                   .colorOverLife = {Color(1), Color(1), Color(1, 1, 1, 0)},
                   .shape = Particle::Shape::Ring});
    // The strong drag stops the puffs soon after they shoot out, so they stay a small cloud around
    // the spot.
    burst("puffs", {.bursts = {{0, 9}},
                    .emitter = Particle::Emitter::Sphere,
                    .radius = 0.2f,
                    .lifetime = {0.3f, 0.45f},
                    .speed = {2, 3},
                    .drag = 6,
                    .size = {0.35f, 0.5f},
                    .sizeOverLife = SWELL_AND_SHRINK,
                    .palette = {Palette::WHITE},
                    .shape = Particle::Shape::Disc});
    burst("stars", {.bursts = {{0, 10}},
                    .coneAngle = 70,
                    .lifetime = {0.5f, 0.8f},
                    .speed = {3, 4.5f},
                    .gravity = 7,
                    .drag = 2.5f,
                    .spin = {-240, 240},
                    .size = {0.25f, 0.42f},
                    .sizeOverLife = SWELL_AND_SHRINK,
                    .palette = {Palette::COIN, Palette::YELLOW, Palette::ORANGE},
                    .shape = Particle::Shape::Star});
}

}  // namespace

void DefineHumans(Catalog& catalog) {
    for (int level = 0; level < STICK_MAN_LEVELS; ++level) {
        // The level is captured by value, since the loop's variable is gone by the time the
        // template is used.
        DefineTemplate(catalog, fmt::format("human.{}", level), [level](Part root) { BuildHuman(root, level); });
    }
    DefineTemplate(catalog, "mergeEffect", BuildMergeEffect);
}

}  // namespace stickworks
