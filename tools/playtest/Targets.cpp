/*
 * Finds the objects or the screen point that a target text means. Pixel pairs are taken as they
 * are, while other targets become a list of candidate objects, each of which is placed on the
 * screen and tested for whether a touch there would land on it. Nothing is cached, so each call
 * answers for the scenes as they are now.
 */
#include "playtest/Targets.h"

#include "engine/Engine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/HitTest.h"
#include "game/components/HumanComponents.h"
#include "playtest/CommandError.h"
#include "playtest/GameView.h"
#include "playtest/Numbers.h"
#include "playtest/Sight.h"

namespace stickworks {
namespace {

// Works from the last name upwards. Ancestors needn't be direct parents: "shop/close" also matches
// a "close" in a "panel" in "shop". Each ancestor is tried, so a name that repeats higher up still
// matches.
bool Matches(const Transform& transform, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return transform.Object().name == path;
    if (transform.Object().name != path.substr(slash + 1)) return false;
    for (const Transform* ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

// Where no graphic lies at the point, an object without a widget of its own counts as reached.
bool IsReachedAt(const SceneObject& object, const Vector2& point) {
    const Graphic* front = GraphicAt(point);
    return front ? front->GetTransform().IsUnder(object.transform) : !object.Get<Widget>();
}

std::vector<SceneObject*> Candidates(std::string_view target) {
    constexpr std::string_view HUMAN_PREFIX = "human:";
    if (!target.starts_with(HUMAN_PREFIX)) return FindActiveObjects(target);
    const auto index = ParseNumber<std::size_t>(target.substr(HUMAN_PREFIX.size()));
    const std::vector<WorkerComponent*> humans = Humans();
    // Indices start at 0, so with three humans "human:3" has no candidates, just like a text that
    // is no number.
    if (!index || *index >= humans.size()) return {};
    return {&humans[*index]->owner->sceneObject};
}

std::optional<Vector2> LocateNamed(const std::string& path) {
    std::optional<Vector2> covered;
    for (SceneObject* object : Candidates(path)) {
        const std::optional<Vector2> point = ScreenPointOf(*object);
        if (point && IsReachedAt(*object, *point)) return point;
        // Remembers the first point on the screen, for when no candidate can be reached.
        if (!covered) covered = point;
    }
    return covered;
}

}  // namespace

std::vector<SceneObject*> FindActiveObjects(std::string_view path) {
    std::vector<SceneObject*> found;
    for (const auto& scene : Engine::Current().Scenes()) {
        for (const auto& object : scene->Objects()) {
            if (object->IsActive() && Matches(object->transform, path)) found.push_back(object.get());
        }
    }
    return found;
}

std::optional<Vector2> TryLocate(const std::string& target) {
    // Pixels aren't checked against the screen's size.
    if (const std::optional<Vector2> pixels = ParsePair(target, ',')) return pixels;
    return LocateNamed(target);
}

bool IsReachable(const std::string& target) {
    for (SceneObject* object : Candidates(target)) {
        const std::optional<Vector2> point = ScreenPointOf(*object);
        if (point && IsReachedAt(*object, *point)) return true;
    }
    return false;
}

Vector2 Locate(const std::string& target) {
    if (const std::optional<Vector2> point = TryLocate(target)) return *point;
    // The candidates are looked up again only to tell the two causes apart.
    throw CommandError("\"{}\" is {}.", target, Candidates(target).empty() ? "not active" : "off the screen");
}

}  // namespace stickworks
