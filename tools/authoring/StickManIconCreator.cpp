/*
 * Photographs one figure again and again into a texture and saves each shot as a PNG. The
 * constructor builds the figure, its skin slots, the camera and the picture canvas once.
 * StartCreateIcon then walks the skins, and CaptureLevels the levels for each, swapping meshes and
 * materials on those same renderers. The lists and the flag are read at each start, so a caller
 * fills them first and may start again after changing them.
 */
#include "authoring/StickManIconCreator.h"

#include "authoring/Studio.h"
#include "content/art/Parts.h"
#include "content/art/stickman/StickMan.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "game/data/ShopData.h"

namespace stickworks {
namespace {

/// Lets a new look settle before it is captured.
constexpr float SETTLE_TIME = 0.1f;

}  // namespace

StickManIconCreator::StickManIconCreator(Studio& studio, Painter& painter) : studio(studio), painter(painter) {
    const Part set = studio.GetScene().CreateObject("iconSet");

    const StickMan figure = BuildStickMan(set.Child("figure").Turned(0, 165, 0).Object(), 0);
    figure.animator->SetEnabled(false);
    stickMansRenderer = figure.renderer;
    // Wear compares these names with a skin's wearing point, so a skin for a point of any other
    // name leaves both slots off.
    for (const auto& [pointName, anchor] : {std::pair("head", figure.headTop), std::pair("back", figure.back)}) {
        wornSkins.emplace_back(pointName, &Part(anchor->Object()).Child("skin").Add<Renderer>());
    }

    auto& camera = set.Child("camera").At(0, 1.5f, -5).Turned(9.5f, 0, 0).Add<Camera>();
    camera.fieldOfView = 17;
    camera.backdrop = Camera::Backdrop::Color;
    camera.backdropColor = {};
    camera.target = renderTexture;

    const Part badge = set.Child("skinCanvas").At(0.42f, 0.35f, -0.5f).Scaled(0.004f);
    badge.Add<Canvas>(Canvas::Space::World);
    skinImage = &badge.Child("skinImage").Add<Image>();
    skinImage->GetWidget().SetSize({120, 120});
}

void StickManIconCreator::StartCreateIcon() {
    skinImage->SetEnabled(isSkinCapture);
    Wear(nullptr);
    if (!isSkinCapture) return CaptureLevels(fileName);
    for (std::size_t skin = 0; skin < captureSkinDatas.size(); ++skin) {
        skinImage->sprite = captureSkinDatas[skin]->sprite;
        Wear(captureSkinDatas[skin]);
        // With fileName "out/StickMan_", skin tail "Hat" and level tail "0" the file is
        // out/StickMan_Hat.0.png; without skins it is out/StickMan_0.png.
        CaptureLevels(fileName + captureSkinNameTailList[skin] + ".");
    }
    Wear(nullptr);
}

// For null no slot counts as worn, so both are only disabled and keep their old mesh. The
// placement is local to the slot, which hangs from the head or the back.
void StickManIconCreator::Wear(const SkinData* skin) {
    for (const auto& [pointName, renderer] : wornSkins) {
        const bool worn = skin && skin->wearingPointType && skin->wearingPointType->pointName == pointName;
        renderer->SetEnabled(worn);
        if (!worn) continue;
        renderer->mesh = skin->mesh;
        renderer->materials = skin->materials;
        Transform& placement = renderer->GetTransform();
        placement.SetLocalPosition(skin->localPosition);
        placement.SetLocalRotation(skin->localRotation);
        placement.SetLocalScale(skin->localScale);
    }
}

// The two lists are paired by index, so fileNameTailList needs at least as many entries as
// captureTypeList.
void StickManIconCreator::CaptureLevels(const std::string& prefix) {
    for (std::size_t level = 0; level < captureTypeList.size(); ++level) {
        stickMansRenderer->mesh = captureTypeList[level]->mesh;
        stickMansRenderer->SetMaterial(captureTypeList[level]->material);
        studio.Step(SETTLE_TIME);
        painter.Capture(Engine::Current(), renderTexture).SavePng(prefix + fileNameTailList[level] + ".png");
    }
}

}  // namespace stickworks
