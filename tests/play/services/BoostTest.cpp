/*
 * Checks three ways to speed the workers up: taps, a boost bought with an ad, and a hyper boost
 * whose remaining time follows from a saved start time. Taps and the ad boost are watched through
 * the shared Stat() values and the first human while frames pass. The hyper boost is checked by
 * starting a new session for each saved record.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "game/components/HumanComponents.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

class BoostTest : public WorkshopTest {
protected:
    // One human of level 0 at a generator gives the tests a worker to speed up. It is set here
    // because a save is read only at the start.
    BoostTest() { save.existHumanInfos = {{0, FIRST_GENERATOR}}; }

    static bool IsHealing() { return Humans().front()->healEffectParticle->Object().IsActive(); }
};

TEST_F(BoostTest, TapsSpeedTheWorkersUpToACapFromWhichTheySinkBack) {
    StartFromSave();
    // While boosting is barred, a tap must not even show the healing effect.
    Stat().boostable = false;
    Tap("20,480");
    EXPECT_FALSE(IsHealing());

    Stat().boostable = true;
    const ResourcesData& data = Resources();
    // The end of a touch lifts both by a step, and gives a tired worker back the stamina of a cheer.
    ASSERT_EQ(Stat().workerSpeedLimit, data.workerBaseMaxSpeed);
    WorkerComponent& worker = *Humans().front();
    // Set one cheer's worth below half, so that the gain ends at half and cannot run into the
    // maximum: with a maximum of 100 and a gain of 10, from 40 to 50.
    worker.stamina = worker.maxStamina / 2 - data.workerStaminaHealingPower;
    const float tired = worker.stamina;
    Bus().onWorkerHoldEnd(RaycastHit{});
    EXPECT_FLOAT_EQ(Stat().workerSpeedLimit, data.workerBaseMaxSpeed + data.workerSpeedLimitRisePower);
    EXPECT_FLOAT_EQ(Stat().workerAnimationSpeedPower, 1 + data.workerSpeedLimitRisePower);
    EXPECT_FLOAT_EQ(worker.stamina, tired + data.workerStaminaHealingPower);

    const float cap = data.workerMaxOverLimitSpeed;
    // The count bounds the loop, so a cap that is never reached fails the check below instead of
    // hanging.
    for (int tap = 0; tap < 1000 && Stat().workerSpeedLimit < cap; ++tap) Tap("20,480");
    EXPECT_NEAR(Stat().workerSpeedLimit, cap, data.workerSpeedLimitRisePower);
    EXPECT_TRUE(IsHealing());
    // They sink at the pace of the configuration, half way back to their rest.
    const float lifted = Stat().workerSpeedLimit;
    // Whole frames needed to lose half the lift. With a rest of 1, a lift to 3, a loss of 0.5 per
    // second and frames of 0.02 s, that is 0.5 * 2 / 0.5 / 0.02 = 100 frames.
    const int sinking = static_cast<int>(0.5 * (lifted - data.workerBaseMaxSpeed) /
                                         data.workerSpeedLimitFixPowerPerTime / Playtest::FRAME);
    Wait(sinking * Playtest::FRAME);
    EXPECT_NEAR(Stat().workerSpeedLimit, lifted - sinking * Playtest::FRAME * data.workerSpeedLimitFixPowerPerTime,
                data.workerSpeedLimitFixPowerPerTime * Playtest::FRAME);
    // Both values sink at the same pace, so the one lifted further from its rest sets the wait.
    // Compared exactly below, they must stop at the rest and not pass it.
    const float above = std::max(cap - data.workerBaseMaxSpeed, data.workerAnimationMultiplyMaxPower - 1);
    Wait(above / data.workerSpeedLimitFixPowerPerTime + 1);
    EXPECT_EQ(Stat().workerSpeedLimit, Resources().workerBaseMaxSpeed);
    EXPECT_EQ(Stat().workerAnimationSpeedPower, 1);
    EXPECT_FALSE(IsHealing());
}

TEST_F(BoostTest, ABoostKeepsTheWorkersFastAndFreshForItsPeriod) {
    StartFromSave();
    Stat().boostPeriod = 20;
    Tap("boostButton");
    WatchAd();
    Wait(19);
    // Near the end of the 20 seconds the boost still holds both values up, with no taps to help.
    EXPECT_GE(Stat().workerSpeedLimit, Resources().workerSpeedMaxLimitOnAdsBoost - 0.1f);
    EXPECT_GE(Stat().workerAnimationSpeedPower, Resources().workerAnimSpeedMaxPowerOnAdsBoost - 0.1f);
    EXPECT_NEAR(Humans().front()->stamina, Humans().front()->maxStamina, 0.1f);
    EXPECT_FALSE(Ui("boostButtonFace").value().interactable);
    Wait(1);
    EXPECT_FALSE(Stat().isBoosting);
    EXPECT_TRUE(Ui("boostButtonFace").value().interactable);
}

TEST_F(BoostTest, AHyperBoostRunsByTheClock) {
    // Of 600 seconds, 100 gone leave 500, and 700 gone leave 0 rather than -100. A start 5000
    // seconds in the future, as after the clock was set back, leaves 600 and not 5600.
    for (const auto& [secondsAgo, left] : {std::pair{100, 500}, {700, 0}, {-5000, 600}}) {
        save.hyperBoostInfo = {true, 600, options.now - secondsAgo * 1000};
        StartFromSave();
        Wait(0.1);
        EXPECT_NEAR(Stat().boostTimeCount, left, 1) << secondsAgo;
        EXPECT_EQ(Saved().hyperBoostInfo.isHyperBoost, left > 0);
        Kill();
    }
}

}  // namespace
}  // namespace stickworks
