#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

struct MainGameCanvasItems;
struct MergeAbleCharacterType;

/// Lets a human drift over the tray on a bunch of balloons: every few minutes, and whenever a merge has made a new best
/// one. For a tap and an advertisement he lets go and joins the crew. It outlives a loop, and so does its timer.
class BalloonWorkerEffectSystem : public AGameSystem, public IUpdateSystem, public IGameSystem_SetupAfterLoadSave {
public:
    explicit BalloonWorkerEffectSystem(MainGameCanvasItems& mainGameCanvasItems)
        : mainGameCanvasItems(mainGameCanvasItems) {}

    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnHumanLevelup();
    void CheckEffectSpawnInterval(float deltaTime);
    void SpawnBalloonWorkerEffect(const MergeAbleCharacterType& type, bool hasDiamond);
    Vector3 StartPosition() const;

    void Iterate(BalloonWorkerEffectComponent& balloon, float deltaTime) const;
    void OnBecameInvisible(Entity* entity) const;

    void OnOneTouchBegin(Vector3 touchPos);
    void Reward(const BalloonWorkerEffectComponent& balloon) const;
    void PayDiamond(const Vector3& position) const;

    MainGameCanvasItems& mainGameCanvasItems;
    /// Seconds since the last balloon in which an advertisement was ready.
    float spawnEffectTimeCount = 0;
};

}  // namespace stickworks
