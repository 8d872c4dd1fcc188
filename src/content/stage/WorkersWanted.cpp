#include "content/stage/WorkersWanted.h"

#include "content/screens/Theme.h"
#include "content/stage/generators/Generators.h"
#include "engine/scene/Script.h"
#include "engine/widgets/Text.h"
#include "game/components/MachineComponents.h"

namespace stickworks {
namespace {

/// Shows its bubble only while workers are wanted, and keeps its text to the number.
class WantedBubble : public Script {
public:
    WantedBubble(std::function<int()> wanted, const Vector3& place, SceneObject& bubble, Text& count)
        : wanted(std::move(wanted)), place(place), bubble(bubble), count(count) {
        bubble.transform.SetLocalPosition(place);
    }

protected:
    void OnFrame(float deltaTime) override {
        const int now = std::max(wanted(), 0);
        if (now != shown) {
            shown = now;
            bubble.SetActive(now > 0);
            count.SetText(fmt::format("+{}", now));
        }
        if (now == 0) return;
        clock += deltaTime;
        bubble.transform.SetLocalPosition(place + UP * (BOB * std::sin(clock * BOB_SPEED)));
    }

private:
    static constexpr float BOB = 0.12f;
    static constexpr float BOB_SPEED = 3;

    std::function<int()> wanted;
    Vector3 place;
    SceneObject& bubble;
    Text& count;
    int shown = -1;
    float clock = 0;
};

}  // namespace

int WorkersShort(const PowerGeneratorComponent& generator) {
    const auto seated = std::ranges::count_if(generator.workers, [](const WorkerComponent* worker) { return worker; });
    return std::max(generator.minimumRequireHuman, 1) - static_cast<int>(seated);
}

void AddWorkersWanted(Part part, const Vector3& place, std::function<int()> wanted) {
    using namespace screens;
    const Part bubble = part.Child("workersWanted");
    const Node canvas = WorldCanvas(bubble.Object(), "canvas");
    // As tall as BUBBLE_HEIGHT, in hundredths of a unit.
    const Node pill = Pill(canvas, "pill", Palette::WHITE).Sized({130, 80});
    Icon(pill, "icon", "human.unknown").At(Align::LEFT, {8, 2}, {64, 64});
    Text& count = *Label(pill, "count", "", 40).At(Align::RIGHT, {-10, 0}, {56, 62}).Object().Get<Text>();
    part.Add<WantedBubble>(std::move(wanted), place, bubble.Object(), count);
}

}  // namespace stickworks
