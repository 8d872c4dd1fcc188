#pragma once

#include "framework/ecs/EntityManager.h"
#include "game/components/StationComponents.h"
#include "game/save/LargeMachineSaveData.h"
#include "game/state/GameEvent.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Base of a system whose stations keep a record in the save. It sets each station of the group up from its record when
/// a run starts. The record that a system is handed is always of the class that its CreateInitSaveData makes.
template <class StationGroup>
class ALargeMachineControllSystem : public AGameSystem, public ILargeMachineSaveDataController {
public:
    void SystemSetupBeforeStart() override {
        entityManager->Foreach<StationGroup>([this](StationGroup& group) { SetupLargeMachine(*group.data2); });
    }

protected:
    static void CountFire(LargeMachineComponent& largeMachine, const std::string& targetTypeName) {
        int& count = largeMachine.fireCounter[targetTypeName];
        count = SaturatingAdd(count, 1);
    }

    void Save(LargeMachineComponent& largeMachine) { gameEvent->saveDataControllEvent.onDataSave(*this, largeMachine); }

private:
    void SetupLargeMachine(LargeMachineComponent& largeMachine) {
        const ILargeMachineSaveData& record = gameEvent->saveDataControllEvent.onDataLoad(*this, largeMachine);
        LoadFromSaveData(largeMachine, record);
        SetupFromSaveData(largeMachine, record);
    }
};

}  // namespace stickworks
