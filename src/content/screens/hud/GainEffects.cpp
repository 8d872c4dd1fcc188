/*
 * Registers templates for the effects that show a gain. Each builder puts an EntityComponent with
 * one effect component or more on the root, then hangs the visible parts below it and binds them
 * to the component's fields. In the money, screw and diamond templates the root is handed to the
 * component, while the looks sit on a child. Where such a child has its own animator, its clip and
 * a movement of the root do not overwrite each other.
 */
#include "content/screens/hud/GainEffects.h"

#include "content/art/Palette.h"
#include "content/art/Parts.h"
#include "content/screens/Theme.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookChannels.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

/// It rises at one pace from start to end, so that amounts one over another keep their distance; a quicker start
/// would catch up with the one before.
void FloatingMoney(Node root) {
    // The entity's lifetime and the clip use the same number, so the fade that starts at 0.7 s
    // reaches zero just as the life runs out.
    constexpr float LIFETIME = 1.1f;
    auto& entity = root.Add<EntityComponent>();
    entity.Add<LifeTimeComponent>().lifetime = LIFETIME;
    auto& effect = entity.Add<UITextEffectComponent>();
    const Node line = IconCaption(root.Bind(effect.rectTransform), "line", "coin", "", 50).Sized({400, 70});
    line["text"].Tinted(Lighter(COIN, 0.25f)).Bind(effect.text);
    line.Add<CanvasGroup>();
    // The empty path means the line, not the root. It climbs from 10 to 150 above the root, about
    // 127 a second.
    line.Add<Animator>(MakeGraph({{"Float", AnimationClip::Once(LIFETIME)
                                                .Move("", {{0, {0, 10}}, {LIFETIME, {0, 150}}}, Ease::Linear)
                                                .Scale("", {{0, 0.4f}, {0.12f, 1.2f}, {0.26f, 1}})
                                                .Drive("", GroupAlpha(), {{0.7f, 1}, {LIFETIME, 0}})}}));
}

// The sparks make two full turns in 5 s, or 144 degrees a second. Disable swells to 1.15 before it
// shrinks to nothing, and has to be played by name, as the graph has no transitions.
AnimationGraphRef BonusMotion() {
    AnimationClip activate = AnimationClip::Once(5).Scale("", {{0, 0}, {0.25f, 1.25f}, {0.45f, 1}});
    for (const char* spark : {"leftSpark", "rightSpark"})
        activate.Turn(spark, {{0, 0}, {5, {0, 0, 720}}}, Ease::Linear);
    const AnimationClip disable = AnimationClip::Once(0.4f).Scale("", {{0, 1}, {0.12f, 1.15f}, {0.4f, 0}});
    return MakeGraph({{"Activate", activate}, {"Disable", disable}});
}

void RocketBonus(Node root) {
    auto& effect = root.Add<EntityComponent>().Add<BonusMoneyTextEffectComponent>();
    const Node plate = Pill(root, "plate", INK).Fill();
    root.At(Align::BOTTOM, {}, {400, 88}).Bind(effect.rectTransform);
    // Inset by 5, so that the dark plate behind shows as a rim.
    Pill(plate, "face", ORANGE).Fill(5);
    Caption(root, "bonusText", "", 58).Fill({.left = 44, .right = 44}).Tinted(Lighter(COIN, 0.4f)).Bind(effect.text);
    Icon(root, "leftSpark", "sparkle").At(Align::TOP_LEFT, {-16, 20}, {64, 64});
    Icon(root, "rightSpark", "sparkle").At(Align::BOTTOM_RIGHT, {12, -14}, {52, 52});
    // Here the animator is on the root itself, so its scaling takes plate, text and sparks
    // together.
    effect.animator = &root.Add<Animator>(BonusMotion());
}

void FlyingScrews(Node root) {
    auto& effect = root.Add<EntityComponent>().Add<ScrewGetEffectComponent>();
    effect.rootTransform = &root.Get<Transform>();
    // At this scale the icon of 82 measures about 139, and at endScale it is back to 82. Both are
    // set on the component; no clip scales this effect.
    effect.startScale = ONE * 1.7f;
    effect.endScale = ONE;
    const Node icon = Icon(root, "icon", "screw").Sized({82, 82});
    Caption(icon, "amountText", "", 40).At(Align::BOTTOM, {0, -44}, {220, 50}).Bind(effect.amountText);
}

void FlyingDiamond(Node root) {
    auto& effect = root.Add<EntityComponent>().Add<GetDiamondEffectComponent>();
    effect.transform = &root.Get<Transform>();
    // The clip below takes its length and its last keys from this field, so a change here keeps
    // the two in step.
    effect.movementPeriod = 0.7f;
    const Node icon = Icon(root, "icon", "diamond").Sized({82, 82});
    Icon(icon, "spark", "sparkle").At(Align::TOP_RIGHT, {10, 6}, {40, 40});
    // Swells to 1.9 at 0.18 s and is back at its own size when the period ends.
    icon.Add<Animator>(MakeGraph({{"Fly", AnimationClip::Once(effect.movementPeriod)
                                              .Scale("", {{0, 0.6f}, {0.18f, 1.9f}, {effect.movementPeriod, 1}})
                                              .Turn("spark", {{0, 0}, {effect.movementPeriod, {0, 0, 270}}})}}));
}

}  // namespace

void DefineGainEffects(Catalog& catalog) {
    const auto define = [&](const char* name, void (*build)(Node)) {
        // The function pointer is captured by value, because the inner lambda is handed on and
        // build is gone once define returns.
        DefineTemplate(catalog, name, [build](Part root) { build(root.Object()); });
    };
    define("moneyGetUIEffect", FloatingMoney);
    define("bonusGetMoneyUIEffect", RocketBonus);
    define("screwGetUIEffect", FlyingScrews);
    define("getDiamondEffect", FlyingDiamond);
}

}  // namespace stickworks::screens
