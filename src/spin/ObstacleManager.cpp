/*
 * Gives each obstacle of the stage a random starting angle and a signed speed, then turns it by
 * that speed every frame.
 */
#include "spin/ObstacleManager.h"

#include "engine/Engine.h"

namespace stickworks {
namespace {

constexpr float TURNING_SPEED = 120;

}  // namespace

ObstacleManager::ObstacleManager(SpinStage& spinStage) : AGameManager(spinStage) {
    for (Obstacle* obstacle : spinStage.obstacles) {
        obstacle->rootTransform->RotateLocal(FORWARD, Dice().Range(0, 360));
        // The sign carries the direction, so OnUpdate need not look at isReverse. At 120 degrees a
        // second a full turn takes three seconds.
        obstacle->movementSpeed = obstacle->isReverse ? TURNING_SPEED : -TURNING_SPEED;
    }
}

void ObstacleManager::OnUpdate(float deltaTime) {
    for (Obstacle* obstacle : spinStage.obstacles) {
        obstacle->rootTransform->RotateLocal(FORWARD, obstacle->movementSpeed * deltaTime);
    }
}

}  // namespace stickworks
