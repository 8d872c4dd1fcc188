#pragma once

#include "game/components/ECSDefinition.h"

namespace stickworks {

/// Removes its entity a set time after it was spawned.
struct LifeTimeComponent : Component<LifeTimeComponent> {
    bool enabled = true;
    float lifetime = 3;

    float timeCount = 0;
};

/// The ring that shows a touch.
struct TapEffectComponent : Component<TapEffectComponent> {
    Renderer* tapEffectImage = nullptr;

    float proceed = 0;
};

/// A loop diamond that flies to its counter.
struct GetDiamondEffectComponent : Component<GetDiamondEffectComponent> {
    Transform* transform = nullptr;
    float movementPeriod = 1;

    int amount = 0;
    float movementTimeCount = 0;
    Vector3 startPosition;
    Vector3 endPosition;
};

/// Screws that fly from a ship to their counter.
struct ScrewGetEffectComponent : Component<ScrewGetEffectComponent> {
    Text* amountText = nullptr;
    Transform* rootTransform = nullptr;
    Vector3 startScale;
    Vector3 endScale;

    int screwAmount = 0;
    float movementTimeCount = 0;
    Vector3 startPosition;
};

/// A rocket's money, counting down beneath the money counter.
struct BonusMoneyTextEffectComponent : Component<BonusMoneyTextEffectComponent> {
    Widget* rectTransform = nullptr;
    Animator* animator = nullptr;
    Text* text = nullptr;
};

/// An amount that floats up where it was earned.
struct UITextEffectComponent : Component<UITextEffectComponent> {
    Widget* rectTransform = nullptr;
    Text* text = nullptr;
};

/// Joining it starts the lifetime over.
struct LifeTimeGroup : ComponentGroup {
    static constexpr int SLOT = ECSDefinition::Groups::IndexOf<LifeTimeGroup>();
    static constexpr std::uint64_t TARGET_BITS = Entity::BIT<LifeTimeComponent>;

    LifeTimeComponent* lifeTimeComponent = nullptr;

    void Init(Entity& joined) {
        lifeTimeComponent = joined.GetComponent<LifeTimeComponent>();
        lifeTimeComponent->timeCount = 0;
    }
};

struct TapEffectComponentGroup : Group<TapEffectComponentGroup, TapEffectComponent> {};
struct GetDiamondEffectGroup : Group<GetDiamondEffectGroup, GetDiamondEffectComponent> {};

}  // namespace stickworks
