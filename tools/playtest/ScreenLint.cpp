#include "playtest/ScreenLint.h"

#include <map>
#include <set>

#include "boot/Run.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "playtest/GameView.h"
#include "playtest/Sight.h"

namespace stickworks {
namespace {

/// Fainter than this, a graphic is fading in or out and is passed over.
constexpr float FAINT = 0.1f;
/// Of the screen's area, that a sheet which dims and blocks it covers.
constexpr float WINDOW_SHARE = 0.9f;
/// A sheet as opaque as this is a curtain, which hides what is under it, rather than a window's dimmer.
constexpr float CURTAIN_ALPHA = 0.99f;
/// A cover fainter than this greys out what is under it, which stays readable.
constexpr float VEIL_ALPHA = 0.7f;
/// A picture that fills this share of the screen is a backdrop, for texts to stand on.
constexpr float BACKDROP_SHARE = 0.25f;
/// A line of text is an em high and the letters fill less of it: this much of an em is left off above and below, and
/// a little at the ends. What overlaps by less is a near miss that a player does not see.
constexpr float TEXT_TRIM_Y = 0.16f;
constexpr float TEXT_TRIM_X = 0.05f;
/// A picture scaled whole has a margin of nothing around its shape; this share of it is left off on each side.
constexpr float ICON_TRIM = 0.12f;
/// Overlaps smaller than this many pixels either way are not counted.
constexpr float LEAST_OVERLAP = 3;
/// A text that overlaps an icon by less than this share of its letters only touches the icon's corner, which is mostly
/// empty.
constexpr float ICON_OVERLAP_SHARE = 0.15f;
/// A button under another by less than this share of its area can still be pressed.
constexpr float COVERED_SHARE = 0.1f;
/// A button of the HUD over this share of itself of a plot is over it.
constexpr float OVER_PLOT_SHARE = 0.05f;
/// Texts and boxes are measured to within this share of the font's size.
constexpr float TEXT_SLACK = 0.06f;
constexpr const char* ELLIPSIS = "…";
/// A pointer that covers more than this share of a text or an icon hides it: a fingertip may touch what it points at.
constexpr float POINTER_HIDES_SHARE = 0.2f;
/// A pop that has faded below this is no longer read.
constexpr float READABLE_POP = 0.3f;

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    const Vector2 size = both.Size();
    return size.x >= LEAST_OVERLAP && size.y >= LEAST_OVERLAP ? std::optional(both) : std::nullopt;
}

float Area(const Rect& rect) {
    return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f);
}

Rect Shrunk(const Rect& rect, const Vector2& by) {
    return {rect.min + by, rect.max - by};
}

/// A graphic as it is drawn, in the order of drawing over all canvases.
struct Drawn {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    /// Its rectangle on the screen, cut to what clips it.
    Rect rect;
    /// What its letters or its picture cover, without their margins. Null for a plain rectangle or a stretched picture.
    std::optional<Rect> ink;
    const Button* button = nullptr;
    bool usable = false;
    float alpha = 1;

    const SceneObject& Object() const { return graphic->Object(); }
    const Text* AsText() const { return dynamic_cast<const Text*>(graphic); }
    const Image* AsImage() const { return dynamic_cast<const Image*>(graphic); }
    bool IsUnder(const Drawn& other) const { return Object().transform.IsUnder(other.Object().transform); }
    bool IsIcon() const {
        const Image* image = AsImage();
        return image && image->sprite && image->sprite->border == Vector4() && !image->texture && !image->material;
    }
};

/// Its name, and that of its parent, which tells apart the many "text"s and "icon"s.
std::string NameOf(const SceneObject& object) {
    const Transform* parent = object.transform.Parent();
    return parent ? fmt::format("{}/{}", parent->Object().name, object.name) : object.name;
}

std::string Quoted(const Text& text) {
    std::string said = text.GetText();
    std::ranges::replace(said, '\n', ' ');
    return fmt::format("\"{}\" ({})", said, NameOf(text.Object()));
}

std::vector<const Canvas*> CanvasesInDrawingOrder() {
    std::vector<const Canvas*> canvases;
    for (const auto& scene : Engine::Current().Scenes()) {
        scene->Live<Canvas>().ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    }
    // The world's canvases are drawn with the cameras, under every screen canvas.
    std::ranges::stable_sort(canvases, std::less(), [](const Canvas* canvas) {
        return canvas->space == Canvas::Space::World ? std::numeric_limits<int>::min() : canvas->order;
    });
    return canvases;
}

std::optional<Rect> InkOf(const Graphic& graphic, const Canvas& canvas, const Matrix4& toCanvas) {
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        const TextLayout& layout = text->Layout();
        const Vector2 trim = Vector2(TEXT_TRIM_X, TEXT_TRIM_Y) * layout.fontSize;
        return ScreenRectOf(canvas, toCanvas, Shrunk(layout.bounds, trim));
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->sprite || image->sprite->border != Vector4()) return std::nullopt;
    const Rect room = graphic.GetWidget().LocalRect();
    const Vector2 size = SpriteSize(*image->sprite);
    const Vector2 shown = size * std::min(room.Size().x / size.x, room.Size().y / size.y);
    const Rect picture{room.Center() - shown / 2.f, room.Center() + shown / 2.f};
    return ScreenRectOf(canvas, toCanvas, Shrunk(picture, shown * ICON_TRIM));
}

/// What of the world the player cannot see: a closed area, which its lock panel stands over, and what lies under the
/// ground, as the signs of a part of an area that is still coming up through it.
class HiddenWorld {
public:
    HiddenWorld() {
        const Run* run = LoadedRun();
        if (!run) return;
        for (const AreaInfo* area : run->gameStat.gameEnvironment->areaInfos) {
            if (area->lockInfo.locked) closedAreas.push_back(&area->Object().transform);
            for (const AreaLevelInfo& level : area->areaLevelInfos) {
                const Transform* part = level.areaParent;
                if (!part || !part->Parent()) continue;
                // A part stands on the ground at a local height of 0.
                Vector3 risen = part->LocalPosition();
                risen.y = 0;
                parts.push_back({part, part->Parent()->TransformPoint(risen).y, part->LocalPosition().y < RISEN});
            }
        }
    }

    /// Whether the middle of a graphic on a canvas in the world is out of the player's sight.
    bool Hides(const Graphic& graphic) const {
        const Transform& at = graphic.Object().transform;
        const auto under = [&](const Transform* root) { return at.IsUnder(*root); };
        if (std::ranges::any_of(closedAreas, under)) return true;
        const Widget& widget = graphic.GetWidget();
        const float height = widget.GetTransform().TransformPoint(Vector3(widget.LocalRect().Center(), 0)).y;
        return std::ranges::any_of(parts, [&](const Part& part) { return under(part.root) && height < part.ground; });
    }

    /// Whether a plate is out of the player's sight: in a closed area, or on a part still on its way up.
    bool HidesPlate(const SceneObject& plate) const {
        const auto under = [&](const Transform* root) { return plate.transform.IsUnder(*root); };
        return std::ranges::any_of(closedAreas, under) ||
               std::ranges::any_of(parts, [&](const Part& part) { return part.rising && under(part.root); });
    }

private:
    struct Part {
        const Transform* root = nullptr;
        /// The height of the ground that it stands on once it has risen.
        float ground = 0;
        bool rising = false;
    };
    /// A part rises from below the ground, and stands at a local height of 0 when it is there.
    static constexpr float RISEN = -0.01f;
    std::vector<const Transform*> closedAreas;
    std::vector<Part> parts;
};

std::vector<Drawn> DrawnGraphics() {
    const HiddenWorld hidden;
    std::vector<Drawn> drawn;
    for (const Canvas* canvas : CanvasesInDrawingOrder()) {
        for (const PlacedGraphic& placed : canvas->DrawnGraphics()) {
            if (placed.color.a < FAINT) continue;
            if (canvas->space == Canvas::Space::World && hidden.Hides(*placed.graphic)) continue;
            if (const auto* text = dynamic_cast<const Text*>(placed.graphic); text && text->GetText().empty()) continue;
            std::optional<Rect> rect = ScreenRectOf(*canvas, placed.toCanvas, placed.graphic->GetWidget().LocalRect());
            if (rect && placed.clip) {
                const std::optional<Rect> clip = ScreenRectOf(*canvas, Matrix4(1), *placed.clip);
                rect = clip ? Overlap(*rect, *clip) : std::nullopt;
            }
            if (!rect) continue;
            const Button* button = placed.graphic->Object().GetInParents<Button>();
            const bool usable =
                button && button->IsLive() && button->interactable && !placed.graphic->Object().GetScene().paused;
            drawn.push_back({placed.graphic, canvas, *rect, InkOf(*placed.graphic, *canvas, placed.toCanvas), button,
                             usable, placed.color.a});
        }
    }
    return drawn;
}

float ScreenShare(const Rect& rect) {
    const Vector2 screen = Engine::Current().ScreenSize();
    const Rect onScreen{glm::max(rect.min, Vector2(0)), glm::min(rect.max, screen)};
    return Area(onScreen) / (screen.x * screen.y);
}

/// A sheet over the whole screen that takes its touches: a window's dimmer, or a curtain.
bool IsSheet(const Drawn& item) {
    return item.graphic->takesTouches && item.AsImage() && item.canvas->space == Canvas::Space::Screen &&
           ScreenShare(item.rect) >= WINDOW_SHARE;
}

bool IsBackdrop(const Drawn& item) {
    return item.IsIcon() && item.ink && ScreenShare(*item.ink) >= BACKDROP_SHARE;
}

/// The root of the pop that a graphic belongs to: an amount that rises where something pays, or flies to its counter.
const SceneObject* PopOf(const SceneObject& object) {
    for (const Transform* at = &object.transform; at; at = at->Parent()) {
        const SceneObject& root = at->Object();
        if (ComponentOf<UITextEffectComponent>(root) || ComponentOf<BonusMoneyTextEffectComponent>(root) ||
            ComponentOf<ScrewGetEffectComponent>(root) || ComponentOf<GetDiamondEffectComponent>(root))
            return &root;
    }
    return nullptr;
}

/// The root of the tutorial's pointer that a graphic belongs to, the hands and the arrow, or none.
const SceneObject* PointerOf(const SceneObject& object) {
    for (const Transform* at = &object.transform; at && at->Parent(); at = at->Parent()) {
        if (at->Parent()->Object().name == "tutorialUI") return &at->Object();
    }
    return nullptr;
}

class Inspection {
public:
    explicit Inspection(std::vector<Drawn> drawn) : drawn(std::move(drawn)) {}

    std::vector<std::string> Run() && {
        const std::size_t front = CheckWindows();
        for (std::size_t i = front; i < drawn.size(); ++i) {
            if (const Text* text = drawn[i].AsText()) CheckFit(drawn[i], *text);
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                CheckPair(i, j);
                CheckCover(drawn[i], drawn[j]);
            }
        }
        if (windows.empty()) CheckHudOverWorld();
        if (windows.empty()) CheckPointers();
        if (windows.empty()) CheckPops();
        return std::move(problems);
    }

private:
    /// Answers where the front sheet begins, or 0 without one: what lies under it is dimmed or hidden, and cannot be
    /// touched.
    std::size_t CheckWindows() {
        std::size_t front = 0;
        std::vector<const SceneObject*> sheets;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!IsSheet(drawn[i])) continue;
            front = i;
            const SceneObject& sheet = drawn[i].Object();
            if (drawn[i].alpha >= CURTAIN_ALPHA) windows.clear(), sheets.clear();
            // A dialog that a window holds, as the ranking holds its name editor, stands for it while it is open.
            if (!sheets.empty() && sheet.transform.IsUnder(sheets.back()->transform))
                windows.pop_back(), sheets.pop_back();
            windows.push_back(NameOf(sheet));
            sheets.push_back(&sheet);
        }
        if (windows.size() > 1) problems.push_back(fmt::format("windows open at once: {}", fmt::join(windows, ", ")));

        std::set<const Button*> closers;
        for (const Drawn& item : drawn) {
            std::string name = item.button ? item.button->Object().name : "";
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            if (item.usable && name.find("close") != std::string::npos) closers.insert(item.button);
        }
        if (closers.size() > 1 && windows.size() < 2) {
            std::vector<std::string> names;
            for (const Button* closer : closers) names.push_back(NameOf(closer->Object()));
            problems.push_back(fmt::format("close buttons at once: {}", fmt::join(names, ", ")));
        }
        return front;
    }

    void CheckFit(const Drawn& item, const Text& text) {
        const TextLayout& layout = text.Layout();
        const bool cut = std::ranges::any_of(layout.letters, [](const auto& letter) { return letter.code == U'…'; });
        if (cut && text.GetText().find(ELLIPSIS) == std::string::npos) {
            problems.push_back(fmt::format("{} is cut", Quoted(text)));
            return;
        }
        const Rect box = text.GetWidget().LocalRect();
        const float slack = std::max(TEXT_SLACK * layout.fontSize, 1.f);
        for (int axis = 0; axis < 2; ++axis) {
            const bool limited = box.Size()[axis] > 0;
            if (limited &&
                (layout.bounds.min[axis] < box.min[axis] - slack || layout.bounds.max[axis] > box.max[axis] + slack)) {
                problems.push_back(fmt::format("{} runs over its box", Quoted(text)));
                return;
            }
        }
        const Vector2 screen = Engine::Current().ScreenSize();
        if (item.ink &&
            (item.ink->min.x < 0 || item.ink->min.y < 0 || item.ink->max.x > screen.x || item.ink->max.y > screen.y)) {
            problems.push_back(fmt::format("{} runs off the screen", Quoted(text)));
            return;
        }
        if (box.Size().x <= 0 || box.Size().y <= 0) CheckGround(item, text, box.Size().x <= 0);
    }

    /// A text whose box sets no limit may still run past the ends of the picture that it stands on.
    void CheckGround(const Drawn& item, const Text& text, bool acrossOnly) {
        for (const Transform* parent = item.Object().transform.Parent(); parent; parent = parent->Parent()) {
            const Image* ground = parent->Object().Get<Image>();
            if (!ground || !ground->IsLive() || ground->color.a < FAINT) continue;
            const auto found = std::ranges::find(drawn, ground, &Drawn::graphic);
            if (found == drawn.end() || IsSheet(*found) || IsBackdrop(*found) || !item.ink) return;
            const Rect inside = Shrunk(found->rect, Vector2(-LEAST_OVERLAP));
            const int axis = acrossOnly ? 0 : 1;
            if (item.ink->min[axis] < inside.min[axis] || item.ink->max[axis] > inside.max[axis]) {
                problems.push_back(fmt::format("{} runs over {}", Quoted(text), NameOf(found->Object())));
            }
            return;
        }
    }

    /// Texts over texts, icons under texts, and anything that is drawn over a text.
    void CheckPair(std::size_t backIndex, std::size_t topIndex) {
        const Drawn& back = drawn[backIndex];
        const Drawn& top = drawn[topIndex];
        const Text* backText = back.AsText();
        const Text* topText = top.AsText();
        if (!backText && !topText) return;
        // Pops and the tutorial's pointers are looked at on their own.
        if (PopOf(back.Object()) || PopOf(top.Object()) || PointerOf(top.Object())) return;
        if (!back.ink || !top.ink) {
            // Under a plain or stretched picture a text is on its ground; over it, a pale veil greys it out, a dark one
            // leaves a ghost of it, and an opaque one cuts it where it does not hide it whole.
            if (!backText || !top.AsImage() || top.IsUnder(back) || top.alpha < VEIL_ALPHA) return;
            const auto both = Overlap(*back.ink, top.rect);
            if (both && (top.alpha < CURTAIN_ALPHA || Area(*both) < Area(*back.ink))) {
                Report(*backText, fmt::format("{} shows through {}", Quoted(*backText), NameOf(top.Object())));
            }
            return;
        }
        const std::optional<Rect> both = Overlap(*back.ink, *top.ink);
        if (!both || IsBackdrop(back)) return;
        if (!(backText && topText) && Area(*both) < ICON_OVERLAP_SHARE * Area(*(backText ? back.ink : top.ink))) return;
        if (backText && topText) {
            if (backText->GetText() == topText->GetText() && Area(*both) > 0.8f * Area(*back.ink)) return;
            Report(*backText, fmt::format("{} overlaps {}", Quoted(*backText), Quoted(*topText)));
        } else if (topText) {
            // Also where the text hangs from the icon: an amount does not belong on the picture of what it counts.
            if (HasGroundBetween(backIndex, topIndex)) return;
            Report(*topText, fmt::format("{} is over the icon {}", Quoted(*topText), NameOf(back.Object())));
        } else {
            Report(*backText, fmt::format("{} is under the icon {}", Quoted(*backText), NameOf(top.Object())));
        }
    }

    /// Whether the text stands on a ground of its own that is drawn over the icon, as a price on a pill does.
    bool HasGroundBetween(std::size_t iconIndex, std::size_t textIndex) const {
        for (std::size_t i = iconIndex + 1; i < textIndex; ++i) {
            const Drawn& ground = drawn[i];
            if (ground.AsImage() && !ground.ink && ground.alpha >= VEIL_ALPHA && drawn[textIndex].IsUnder(ground) &&
                drawn[textIndex].ink && Overlap(*drawn[textIndex].ink, ground.rect))
                return true;
        }
        return false;
    }

    /// One problem a text: what covers it first is enough to find it.
    void Report(const Text& text, std::string problem) {
        if (reportedTexts.insert(&text).second) problems.push_back(std::move(problem));
    }

    /// A usable button with something that takes touches over it.
    void CheckCover(const Drawn& back, const Drawn& top) {
        if (!back.usable || back.graphic != FaceOf(*back.button) || !top.graphic->takesTouches) return;
        const SceneObject& pressed = back.button->Object();
        const SceneObject& covering = top.button ? top.button->Object() : top.Object();
        if (covering.transform.IsUnder(pressed.transform) || pressed.transform.IsUnder(covering.transform)) return;
        if (IsLockCover(pressed, covering)) return;
        const std::optional<Rect> both = Overlap(back.rect, top.rect);
        if (!both || Area(*both) < COVERED_SHARE * Area(back.rect)) return;
        if (covered.insert({&pressed, &covering}).second) {
            problems.push_back(fmt::format("{} is covered by {}", NameOf(pressed), NameOf(covering)));
        }
    }

    /// The padlock that a slot lays over its own button, to say that it cannot be used here, is meant to cover it.
    static bool IsLockCover(const SceneObject& pressed, const SceneObject& covering) {
        const Transform* slot = pressed.transform.Parent();
        return covering.name == "lockedImage" && slot && covering.transform.Parent() == slot;
    }

    static const Graphic* FaceOf(const Button& button) {
        return button.face ? button.face : button.Object().Get<Graphic>();
    }

    /// The HUD's buttons against the plates of the machines and the texts in the world.
    void CheckHudOverWorld() {
        std::vector<std::pair<std::string, Rect>> plots;
        for (const SceneObject* plot : Plots()) {
            const Renderer* plate = plot->Get<Renderer>();
            if (const auto rect = ScreenRectOf(*plot, plate->WorldBounds())) plots.emplace_back(plot->name, *rect);
        }
        std::set<std::pair<const SceneObject*, std::string>> seen;
        for (const Drawn& item : drawn) {
            if (!item.usable || item.canvas->space != Canvas::Space::Screen || item.graphic != FaceOf(*item.button))
                continue;
            const SceneObject& button = item.button->Object();
            for (const auto& [name, rect] : plots) {
                const auto both = Overlap(item.rect, rect);
                if (both && Area(*both) >= OVER_PLOT_SHARE * Area(item.rect) && seen.insert({&button, name}).second)
                    problems.push_back(fmt::format("{} is over the plot {}", NameOf(button), name));
            }
            for (const Drawn& price : drawn) {
                const Text* text = price.AsText();
                if (!text || price.canvas->space != Canvas::Space::World || !price.ink) continue;
                if (Overlap(item.rect, *price.ink) && seen.insert({&button, text->GetText()}).second)
                    problems.push_back(fmt::format("{} is over {}", NameOf(button), Quoted(*text)));
            }
        }
    }

    /// The tutorial's hands and arrow against the texts and icons that they would hide: the button, its caption and
    /// price, the price on a plot.
    void CheckPointers() {
        std::set<std::pair<const SceneObject*, const Graphic*>> seen;
        for (const Drawn& pointer : drawn) {
            const SceneObject* root = PointerOf(pointer.Object());
            if (!root || !pointer.IsIcon() || !pointer.ink) continue;
            for (const Drawn& hidden : drawn) {
                if (!hidden.ink || PointerOf(hidden.Object()) || IsBackdrop(hidden)) continue;
                const Text* text = hidden.AsText();
                if (!text && !hidden.IsIcon()) continue;
                const auto both = Overlap(*pointer.ink, *hidden.ink);
                if (!both || Area(*both) < POINTER_HIDES_SHARE * Area(*hidden.ink)) continue;
                if (!seen.insert({root, hidden.graphic}).second) continue;
                problems.push_back(fmt::format("the tutorial's {} hides {}", root->name,
                                               text ? Quoted(*text) : "the icon " + NameOf(hidden.Object())));
            }
        }
    }

    /// Amounts that rise where something pays, against each other and the texts that they pass: while a player can
    /// still read one, it hides what it is over.
    void CheckPops() {
        struct Pop {
            const SceneObject* root = nullptr;
            std::string said;
            Rect ink;
            /// Screws and diamonds fly in a line to their counter, across whatever of the HUD lies between.
            bool flying = false;
        };
        std::vector<Pop> pops;
        for (const Drawn& item : drawn) {
            const SceneObject* root = PopOf(item.Object());
            if (!root || !item.ink || item.alpha < READABLE_POP) continue;
            auto pop = std::ranges::find(pops, root, &Pop::root);
            if (pop == pops.end()) {
                const bool flying =
                    ComponentOf<ScrewGetEffectComponent>(*root) || ComponentOf<GetDiamondEffectComponent>(*root);
                pops.push_back({root, "", *item.ink, flying});
                pop = pops.end() - 1;
            }
            pop->ink = {glm::min(pop->ink.min, item.ink->min), glm::max(pop->ink.max, item.ink->max)};
            if (const Text* text = item.AsText()) pop->said = text->GetText();
        }
        for (std::size_t i = 0; i < pops.size(); ++i) {
            for (std::size_t j = i + 1; j < pops.size(); ++j) {
                if (Overlap(pops[i].ink, pops[j].ink))
                    problems.push_back(
                        fmt::format("the pop \"{}\" is over the pop \"{}\"", pops[j].said, pops[i].said));
            }
            for (const Drawn& item : drawn) {
                const Text* text = item.AsText();
                if (!text || !item.ink || PopOf(item.Object())) continue;
                if (pops[i].flying && item.canvas->space == Canvas::Space::Screen) continue;
                if (Overlap(pops[i].ink, *item.ink))
                    problems.push_back(fmt::format("the pop \"{}\" is over {}", pops[i].said, Quoted(*text)));
            }
        }
    }

    /// The plates that machines stand on, as far as they are drawn and seen: not those of a part of an area that is
    /// still under the ground, nor those of a closed area, which its lock panel stands over on purpose.
    static std::vector<const SceneObject*> Plots() {
        constexpr std::string_view PLOT_ENDING = "_Plot";
        const HiddenWorld hidden;
        std::vector<const SceneObject*> plots;
        for (const auto& object : Engine::Current().MainScene().Objects()) {
            const Renderer* plate = object->Get<Renderer>();
            if (!object->IsActive() || !object->name.ends_with(PLOT_ENDING) || !plate || !plate->IsLive()) continue;
            if (!hidden.HidesPlate(*object)) plots.push_back(object.get());
        }
        return plots;
    }

    std::vector<Drawn> drawn;
    std::vector<std::string> windows;
    std::set<std::pair<const SceneObject*, const SceneObject*>> covered;
    std::set<const Text*> reportedTexts;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> ScreenProblems() {
    return Inspection(DrawnGraphics()).Run();
}

}  // namespace stickworks
