#pragma once

#include <optional>
#include <vector>

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

class Text;
struct RocketComponent;
struct RocketStationComponent;

/// Shows money as it is earned: an amount that floats up from the spot, and a rocket's bonus that runs over into the
/// money counter.
class MoneyGetEffectManager : public AUISystemSubManager {
public:
    void SetupEvent() override;

private:
    void ShowFloatingMoney(int amount, Vector3 position);
    /// Where an amount paid at the point starts so that it rises clear of the HUD's buttons: lower, if need be.
    Vector2 UnderTheButtons(Vector2 point) const;
    /// Stacks those that a new amount at the point would stand on: each is lifted just clear of the one under it.
    void LiftClearOf(Vector2 point);
    /// The rules have already added the rocket's money to the balance.
    void OnFireRocket(RocketStationComponent& station, RocketComponent& rocket);
    void ShowBalanceWithout(int uncounted);
    /// `place` is the point of the world over which the bonus stands while it is in sight; none for a station without
    /// a pad.
    Routine CountUpBonus(int amount, std::optional<Vector3> place);

    /// A floating amount: where and when it started, its text and the sum that it shows, what moves it, and when
    /// it goes back to its pool.
    struct FloatingText {
        Vector2 point;
        double time = 0;
        Text* text = nullptr;
        int amount = 0;
        Transform* root = nullptr;
        double end = 0;
    };
    /// Those shown: the young ones are joined by later amounts from beside them, the others stacked over them.
    std::vector<FloatingText> floatingTexts;
};

}  // namespace stickworks
