#include "playtest/BubbleLint.h"

#include <set>

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "playtest/Sight.h"

namespace stickworks {
namespace {

/// Fainter than this, a graphic is fading in or out.
constexpr float BUBBLE_FADING = 0.1f;
/// Of the screen's area, that a window's dimmer covers.
constexpr float BUBBLE_DIMMER_SHARE = 0.9f;
/// The pill's rounded ends and its shadow are left off, and so are overlaps of fewer pixels either way.
constexpr float BUBBLE_TRIM = 4;
/// The HUD's effects fly past: a coin that rises over a bubble has gone a moment later.
constexpr std::string_view HUD_EFFECTS = "UIEffectsParent";
constexpr std::string_view BUBBLE = "workersWanted";
/// A line of text is an em high and its letters fill less of it.
constexpr float BUBBLE_LETTERS_TRIM = 0.16f;
/// A picture of the world as large as this share of the screen is ground or sky, for things to stand on.
constexpr float WORLD_BACKDROP_SHARE = 0.25f;

struct SeenGraphic {
    const Graphic* graphic;
    Rect rect;
};

std::string ShortPath(const SceneObject& object) {
    const Transform* parent = object.transform.Parent();
    return parent ? fmt::format("{}/{}", parent->Object().name, object.name) : object.name;
}

bool IsUnderNamed(const SceneObject& object, std::string_view name) {
    for (const Transform* at = &object.transform; at; at = at->Parent()) {
        if (at->Object().name == name) return true;
    }
    return false;
}

/// The machine or belt that a bubble's canvas stands for: the part that carries it.
const SceneObject* BubbleOwner(const Canvas& canvas) {
    const Transform* bubble = canvas.Object().transform.Parent();
    if (!bubble || bubble->Object().name != BUBBLE || !bubble->Parent()) return nullptr;
    const SceneObject* owner = &bubble->Parent()->Object();
    // A belt's bubble stands on a point of its own over the belt.
    if (owner->name.ends_with("At") && owner->transform.Parent()) owner = &owner->transform.Parent()->Object();
    return owner;
}

/// The button or notice that a graphic of the HUD belongs to, rather than the picture on it.
std::string HudNameOf(const SceneObject& graphic) {
    if (const Button* button = graphic.GetInParents<Button>()) return ShortPath(button->Object());
    for (const Transform* at = &graphic.transform; at->Parent(); at = at->Parent()) {
        if (at->Parent()->Object().name == "windows") return at->Object().name;
    }
    return ShortPath(graphic);
}

/// A machine's bubble stands on its plate, which is named after it.
std::string MachineName(const SceneObject& owner) {
    constexpr std::string_view PLATE = "_Plot";
    const std::string_view name = owner.name;
    return std::string(name.ends_with(PLATE) ? name.substr(0, name.size() - PLATE.size()) : name);
}

float SharedArea(const Rect& a, const Rect& b) {
    const Vector2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

/// What a graphic covers: a text its letters, a picture its rectangle.
std::optional<Rect> CoveredRect(const Canvas& canvas, const PlacedGraphic& placed) {
    Rect local = placed.graphic->GetWidget().LocalRect();
    if (const auto* text = dynamic_cast<const Text*>(placed.graphic)) {
        if (text->GetText().empty()) return std::nullopt;
        const float trim = BUBBLE_LETTERS_TRIM * text->Layout().fontSize;
        local = {text->Layout().bounds.min + trim, text->Layout().bounds.max - trim};
    }
    return ScreenRectOf(canvas, placed.toCanvas, local);
}

}  // namespace

std::vector<std::string> WorkersWantedProblems() {
    std::vector<std::pair<const SceneObject*, Rect>> bubbles;
    std::vector<SeenGraphic> world;
    std::vector<SeenGraphic> screen;
    const Vector2 screenSize = Engine::Current().ScreenSize();
    for (const auto& scene : Engine::Current().Scenes()) {
        scene->Live<Canvas>().ForEach([&](const Canvas& canvas) {
            const SceneObject* owner = canvas.space == Canvas::Space::World ? BubbleOwner(canvas) : nullptr;
            for (const PlacedGraphic& placed : canvas.DrawnGraphics()) {
                if (placed.color.a < BUBBLE_FADING || IsUnderNamed(placed.graphic->Object(), HUD_EFFECTS)) continue;
                const std::optional<Rect> rect = CoveredRect(canvas, placed);
                if (!rect) continue;
                if (owner && placed.graphic->Object().name == "pill") {
                    bubbles.emplace_back(owner, Rect{rect->min + BUBBLE_TRIM, rect->max - BUBBLE_TRIM});
                } else if (!owner) {
                    (canvas.space == Canvas::Space::World ? world : screen).push_back({placed.graphic, *rect});
                }
            }
        });
    }
    const auto isDimmer = [&](const SeenGraphic& seen) {
        return seen.graphic->takesTouches &&
               SharedArea(seen.rect, {{0, 0}, screenSize}) >= BUBBLE_DIMMER_SHARE * screenSize.x * screenSize.y;
    };
    if (std::ranges::any_of(screen, isDimmer)) return {};

    const float screenArea = screenSize.x * screenSize.y;
    std::erase_if(world, [&](const SeenGraphic& seen) {
        return SharedArea(seen.rect, {{0, 0}, screenSize}) >= WORLD_BACKDROP_SHARE * screenArea;
    });

    std::vector<std::string> problems;
    std::set<std::pair<const SceneObject*, std::string>> told;
    const auto tell = [&](const SceneObject& owner, std::string what) {
        if (told.insert({&owner, what}).second)
            problems.push_back(fmt::format("the workers' bubble of {} is {}", MachineName(owner), what));
    };
    for (const auto& [owner, bubble] : bubbles) {
        for (const SeenGraphic& over : screen) {
            if (SharedArea(over.rect, bubble) == 0) continue;
            tell(*owner, "under " + HudNameOf(over.graphic->Object()));
        }
        for (const SeenGraphic& under : world) {
            if (SharedArea(under.rect, bubble) == 0) continue;
            if (const auto* text = dynamic_cast<const Text*>(under.graphic)) {
                tell(*owner, fmt::format("over \"{}\" ({})", text->GetText(), ShortPath(text->Object())));
            } else if (const auto* image = dynamic_cast<const Image*>(under.graphic); image && image->sprite) {
                tell(*owner, "over " + ShortPath(image->Object()));
            }
        }
        for (const auto& [other, rect] : bubbles) {
            if (other != owner && SharedArea(rect, bubble) > 0 && owner < other)
                tell(*owner, "over that of " + MachineName(*other));
        }
    }
    return problems;
}

}  // namespace stickworks
