#pragma once

#include <array>

#include "engine/scene/Script.h"

namespace stickworks {

class Slider;
class Text;

/// The game's own advertisement, over the whole screen: a stick-man in a wheel charges a battery while the seconds
/// count down. It only shows the time; whoever opened it takes it away.
class AdCard : public Script {
public:
    static AdCard& Open(bool rewarded, float seconds);

    AdCard(bool rewarded, float seconds) : rewarded(rewarded), seconds(seconds) {}

    bool HasRunOut() const { return elapsed >= seconds; }
    /// The player has pressed the close button.
    bool IsClosed() const { return closed; }

private:
    void OnAttach() override;
    void OnFrame(float deltaTime) override;
    void BuildPicture(SceneObject& card);
    void BuildCountdown(SceneObject& card);

    const bool rewarded;
    const float seconds;
    float elapsed = 0;
    bool closed = false;
    Transform* rays = nullptr;
    Transform* wheel = nullptr;
    std::array<SceneObject*, 2> strides{};
    Slider* charge = nullptr;
    Text* countdown = nullptr;
};

}  // namespace stickworks
