#pragma once

#include "framework/ecs/ComponentGroup.h"
#include "framework/ecs/TypeList.h"

namespace stickworks {

/// Declares every component class and every group of the game. Their places in these lists are their ids and slots.
struct ECSDefinition {
    // clang-format off
    using Components = TypeList<
        struct BeltConveyorComponent, struct ChargerComponent, struct BalloonWorkerEffectComponent,
        struct BatteryComponent, struct BatterySpreadEffectComponent, struct Button3DComponent,
        struct GetDiamondEffectComponent, struct HumanCultureFluidComponent, struct RagdollHumanComponent,
        struct HammerComponent, struct HumanGeneratorComponent, struct LargeMachineComponent, struct RocketComponent,
        struct RocketStationComponent, struct ShipComponent, struct ShipStationComponent, struct StackComponent,
        struct UFOStationComponent, struct MergeAbleComponent, struct ObjectLockComponent,
        struct PowerGeneratorComponent, struct RowerComponent, struct SkinWearerComponent, struct StairComponent,
        struct BonusMoneyTextEffectComponent, struct ScrewGetEffectComponent, struct TapEffectComponent,
        struct UITextEffectComponent, struct WorkerComponent, struct FillMeterComponent, struct LifeTimeComponent,
        struct SpawnSoundComponent>;

    using Groups = TypeList<
        struct BeltConveyorComponentGroup, struct ChargerComponentGroup, struct BatterySpreadEffectGroup,
        struct GetDiamondEffectGroup, struct HumanGeneratorComponentGroup, struct RocketComponentGroup,
        struct RocketStationComponentGroup, struct ShipStationGroup, struct MergeAbleComponentGroup,
        struct ObjectLockComponentGroup, struct PowerGeneratorComponentGroup, struct TapEffectComponentGroup,
        struct WorkerComponentGroup, struct BalloonWorkerEffectGroup, struct HumanComponentGroup,
        struct RagdollHumanGroup, struct HumanCultureFluidGroup, struct UFOStationComponentGroup,
        struct LifeTimeGroup>;
    // clang-format on

    static_assert(Components::COUNT <= Entity::MAX_COMPONENTS);
};

/// Base of a component class of the game.
template <class Self>
struct Component : IComponent {
    static constexpr int ID = ECSDefinition::Components::IndexOf<Self>();
};

/// Base of a group class of the game: the entities that carry the first of the members.
template <class Self, class... Members>
struct Group : ComponentGroupOf<Members...> {
    static constexpr int SLOT = ECSDefinition::Groups::IndexOf<Self>();
};

// The parts of a scene object that component records point at.
class AnimationEventListener;
class Animator;
class BoxCollider;
class Collider;
class ColliderTriggerListener;
class EntityComponent;
class Image;
class LineRenderer;
class ParticleSystem;
class Renderer;
class RigidBody;
class SkinnedRenderer;
class SplineMeshComponent;
class Template;
class Text;
class VisibleHandler;
class Widget;

}  // namespace stickworks
