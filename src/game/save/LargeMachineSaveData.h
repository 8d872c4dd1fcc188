#pragma once

#include <memory>
#include <string>

#include "framework/util/SeriarizableDictionary.h"

namespace stickworks {

struct LargeMachineComponent;

/// The saved state of a station. It is stored with its class.
struct ILargeMachineSaveData {
    virtual ~ILargeMachineSaveData() = default;
};

struct ALargeMachineSaveData : ILargeMachineSaveData {
    /// Launches or departures by the name of the rocket or ship kind.
    SeriarizableDictionary<std::string, int> fireCounter;
};

struct SaveData_RocketStation : ALargeMachineSaveData {
    int unlockLevel = 0;
    /// The full segments of the rocket on the pad.
    int currentChargeAmount = 0;
};

struct SaveData_ShipStation : ALargeMachineSaveData {
    int unlockLevel = 0;
};

struct SaveData_HumanGenerator : ALargeMachineSaveData {
    /// The full segments of its meter.
    int currentFillMeter = 0;
    int currentChargeAmount = 0;
    /// The segments that it has ever filled.
    int fireCount = 0;
};

struct LargeMachineSaveData {
    std::shared_ptr<ILargeMachineSaveData> data;
};

/// A station system, as the save manager sees it.
class ILargeMachineSaveDataController {
public:
    virtual ~ILargeMachineSaveDataController() = default;

    /// Copies the saved values into the station's components.
    virtual void LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) = 0;
    /// Builds what the station shows at the start of a run.
    virtual void SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) = 0;
    /// The record of a station that has never been saved.
    virtual std::shared_ptr<ILargeMachineSaveData> CreateInitSaveData(LargeMachineComponent& largeMachine) = 0;
    /// A record of the station as it now stands.
    virtual std::shared_ptr<ILargeMachineSaveData> SetInfoToSaveData(LargeMachineComponent& largeMachine) = 0;
};

}  // namespace stickworks
