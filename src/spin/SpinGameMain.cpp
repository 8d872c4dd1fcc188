/*
 * Starts the spin scene and drives it frame by frame. OnCreate fits the camera, then makes the
 * pool and the managers, which talk to each other through the shared spinGameEvent. OnFrame steps
 * the gates, figures and obstacles; the cup needs no step, as it works from contacts alone.
 */
#include "spin/SpinGameMain.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/state/Singleton.h"
#include "spin/CupManager.h"
#include "spin/GateManager.h"
#include "spin/ObstacleManager.h"
#include "spin/SpinRagdollManager.h"

namespace stickworks {
namespace {

/// How far a screen of the design's height would move the camera, back and down.
constexpr float FIT_BACK = 9;
constexpr float FIT_DOWN = 0.5f;

}  // namespace

// Defined here because the header only forward-declares the managers, and unique_ptr needs the
// complete types to destroy them.
SpinGameMain::SpinGameMain() = default;
SpinGameMain::~SpinGameMain() = default;

void SpinGameMain::OnCreate() {
    if (!Singleton::Exists()) return;
    FitCamera();
    objectPool = std::make_unique<ObjectPool>(GetScene(), spinGameEvent);
    // Takes a reference to the pool, which therefore has to be made first.
    spinRagdollManager = std::make_unique<SpinRagdollManager>(*spinStage, spinGameEvent, *objectPool);
    gateManager = std::make_unique<GateManager>(*spinStage, spinGameEvent);
    cupManager = std::make_unique<CupManager>(*spinStage, spinGameEvent);
    obstacleManager = std::make_unique<ObstacleManager>(*spinStage);
    // Stays false when OnCreate left early, which keeps OnFrame away from managers that are null.
    updateEnabled = true;
}

void SpinGameMain::FitCamera() {
    const float height = Engine::Current().ScreenSize().y;
    if (height >= defaultHeight) return;
    // A height of 1280 gives 1920 / 1280 = 1.5, which moves the camera 13.5 back and 0.75 down.
    const float scale = std::max(defaultHeight / height, 1.f);
    Transform& camera = mainCamera->GetTransform();
    camera.SetPosition(camera.Position() + (-FORWARD * FIT_BACK - UP * FIT_DOWN) * scale);
}

void SpinGameMain::OnFrame(float deltaTime) {
    if (!updateEnabled) return;
    gateManager->OnUpdate(deltaTime);
    spinRagdollManager->OnUpdate(deltaTime);
    obstacleManager->OnUpdate(deltaTime);
}

}  // namespace stickworks
