/*
 * Instantiates a gate at each place the stage lists, draws its multiplier and, for the sliding
 * kind, its speed and first direction. OnUpdate then moves the sliding gates between two limits. A
 * contact travels from the gate's own event through OnGateTriggerEnter to the scene's bus, where
 * SpinRagdollManager adds the copies.
 */
#include "spin/GateManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

constexpr int NORMAL_MIN = 2;
constexpr int NORMAL_MAX = 3;
constexpr int MOVEMENT_MIN = 3;
constexpr int MOVEMENT_MAX = 5;
constexpr float MOVEMENT_SPEED_MIN = 1;
constexpr float MOVEMENT_SPEED_MAX = 4;
constexpr float MOVEMENT_LIMIT = 3;

}  // namespace

GateManager::GateManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent)
    : AGameManager(spinStage), spinGameEvent(spinGameEvent) {
    const ResourcesData& data = Resources();
    for (const Transform* place : spinStage.gateTransforms) {
        PutUp(*data.normalGateTemplate, *place, Dice().Integer(NORMAL_MIN, NORMAL_MAX + 1));
    }
    for (const Transform* place : spinStage.movementGateTransforms) {
        Gate& gate = PutUp(*data.movementGateTemplate, *place, Dice().Integer(MOVEMENT_MIN, MOVEMENT_MAX + 1));
        // A template without GateMovement still gives a working gate, but one that stands still.
        if (auto* movement = gate.Object().Get<GateMovement>()) {
            movement->isReverse = Dice().Value() < 0.5f;
            movement->movementSpeed = Dice().Range(MOVEMENT_SPEED_MIN, MOVEMENT_SPEED_MAX);
            movementGates.push_back(movement);
        }
    }
}

Gate& GateManager::PutUp(const Template& template_, const Transform& place, int muiltiplier) {
    SceneObject& object = template_.Instantiate(spinStage.GetTransform());
    object.transform.SetPose(place.Position(), place.Rotation());
    Gate& gate = *object.Get<Gate>();
    gate.muiltiplier = muiltiplier;
    gate.text->SetText(fmt::format("x{}", muiltiplier));
    const std::vector<Color>& colors = Resources().gateColors;
    // The multiplier picks the colour at its value less one, and high ones share the last colour:
    // with four colours, x2 takes index 1 and x5 takes min(4, 3) = 3.
    gate.gateRenderer->properties.Set(COLOR_PROPERTY,
                                      colors[std::min<std::size_t>(muiltiplier - 1, colors.size() - 1)]);
    gate.onTriggerEnter.Add(this, &GateManager::OnGateTriggerEnter);
    gates.push_back(&gate);
    return gate;
}

void GateManager::OnUpdate(float deltaTime) {
    // Gates that were taken down stay in the list and go on being moved, though inactive.
    for (GateMovement* movement : movementGates) {
        Transform& transform = *movement->gateTransform;
        const float step = deltaTime * movement->movementSpeed * (movement->isReverse ? -1.f : 1.f);
        transform.SetPosition(transform.Position() + RIGHT * step);
        const float x = transform.Position().x;
        // Tests only the limit that lies ahead. A gate that overshoots to 3.05 turns back once; in
        // the next frame only -3 counts, so it does not flip again while still beyond 3.
        if (movement->isReverse ? x < -MOVEMENT_LIMIT : x > MOVEMENT_LIMIT) movement->isReverse = !movement->isReverse;
    }
}

void GateManager::OnGateTriggerEnter(Gate& gate, Collider& collider) {
    // Raised before the gate is switched off, so listeners get it while it is still active and can
    // read its multiplier.
    spinGameEvent.onGateTriggerEnter(gate, collider);
    gate.Object().SetActive(false);
}

}  // namespace stickworks
