#include "content/stage/LockSign.h"

#include "content/screens/Theme.h"
#include "content/stage/Plot.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

using namespace Palette;
using screens::Caption, screens::Icon, screens::IconCaption, screens::Node, screens::WorldCanvas;

constexpr Vector3 COVER_SIZE{PLOT_SIZE.x - 0.2f, 0.07f, PLOT_SIZE.z - 0.2f};

Shape TrafficCone() {
    return Box({0.3f, 0.08f, 0.3f}).Painted(ORANGE) +
           Lathe({{0.12f, 0}, {0.03f, 0.36f}, {0, 0.36f}}, 8).Painted(ORANGE) +
           Lathe({{0.092f, 0.14f}, {0.068f, 0.24f}}, 8).Painted(WHITE);
}

/// A blueprint with a dashed outline, laid over the plate.
Shape Cover() {
    const Shape dash = Plane({0.24f, 0.06f}).At(0, COVER_SIZE.y + 0.01f, 0);
    const Shape outline = dash.InRow(6, RIGHT * 0.38f).At(0, 0, COVER_SIZE.z / 2 - 0.18f).Mirrored(FORWARD) +
                          dash.InRow(4, RIGHT * 0.38f).Turned(0, 90, 0).At(COVER_SIZE.x / 2 - 0.18f, 0, 0).Mirrored();
    return Slab(COVER_SIZE, 0.22f, 0.03f).Painted(Rgb(0x4A5F9B)) + outline.Painted(Rgb(0xC9D8FF)) +
           TrafficCone().At(COVER_SIZE.x / 2 - 0.2f, COVER_SIZE.y, 0.2f - COVER_SIZE.z / 2).Mirrored();
}

/// Everything starts hidden; the unlock system shows what applies.
void AddLabels(Part root, UnlockRequireObject& sign) {
    const Node canvas = WorldCanvas(root.Child("labels").At(0, 0.6f, 0.5f).Object(), "canvas");
    const Node lock = Icon(canvas, "lockIcon", "lock").Sized({96, 96}).Bind(sign.lockIconRenderer).Hidden();
    const Node before = IconCaption(lock, "heldBackCount", "wrench", "", 44).At(Align::BOTTOM, {0, -52}, {170, 56});
    before["text"].Bind(sign.heldBackCountText).Hidden();
    const Node human = Icon(canvas, "humanIcon", "").Sized({130, 130}).Bind(sign.humanIconRenderer).Hidden();
    Caption(human, "level", "", 46).At(Align::TOP, {0, 50}, {170, 56}).Bind(sign.requireHumanLevelText);

    const Node ad = Icon(canvas, "adIcon", "ad").Sized({104, 104}).Bind(sign.adsIconRenderer).Hidden();
    Caption(ad, "count", "", 52).At(Align::BOTTOM_RIGHT, {36, -14}, {70, 70}).Bind(sign.requireAdsCountText);

    // The text sizes itself, so the line that it would stretch with has no size.
    const Node price = IconCaption(canvas, "price", "coin", "", 50);
    price["text/icon"].Bind(sign.coinIconRenderer);
    price["text"].Bind(sign.requireMoneyText).Hidden();
}

std::unique_ptr<AUnlockRequireInfo> ReadRequirement(const ConfigNode& config) {
    if (config.Has("ads")) return std::make_unique<UnlockRequireInfo_Ads>(config["ads"].Int(1));
    if (config.Has("humanLevel")) {
        const auto& levels = Resources().stickManMergeAbleTypes;
        return std::make_unique<UnlockRequireInfo_Human>(*levels[config["humanLevel"].Int(0, CountOf(levels) - 1)]);
    }
    return std::make_unique<UnlockRequireInfo_Money>(config["money"].Int(0));
}

}  // namespace

void BuildLockSign(const Area& area, Part root, ObjectLockComponent& lock, const ConfigNode& config) {
    auto& sign = root.Add<UnlockRequireObject>();
    sign.unlockRequireInfo.data = ReadRequirement(config);
    sign.unlockInAdvance_machineList = MachinesBefore(area.stage, config);
    if (config.Has("revealsLevel")) {
        area.RevealWith(sign, config["revealsLevel"].Int(1, CountOf(area.info.areaLevelInfos) - 1));
    }

    sign.groundRenderers = {&root.Showing(SharedMesh("lockCover", Cover)).GetRenderer()};
    AddLabels(root, sign);
    root.OnLayer(Layers::MACHINE).Tagged(Tags::UNLOCK_REQUIRE_OBJECT).Add<BoxCollider>(PLOT_SIZE, UP * PLOT_SIZE.y);
    sign.lockTriggerListener = &root.Add<ColliderTriggerListener>();

    lock.locked = true;
    lock.unlockRequireObject = &sign;
    lock.tutorialLock = config.Has("tutorial") && config["tutorial"].Bool();
}

}  // namespace stickworks
