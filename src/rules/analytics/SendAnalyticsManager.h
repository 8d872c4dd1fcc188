#pragma once

#include <string>

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

class AreaInfo;
struct GeneratorType;
struct UpgradeStatus;

/// Reports the milestones of the first loops: to the analytics service with the play time at which each was reached,
/// and the greatest of them to the attribution service as well.
class SendAnalyticsManager : public ASystemSubManager {
public:
    void SetupEvent() override;
    void OtherSetup() override;

private:
    /// Which levels of an upgrade are milestones.
    struct Milestones {
        int threshold;
        int interval;
    };

    void SendAnalytics_HumanLevel() const;
    void SendAnalytics_BatteryIncomeUpgrade() const;
    void SendAnalytics_MachineUpgrade(const UpgradeStatus& status, const GeneratorType& generatorType) const;
    void OnGeneratorUnlock(const ObjectLockComponent& lock) const;
    void OnAreaMoveButtonUnlock(const AreaInfo& area) const;
    void OnShipStarted(Entity& station, Entity& ship) const;
    void OnFireRocket(const RocketStationComponent& station, const RocketComponent& rocket) const;
    void SendAnalytics_Attribution(const AreaInfo& area) const;
    void SendAnalytics_Attribution() const;

    void SendUpgrade(const std::string& upgradeName, int level, Milestones milestones) const;
    void SendLargeMachineFire(Entity& station, const std::string& typeName, int threshold) const;
    /// Under the name of the loop.
    void SendDesignEvent(const std::string& name) const;
    void SendAttributionEvent(const std::string& name) const;
};

}  // namespace stickworks
