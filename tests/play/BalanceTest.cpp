/*
 * Checks the balance of the configured numbers by playing them rather than by reading them. One
 * test runs a human of every level through a rest and a run on the same generator and compares the
 * energy made; the other adds up the first prices against the first money. Both use the loaded
 * configuration, so a change to it can fail them without any change of code.
 */
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class BalanceTest : public WorkshopTest {
protected:
    /// Units of energy a second, from a rest to the next.
    static double OutputOverACycle(WorkerComponent& human, const MergeAbleCharacterType& level) {
        human.baseSpeed = level.baseSpeed;
        human.maxStamina = level.maxStamina;
        human.state = WorkerComponent::State::Stop;
        // Starting from rest with stamina, speed and the generator's counter at zero keeps one
        // level's leftovers out of the next measurement.
        human.stamina = human.speed = human.targetPowerGenerator->energyCreateCounter = 0;

        int units = 0;
        int frames = 0;
        Bus().onCreateEnergy.Assign([&] { ++units; });
        // The first pass lasts until he gets up, the second until he tires. The frames of both are
        // counted together, so a long rest lowers the output just as a slow run does.
        for (const auto state : {WorkerComponent::State::Stop, WorkerComponent::State::Run}) {
            for (; human.state == state; ++frames) LoadedRun()->masterSystem.OnUpdate(Playtest::FRAME);
        }
        return units / (frames * Playtest::FRAME);
    }
};

using LongBalanceTest = BalanceTest;

TEST_F(LongBalanceTest, EachLevelClearlyOutProducesTheOneBelowEvenOnTheQuickestGenerator) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    save.removeAds = true;
    StartFromSave();
    WorkerComponent& human = *Humans().front();
    // It is there that the limit of one unit a frame is met first.
    float& interval = human.targetPowerGenerator->energyCreateInterval;
    LoadedRun()->masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>([&](auto& group) {
        interval = std::min(interval, group.data1->energyCreateInterval / group.data1->energyCreateSpeed);
    });

    double below = 0;
    for (int level = 0; level < CountOf(Resources().stickManTypes); ++level) {
        const double output = OutputOverACycle(human, *Resources().stickManTypes[level]);
        // A level below that yields 10 units a second asks for more than 12.4 here, or more than
        // 11.7 above INIT_HUMAN_MAXLEVEL. Level 0 is compared with 0 and just has to produce
        // something.
        EXPECT_GT(output, below * (level <= ResourcesData::INIT_HUMAN_MAXLEVEL ? 1.24 : 1.17)) << "level " << level;
        below = output;
    }
}

TEST_F(BalanceTest, TheFirstMoneyAndOneBatteryPayForThreeHumansAndTheFirstLock) {
    Play();
    int left = Stat().money + Stat().batterySold;
    for (int level = 1; level <= 3; ++level) {
        left -= UpgradeStatus::AtLevel(Resources().stageData.upgradeInfo_AddHuman, level).require;
    }
    const auto& sign = *Stat().gameEnvironment->initLockObject->Get<UnlockRequireObject>();
    // The cast is to a reference, so it throws if the first lock asks for anything but money.
    EXPECT_GE(left, dynamic_cast<UnlockRequireInfo_Money&>(*sign.unlockRequireInfo.data).requireMoneyAmount);
}

}  // namespace
}  // namespace stickworks
