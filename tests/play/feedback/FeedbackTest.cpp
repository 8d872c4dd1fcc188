/*
 * Plays the game from a prepared save and checks what the player sees and hears in answer: an
 * outline, a glow, a sound or a tap effect. Each test fills the save or the options before
 * StartFromSave, then acts through touches or bus events. The fixture is itself an audio output,
 * so a sound that reaches it is counted instead of heard.
 */
#include "engine/audio/Sound.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class FeedbackTest : public WorkshopTest, public IAudioOutput {
protected:
    using WorkshopTest::Play;

    // An overload declared here hides the inherited Play, which is why the using declaration above
    // brings that one back.
    void Play(SoundRef) override { ++sounds; }

    static bool IsOutlined(const Renderer& renderer) {
        // Exactly one is asked for, so an outline that was added twice fails as well as one that
        // is missing.
        return std::ranges::count(renderer.materials, Resources().chosenEffectMaterial) == 1;
    }

    int sounds = 0;
};

TEST_F(FeedbackTest, TheOutlineShowsWhatADropWouldDoAndGoesWithTheFinger) {
    // Human 0 stands free and is the one carried; human 1 of the same level already sits at the
    // generator.
    save.existHumanInfos = {{0}, {0, FIRST_GENERATOR}};
    StartFromSave();
    const Renderer& seated = *Humans()[1]->renderer;
    const PowerGeneratorComponent& generator = *Humans()[1]->targetPowerGenerator;
    const Renderer& machine = *generator.renderers.front();
    const auto hover = [&](const Vector2& point) {
        // The offset is taken off the finger's place, so that finger plus offset comes out at the
        // wanted point.
        game->touches.Move(0, point - CarryOffset());
        Wait(0.3);
    };
    game->touches.Press(0, Locate("human:0"));
    Wait(0.3);

    hover(Stat().currentCamera->WorldToScreen(generator.humanWorkPoints[1]->Position()));
    EXPECT_TRUE(IsOutlined(machine));
    hover(Locate("human:1"));
    EXPECT_TRUE(IsOutlined(seated));
    EXPECT_FALSE(IsOutlined(machine));
    game->touches.ReleaseAll();
    Wait(0.1);
    EXPECT_FALSE(IsOutlined(seated));
}

TEST_F(FeedbackTest, ASignGlowsWhileItsPriceCanBePaid) {
    basicSave.money = 0;
    save.areaLevels.Add("Init", 1);
    StartFromSave();
    const Renderer& plate =
        *Stat().gameEnvironment->initLockObject->Get<UnlockRequireObject>()->groundRenderers.front();
    const auto glow = [&] { return plate.properties.Find("_Additive")->x; };

    EXPECT_EQ(glow(), 0);
    const int price = dynamic_cast<const UnlockRequireInfo_Money&>(
                          *Stat().gameEnvironment->initLockObject->Get<UnlockRequireObject>()->unlockRequireInfo.data)
                          .requireMoneyAmount;
    // With a price of 50 the balance goes 49, 50, 49, and the plate may glow only at 50.
    Bus().onGetMoney(price - 1, {});
    EXPECT_EQ(glow(), 0) << "a coin short";
    Bus().onGetMoney(1, {});
    EXPECT_GT(glow(), 0);
    Bus().onConsumeMoney(1);
    EXPECT_EQ(glow(), 0);
}

TEST_F(FeedbackTest, AButtonClicksUnlessTheSoundIsOffAndOnlyTheWorldRings) {
    options.audio = this;
    StartFromSave();

    Tap("batteryIncomeButton");
    // One tap comes before the switch and one after it, so a count of one means that the second
    // was silent.
    Stat().settingInfo->isActiveAudio = false;
    Tap("humanAddButton");
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(IsActive("tapEffect"));

    Tap("270,700");
    EXPECT_LT(glm::distance(Locate("tapEffect"), Vector2(270, 700)), 1);
    Wait(1);
    EXPECT_FALSE(IsActive("tapEffect"));
}

}  // namespace
}  // namespace stickworks
