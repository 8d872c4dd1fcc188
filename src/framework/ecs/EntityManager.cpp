/*
 * Hands each call on to every group's chunk, one after another in the order of the slots.
 */
#include "framework/ecs/EntityManager.h"

namespace stickworks {

void EntityManager::AddEntity(Entity& entity) {
    for (const auto& chunk : componentChunks) chunk->AddEntity(entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
    for (const auto& chunk : componentChunks) chunk->RemoveEntity(entity);
}

void EntityManager::OnDestroy() {
    for (const auto& chunk : componentChunks) chunk->OnDestroy();
}

}  // namespace stickworks
