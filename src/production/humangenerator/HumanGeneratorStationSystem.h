#pragma once

#include "production/stations/ALargeMachineControllSystem.h"

namespace stickworks {

/// Runs the human generator. Its generators fill the meter, each segment more slowly than the last; a push of its
/// button or its knob spends a segment on a figure from the tank, who flies to the tray and becomes a human there.
class HumanGeneratorStationSystem : public ALargeMachineControllSystem<HumanGeneratorComponentGroup>,
                                    public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override { TutorialActivateCounting(deltaTime); }

    std::shared_ptr<ILargeMachineSaveData> CreateInitSaveData(LargeMachineComponent& largeMachine) override;
    std::shared_ptr<ILargeMachineSaveData> SetInfoToSaveData(LargeMachineComponent& largeMachine) override;
    void LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;
    void SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;

    /// The point at a share of a line's length. Throws FatalError unless there is one length fewer than points.
    static Vector3 GetCurrentMovePosition(const std::vector<Vector3>& moveTargetPoses,
                                          const std::vector<float>& distanceAll, float proceed);

private:
    void MiniBatteryCharge(PowerGeneratorComponent& generator);
    void AddMeterChargeSpeed(FillMeterComponent& meter);

    void JudgeButtonPush(Vector3 touchPos);
    void PushGachaButton(const Button3DComponent& button);
    void PlayGacha(HumanGeneratorComponent& humanGenerator);
    void GenerateHuman(HumanGeneratorComponent& humanGenerator);
    Routine HumanGenerateAnimationIE(HumanGeneratorComponent* humanGenerator);
    void PlayFluidSplashEffect(const HumanCultureFluidComponent& fluid);
    void BecomeHuman(const RagdollHumanComponent& figure);

    void PushTutorialCountActivate(FillMeterComponent& meter);
    void TutorialActivateCounting(float deltaTime);

    /// The wait for the hint. The counter stays at its end until the button is pushed, so that one full meter brings
    /// one hint.
    bool isCount = false;
    float tutorialActivateCounter = 0;
};

}  // namespace stickworks
