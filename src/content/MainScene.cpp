#include "content/MainScene.h"

#include "boot/GameMain.h"
#include "content/screens/Theme.h"
#include "content/screens/hud/Hud.h"
#include "content/stage/World.h"
#include "content/templates/Feedback.h"
#include "engine/audio/AudioSource.h"
#include "framework/runtime/FadeLayer.h"

namespace stickworks {
namespace {

/// Over every window of the game, and under the platform's own cards.
constexpr int FADE_ORDER = 1000;

FadeLayer& BuildFadeLayer(SceneObject& root) {
    const screens::Node canvas = screens::ScreenCanvas(root, "fadeCanvas", FADE_ORDER);
    // The colour of sand, not of the night: between two planets the screen fades through it, and no frame of it reads
    // as the screen gone black.
    const screens::Node sheet = screens::Sheet(canvas, "fadeLayer", Palette::SAND).Blocking();
    auto& fadeLayer = sheet.Add<FadeLayer>();
    fadeLayer.canvasGroup = &sheet.Add<CanvasGroup>();
    return fadeLayer;
}

}  // namespace

void BuildMainScene(SceneObject& root) {
    const World world = BuildWorld(root);
    auto& main = root.Add<GameMain>();
    main.mainCamera = &world.mainCamera;
    main.subCamera = &world.subCamera;
    main.mergeSpotColliderDependsOnUI = &world.mergeSpotCollider;
    main.backGroundObjects = &world.backGroundObjects;
    main.existEntitiesParent = &root.AddChild("existEntities");
    main.soundFX = &root.Add<AudioSource>();
    main.canvases = &screens::BuildCanvases(root);
    main.buttonEventListener = main.canvases->Object().Get<ButtonEventListener>();
    main.canvases->mainGameCanvas->tapEffectRenderCamera = &BuildTapEffectCamera(root);
    main.fadeLayer = &BuildFadeLayer(root);
}

}  // namespace stickworks
