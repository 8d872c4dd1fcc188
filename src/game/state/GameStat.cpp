/*
 * Answers questions about the running game from the fixed tables in Resources, the saved record
 * and the current camera. The methods here change no state themselves, but GetUpgradeStatus hands
 * out a pointer through which its caller can. IsVisible and RaycastFromScreen need currentCamera
 * to be set.
 */
#include "game/state/GameStat.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/state/Singleton.h"

namespace stickworks {

UpgradeStatus* GameStat::GetUpgradeStatus(const GeneratorType& generatorType) {
    // The key is the type's address, so a copy of a GeneratorType is not found. Callers must
    // expect null for one that has no entry.
    if (auto* element = machineUpgradeStatuses.GetElement(&generatorType)) return &element->value;
    Log::Warning("{}is not upgradable, but chosen.", generatorType.generatorName);
    return nullptr;
}

int GameStat::GetCurrentRequireScrew() const {
    return ClampedAt(Resources().requireScrewAmountList, Saved().loopData.loopCount);
}

bool GameStat::IsGetableDailyReward() const {
    const auto& taken = Saved().isGetDailyReward;
    // Looks only at days already reached: on day 3 of 7, at days 1 to 3. A day without an entry
    // counts as taken.
    for (int day = 1; day <= std::min(taken.Count(), Saved().serialLoginDays); ++day) {
        if (!taken.ValueOr(day, true)) return true;
    }
    return false;
}

const std::vector<std::string>& GameStat::EnemyNames() {
    return Resources().enemyNames;
}

bool GameStat::IsHumanMergeable(const WorkerComponent& worker) const {
    return IsHumanMergeable(*worker.owner->GetComponent<MergeAbleComponent>());
}

bool GameStat::IsHumanMergeable(const MergeAbleComponent& worker) const {
    // The limit is exclusive: at 5, a human of index 4 can still merge and one of index 5 cannot.
    return Resources().GetIndexOfStickManLevel(worker.type) < currentMaxHumanLevelMergeable;
}

bool GameStat::IsVisible(const Vector3& position) const {
    return Rect{{0, 0}, {1, 1}}.Contains(currentCamera->WorldToViewport(position));
}

int GameStat::CheckMaxHumanLevel(const MergeAbleComponentGroup& group) const {
    return Resources().GetIndexOfStickManLevel(group.data1->type);
}

RaycastHit GameStat::RaycastFromScreen(const Vector2& screenPoint, LayerMask layers) const {
    auto& physics = currentCamera->GetScene().Service<PhysicsWorld>();
    return physics.Raycast(currentCamera->ScreenToRay(screenPoint), maxCastDistance, layers);
}

}  // namespace stickworks
