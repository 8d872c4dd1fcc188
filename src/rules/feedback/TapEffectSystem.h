#pragma once

#include "engine/core/Math.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

struct MainGameCanvasItems;

/// Answers every touch on the world with a ring, which its own lifetime takes away again.
class TapEffectSystem : public AGameSystem, public IUpdateSystem {
public:
    explicit TapEffectSystem(MainGameCanvasItems& mainGameCanvasItems) : mainGameCanvasItems(mainGameCanvasItems) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void TapEffectActivate(Vector3 touchPos);

    MainGameCanvasItems& mainGameCanvasItems;
};

}  // namespace stickworks
