/*
 * Makes objects from templates, under a parent if one is given and otherwise in the main scene. An
 * entity takes the parentless way, and its template must carry an EntityComponent, or the spawn
 * throws.
 */
#include "game/systems/GameFunction.h"

#include "engine/Engine.h"
#include "framework/ecs/EntityComponent.h"

namespace stickworks {

Entity& GameFunction::DefaultSpawnEntity(const Template* template_) {
    auto* entityComponent = Spawn(template_).Get<EntityComponent>();
    if (!entityComponent) throw FatalError("The template \"{}\" makes no entity.", template_->name);
    return entityComponent->ToEntity();
}

SceneObject& GameFunction::Spawn(const Template* template_, Transform* parent) {
    return parent ? template_->Instantiate(*parent) : template_->Instantiate(Engine::Current().MainScene());
}

}  // namespace stickworks
