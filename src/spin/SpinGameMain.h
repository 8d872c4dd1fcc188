#pragma once

#include <memory>

#include "engine/scene/Script.h"
#include "spin/SpinGameEvent.h"

namespace stickworks {

class Camera;
class CupManager;
class GateManager;
class ObjectPool;
class ObstacleManager;
class SpinRagdollManager;
struct SpinStage;

/// The script of the spin scene. It fits the camera to the screen, builds the scene's managers and steps them. Its only
/// link to the main game is the hand-over record of the singleton; without the singleton it does nothing.
class SpinGameMain : public Script {
public:
    /// The screen height in pixels that the camera's framing is made for.
    static constexpr float defaultHeight = 1920;

    SpinGameMain();
    ~SpinGameMain() override;

    SpinStage* spinStage = nullptr;
    Camera* mainCamera = nullptr;

    /// Null until the scene has started.
    SpinRagdollManager* RagdollManager() const { return spinRagdollManager.get(); }
    GateManager* Gates() const { return gateManager.get(); }

protected:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

private:
    void FitCamera();

    // The event record first: the managers listen to it to their end.
    SpinGameEvent spinGameEvent;
    std::unique_ptr<ObjectPool> objectPool;
    std::unique_ptr<SpinRagdollManager> spinRagdollManager;
    std::unique_ptr<GateManager> gateManager;
    std::unique_ptr<CupManager> cupManager;
    std::unique_ptr<ObstacleManager> obstacleManager;
    bool updateEnabled = false;
};

}  // namespace stickworks
