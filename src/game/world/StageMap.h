#pragma once

#include <vector>

#include "game/world/Planet.h"

namespace stickworks {

class Animator;

/// The planet map: the planets behind the player and some ahead, in a row along its forward axis. It is built anew for
/// every run, and is hidden until the player opens it.
class StageMap : public Attachment {
public:
    float planetDistance = 7.5f;
    /// Of each planet's graphic.
    Vector3 initScale = ONE * 1.5f;
    /// Of the figure that marks the present planet.
    Animator* humanEffectAnimator = nullptr;

    std::vector<Planet*> planets;

    /// Builds the planets, once the save has been loaded.
    void OnInit(const GameStat& gameStat, GameEvent& gameEvent);
    void OnSetHuman(bool isActive);
    /// -1 for one that is not on the map.
    int GetPlanetIndex(const Planet& planet) const;
};

}  // namespace stickworks
