/*
 * Builds a row of planets, one for each index from 0 to some way past the save's loop count, and
 * stands the figure on the one whose index equals that count. The order in the vector is the order
 * along the row.
 */
#include "game/world/StageMap.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "framework/util/Lists.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

constexpr float FIGURE_HEIGHT = 3;

}  // namespace

void StageMap::OnInit(const GameStat& gameStat, GameEvent& gameEvent) {
    const ResourcesData& resources = Resources();
    // The 1 makes room for the present planet. With a loopCount of 4, 3 to scroll to and 2 extra,
    // 10 planets are built and the present one is index 4.
    const int count = gameStat.loopCount + gameStat.scrollEnablePlanetNumbers + gameStat.extraPlanetNumbers + 1;
    for (int index = 0; index < count; ++index) {
        SceneObject& base = resources.planetBaseTemplate->Instantiate(GetTransform());
        base.transform.SetLocalPosition(FORWARD * (planetDistance * index));
        // The looks repeat in turn, so with 5 of them planet 7 wears look 2. The list must not be
        // empty.
        const PlanetData& look = *resources.planetDatas[index % resources.planetDatas.size()];
        look.planetGraphicTemplate->Instantiate(base.transform).transform.SetLocalScale(initScale);
        planets.emplace_back(base.Get<Planet>())->OnInit(gameStat, gameEvent, index);
    }
    const Vector3 here = planets[gameStat.loopCount]->GetTransform().Position();
    humanEffectAnimator->GetTransform().SetPose(here + UP * FIGURE_HEIGHT, LookRotation(-FORWARD));
}

void StageMap::OnSetHuman(bool isActive) {
    humanEffectAnimator->Object().SetActive(isActive);
    if (isActive) humanEffectAnimator->Play("Glad0");
}

int StageMap::GetPlanetIndex(const Planet& planet) const {
    return IndexOf(planets, &planet);
}

}  // namespace stickworks
