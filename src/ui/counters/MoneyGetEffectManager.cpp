#include "ui/counters/MoneyGetEffectManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "game/components/EffectComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/frame/AButton.h"

namespace stickworks {
namespace {

/// Under the counter, where the bonus is shown while its rocket is out of sight.
constexpr Vector2 BONUS_POSITION{0, -50};
/// From the rocket's seat on the pad, toward the camera: the bonus sits in front of the pad, and the rocket climbs
/// clear of it.
constexpr Vector3 BONUS_BEFORE_PAD{0, 0, 1.8f};
/// Amounts paid within this many seconds of each other by spots side by side would print over each other, so they
/// float up as one sum.
constexpr double JOIN_WINDOW = 0.4;
/// How near, in canvas units, amounts must start to join: about the width of the text, and the height that it rises
/// in its first moments.
constexpr Vector2 FLOATING_TEXT_SIZE{260, 140};
/// The room, in canvas units, that a floating amount takes with its coin: those that would stand closer are stacked,
/// the older lifted clear over the newer. They rise at one pace, so what is clear at the start stays clear.
constexpr Vector2 FLOATING_TEXT_ROOM{240, 62};
/// How far over its start a floating amount reaches, in canvas units: all of its rise and half its height.
constexpr float FLOATING_TEXT_REACH = 190;
// In seconds.
constexpr float BONUS_ENTRANCE = 1;
constexpr float BONUS_COUNT = 4;
constexpr float BONUS_EXIT = 1;

std::string BonusText(int amount) {
    return "$" + std::to_string(amount);
}

}  // namespace

void MoneyGetEffectManager::SetupEvent() {
    gameEvent->onGetMoney.Add(this, &MoneyGetEffectManager::ShowFloatingMoney);
    gameEvent->onFireRocket.Add(this, &MoneyGetEffectManager::OnFireRocket);
}

void MoneyGetEffectManager::ShowFloatingMoney(int amount, Vector3 position) {
    if (amount < 0 || position == Vector3()) return;
    const Vector2 point = UnderTheButtons(Vector2(ScreenPointOf(position)));
    const double now = Engine::Current().Time();
    const Vector2 size = FLOATING_TEXT_SIZE * Canvas::ScreenScale();
    // Those still shown, whose pooled objects have therefore not been handed to others.
    std::erase_if(floatingTexts, [&](const FloatingText& text) { return now >= text.end; });
    for (FloatingText& text : floatingTexts) {
        if (now - text.time >= JOIN_WINDOW) continue;
        const Vector2 apart = glm::abs(point - text.point);
        if (apart.x >= size.x || apart.y >= size.y) continue;
        text.amount = SaturatingAdd(text.amount, amount);
        text.text->SetText(ShortAmount(text.amount));
        return;
    }
    Entity& entity = SpawnEffect(Resources().moneyGetUIEffectTemplate, *allCanvases->UIEffectsParent);
    const auto& effect = *entity.GetComponent<UITextEffectComponent>();
    effect.text->SetText(ShortAmount(amount));
    Transform& root = effect.rectTransform->GetTransform();
    root.SetPosition(Vector3(point, 0));
    gameEvent->onSpawnedEntity(entity);
    LiftClearOf(point);
    const LifeTimeComponent* life = entity.GetComponent<LifeTimeComponent>();
    floatingTexts.push_back({point, now, effect.text, amount, &root, now + (life ? life->lifetime : JOIN_WINDOW)});
}

// A ship pays high on the screen, and its amount would rise into the buttons at the side.
Vector2 MoneyGetEffectManager::UnderTheButtons(Vector2 point) const {
    const Vector2 half = FLOATING_TEXT_ROOM * Canvas::ScreenScale() / 2.f;
    const float reach = FLOATING_TEXT_REACH * Canvas::ScreenScale();
    std::vector<Rect> boxes;
    for (const AButton* button : mainGameCanvasItems->controllableButtons) {
        const SceneObject& object = button->Object();
        const Widget* widget = object.Get<Widget>();
        if (!widget || !object.IsActive()) continue;
        const Rect local = widget->LocalRect();
        const Vector2 corner(object.transform.TransformPoint(Vector3(local.min, 0)));
        const Vector2 across(object.transform.TransformPoint(Vector3(local.max, 0)));
        if (point.x + half.x > std::min(corner.x, across.x) && point.x - half.x < std::max(corner.x, across.x))
            boxes.push_back({glm::min(corner, across), glm::max(corner, across)});
    }
    // From the top down, as one that is lowered may come under the next.
    std::ranges::sort(boxes, std::greater(), [](const Rect& box) { return box.min.y; });
    for (const Rect& box : boxes) {
        if (box.min.y >= point.y && box.min.y < point.y + reach) point.y = box.min.y - reach;
    }
    return point;
}

void MoneyGetEffectManager::LiftClearOf(Vector2 point) {
    const Vector2 room = FLOATING_TEXT_ROOM * Canvas::ScreenScale();
    std::vector<std::pair<float, FloatingText*>> column;
    for (FloatingText& text : floatingTexts) {
        if (std::abs(text.point.x - point.x) < room.x)
            column.emplace_back(text.text->GetTransform().Position().y, &text);
    }
    std::ranges::sort(column, std::less(), [](const auto& entry) { return entry.first; });
    float floor = point.y;
    for (auto& [height, text] : column) {
        if (height <= floor - room.y) continue;
        const float lift = std::max(floor + room.y - height, 0.f);
        floor = height + lift;
        if (lift > 0) text->root->SetPosition(text->root->Position() + UP * lift);
    }
}

void MoneyGetEffectManager::OnFireRocket(RocketStationComponent& station, RocketComponent& rocket) {
    const int amount = rocket.rocketType->getMoneyAmount;
    gameEvent->onMoneyUIChangeFix(true);
    // The counter has just followed the payment, and would fall back when the count begins.
    ShowBalanceWithout(amount);
    const std::optional<Vector3> place = station.rocketSetPosition
                                             ? std::optional(station.rocketSetPosition->Position() + BONUS_BEFORE_PAD)
                                             : std::nullopt;
    StartTween(CountUpBonus(amount, place));
}

void MoneyGetEffectManager::ShowBalanceWithout(int uncounted) {
    // The player may already have spent what is still being counted.
    const int counted = std::max(gameStat->money - uncounted, 0);
    mainGameCanvasItems->coinText->SetText(UISystem::DOLLAR_STRING + ShortAmount(counted));
}

Routine MoneyGetEffectManager::CountUpBonus(int amount, std::optional<Vector3> place) {
    co_await TweenSystem::WaitTime(Resources().flightPrepareTime - BONUS_ENTRANCE);

    Entity& entity = SpawnEffect(Resources().bonusGetMoneyUIEffectTemplate, *mainGameCanvasItems->coinUIsParent);
    const auto& bonus = *entity.GetComponent<BonusMoneyTextEffectComponent>();
    entity.transform.SetLocalScale({});
    const Vector2 point = place ? Vector2(ScreenPointOf(*place)) : Vector2(-1);
    if (point == glm::clamp(point, Vector2(), Engine::Current().ScreenSize())) {
        bonus.rectTransform->GetTransform().SetPosition(Vector3(point, 0));
    } else {
        bonus.rectTransform->SetAnchoredPosition(BONUS_POSITION);
    }
    bonus.text->SetText(BonusText(amount));
    bonus.animator->Play("Activate");
    co_await TweenSystem::WaitTime(BONUS_ENTRANCE);

    co_await TweenSystem::Tween(BONUS_COUNT, [&](float progress) {
        const int remaining = SaturateToInt((1.0 - progress) * amount);
        bonus.text->SetText(BonusText(remaining));
        ShowBalanceWithout(remaining);
    });

    gameEvent->onMoneyUIChangeFix(false);
    gameEvent->onChangeCurrentMoney(amount);
    bonus.animator->Play("Disable");
    co_await TweenSystem::WaitTime(BONUS_EXIT);
    gameEvent->onRemovedEntity(entity);
}

}  // namespace stickworks
