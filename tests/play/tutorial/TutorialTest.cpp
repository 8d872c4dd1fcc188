/*
 * Plays the tutorial by obeying the pointers on the screen and checks that its saved state moves
 * forward. FollowStep acts on the visible pointers until the saved state changes, and
 * FollowToTheEnd repeats it until Finish, then checks the HUD. States are compared by size, so the
 * order of the enum has to be the order of play. Other tests begin from prepared saves, some of
 * them contradictory, to see at which step the tutorial resumes. The last one covers the hint for
 * tired humans, whose progress is kept in tapHealCount.
 */
#include "game/components/HumanComponents.h"
#include "game/world/AreaInfo.h"
#include "rules/tutorial/TutorialSystem.h"
#include "support/WorkshopTest.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

using enum TutorialState;

class TutorialTest : public WorkshopTest {
protected:
    static bool Shows(const std::string& pointer) { return IsActive("tutorialUI/" + pointer); }
    // Compares the horizontal positions only: an arrow at x 100.4 is over a button at 101, but not
    // over one at 102. Visibility is tested first, so a hidden arrow is not located.
    static bool IsArrowOver(const std::string& button) {
        return Shows("arrowRoot") && Ui(button)->interactable && std::abs(Locate("arrowRoot").x - Locate(button).x) < 1;
    }

    /// Does what the pointers say, and nothing else, until the step is over.
    void FollowStep() {
        const TutorialState step = Saved().tutorialState;
        // At most 60 turns with a second's pause in each, so a step that cannot be finished fails
        // instead of hanging.
        for (int turn = 0; turn < 60 && Saved().tutorialState == step; ++turn) {
            // Each pointer is looked up just before it is obeyed, since the action before it may
            // already have changed what is shown.
            if (Shows("fingerRoot")) Drag("human:0", FIRST_GENERATOR);
            if (Shows("unlockFungerRoot")) Tap("unlockFungerRoot");
            for (const char* button : {"humanAddButton", "autoMergeButton"}) {
                if (IsArrowOver(button)) Tap(button);
            }
            Wait(1);
        }
        // Fails both when the turns run out and when the state falls back to an earlier step.
        ASSERT_GT(Saved().tutorialState, step);
    }
    // HasFailure is part of the loop condition because a failed assertion in FollowStep returns
    // only from there; without it, a stuck step would be retried forever.
    void FollowToTheEnd() {
        while (Saved().tutorialState != Finish && !HasFailure()) FollowStep();
        EXPECT_EQ(Stat().currentArea->currentLevel, 1);
        EXPECT_TRUE(IsActive("boostButton"));
        EXPECT_FALSE(Shows("arrowRoot") || Shows("fingerRoot") || Shows("unlockFungerRoot"));
    }
    /// Whether a seated human runs faster than he can without the player's taps while the player taps the ground.
    bool TapsCheerTheWorkers() {
        const std::vector<WorkerComponent*> humans = Humans();
        // The member serves as the projection, so this finds the first human whose
        // targetPowerGenerator is not null.
        const auto found = std::ranges::find_if(humans, &WorkerComponent::targetPowerGenerator);
        // Throws because fatal assertions need a function that returns void, and this one returns
        // bool.
        if (found == humans.end()) throw std::runtime_error("Nobody is seated.");
        WorkerComponent* seated = *found;
        // Fresh and at work, so that his pace comes from the taps and not from where his rest has left him.
        const auto working = [&] { return seated->state == WorkerComponent::State::Run; };
        if (!WaitUntil(working, 60)) throw std::runtime_error("The seated human does not work.");
        seated->stamina = seated->maxStamina;
        // The top speed without taps: a base maximum of 2 and a baseSpeed of 0.5 give 3, so he has
        // to run faster than 3.3 to count as cheered.
        const float unaided = Resources().workerBaseMaxSpeed * (seated->baseSpeed + 1);
        // The speed is read right after the last tap, with no wait in which the effect could fade.
        for (int tap = 0; tap < 20; ++tap) Tap("20,480");
        return seated->speed > unaided * 1.1f;
    }
};

// A button renamed in the HUD would otherwise be passed over, and left as it is, by every step.
TEST_F(TutorialTest, EveryButtonThatTheStepsNameIsOneThatTheHudCanForce) {
    StartFromSave();
    using T = TutorialSystem;
    for (const std::string_view name :
         {T::BUTTONNAME_HUMANADD, T::BUTTONNAME_HUMANADSADD, T::BUTTONNAME_BATTERYINCOME,
          T::BUTTONNAME_UPGRADEWINDOWPOPUP, T::BUTTONNAME_LEFTAREAMOVE, T::BUTTONNAME_RIGHTAREAMOVE,
          T::BUTTONNAME_BOOST, T::BUTTONNAME_MERGE, T::BUTTONNAME_MAP, T::BUTTONNAME_DAILYSPIN, T::BUTTONNAME_MISSION,
          T::BUTTONNAME_NOADS, T::BUTTONNAME_GETHUMAN}) {
        EXPECT_THAT(UISystem::ALLCONTROLLABLEBUTTON_NAMES, testing::Contains(std::string(name)));
    }
}

TEST_F(TutorialTest, ANewPlayerIsLedToTheEndWithinTwoMinutes) {
    Play();
    // Both readings come from the engine's clock, so the two minutes are measured in the game's
    // time.
    const auto start = Engine::Current().clock.Now();
    EXPECT_FALSE(IsActive("boostButton"));
    EXPECT_FALSE(Ui("humanAdsAddButton")->interactable);
    FollowToTheEnd();
    const double seconds = Engine::Current().clock.SecondsSince(start);
    // Writes the duration into the test report, even when the test passes.
    RecordProperty("seconds", std::to_string(seconds));
    EXPECT_LT(seconds, 120);
    EXPECT_TRUE(TapsCheerTheWorkers());
}

TEST_F(TutorialTest, EveryStepIsResumedAfterAKill) {
    Play();
    // The steps in the order of play. Each turn kills the game, expects it to come back at that
    // very step and then plays the step, which leads to the next entry. Finish is not followed,
    // because FollowStep would wait for a change that does not come.
    for (const TutorialState step : {AddHuman, PutHuman, TwoAddHuman, Merge, Unlock, Finish}) {
        Kill();
        Play();
        Wait(0.1);
        ASSERT_EQ(Stat().currentTutorial, step);
        if (step != Finish) FollowStep();
    }
    FollowToTheEnd();
}

using LongTutorialTest = TutorialTest;

TEST_F(LongTutorialTest, NoHalfSavedStepLeavesThePlayerStuck) {
    // Each row pairs a saved step with humans and unlocks that may be ahead of it or behind it, as
    // after a kill between two saves. A save at AddHuman that already holds a human moves on to
    // PutHuman, while one at PutHuman without a human goes back to AddHuman.
    const struct {
        const char* what;
        TutorialState saved;
        decltype(SaveData::existHumanInfos) humans;
        int areaLevel;
        bool opened;
        TutorialState resumed;
    } cases[] = {
        {"paid, but no human", AddHuman, {}, 0, false, AddHuman},
        {"bought", AddHuman, {{0}}, 0, false, PutHuman},
        {"human lost", PutHuman, {}, 0, false, AddHuman},
        {"seated", PutHuman, {{0, FIRST_GENERATOR}}, 0, false, PutHuman},
        {"merged", Merge, {{0, FIRST_GENERATOR}, {1}}, 0, false, Unlock},
        {"revealed", Merge, {{0, FIRST_GENERATOR}, {1}}, 1, false, Unlock},
        {"opened", Unlock, {{1}}, 1, true, Finish},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // One save object serves all the rows, so each turn overwrites what the row before has
        // set.
        save.tutorialState = test.saved;
        save.existHumanInfos = test.humans;
        save.areaLevels["Init"] = test.areaLevel;
        // The map holds false for a machine that is open, hence the negation.
        save.machineUnlockStatuses["Init_RoomRunner"] = !test.opened;
        // The rows without a human also get no money, and must still be able to get one.
        basicSave.money = test.humans.empty() ? 0 : 200;
        StartFromSave();
        Wait(0.1);
        EXPECT_EQ(Saved().tutorialState, test.resumed);
        // For an empty start, getting past the one step is proof enough; the other rows go on to
        // the end. A row that resumes at Finish skips the steps and runs only the closing checks.
        if (test.humans.empty()) {
            FollowStep();
        } else {
            FollowToTheEnd();
        }
        Kill();
    }
}

TEST_F(TutorialTest, APlayerWithNoMoneyAndNoWorkerIsNotAskedToBuy) {
    save.tutorialState = TwoAddHuman;
    // None of the three is seated, so no money comes in, but two of the same level can merge for
    // free.
    save.existHumanInfos = {{0}, {0}, {0}};
    basicSave.money = 0;
    StartFromSave();
    Wait(0.2);
    EXPECT_TRUE(IsArrowOver("autoMergeButton"));
}

TEST_F(TutorialTest, FiveTiredHumansBringTheHintUntilItHasBeenFollowedThreeTimes) {
    save.areaLevels["Init"] = 1;
    save.machineUnlockStatuses["Init_RoomRunner"] = false;
    // Seats two humans at the first machine; the resize then appends three more at the second,
    // which the line above has opened.
    save.existHumanInfos.assign(2, {0, FIRST_GENERATOR});
    save.existHumanInfos.resize(5, {0, "Init_RoomRunner"});
    // One short of the three at which the hint ends for good.
    save.tapHealCount = 2;
    StartFromSave();
    // Tires the first count humans and sets the others running. With five humans and a count of 4,
    // the first four stop at zero stamina and the fifth runs, which must not be enough for the
    // hint.
    const auto hintsWithTired = [this](int count) {
        for (WorkerComponent* human : Humans()) {
            const bool tired = count-- > 0;
            human->state = tired ? WorkerComponent::State::Stop : WorkerComponent::State::Run;
            human->stamina = tired ? 0 : human->maxStamina;
        }
        Wait(0.1);
        return Shows("speedUpFingerRoot");
    };
    EXPECT_FALSE(hintsWithTired(4));
    EXPECT_TRUE(hintsWithTired(5));

    // Posts the event directly, and the hint has to vanish within the call, since no wait follows.
    Bus().onBoostStart();
    EXPECT_FALSE(Shows("speedUpFingerRoot"));
    // Ends the boost by hand, so that the hint can return without waiting for it to run out.
    Stat().isBoosting = false;
    ASSERT_TRUE(hintsWithTired(5));

    // Where nobody works, as in an area still shut, the hand waits; the hint goes on.
    const AreaInfo* home = Stat().currentArea;
    Tap("areaMoveButton_Right");
    // Waits for playable as well as for the new area, so that the move is over before the next
    // tap.
    ASSERT_TRUE(WaitUntil([&] { return Stat().currentArea != home && Stat().playable; }));
    EXPECT_FALSE(Shows("speedUpFingerRoot"));
    Tap("areaMoveButton_Left");
    ASSERT_TRUE(WaitUntil([&] { return Stat().currentArea == home && Stat().playable; }));
    EXPECT_TRUE(Shows("speedUpFingerRoot"));

    // Fifteen taps make up one following of the hint. The count is read before each tap, so it
    // must still be 2 after fourteen and turn to 3 with the fifteenth.
    for (int tap = 0; tap < 15; ++tap) {
        EXPECT_EQ(Saved().tapHealCount, 2);
        Tap("speedUpFingerRoot");
    }
    EXPECT_EQ(Saved().tapHealCount, 3);
    // With the third following done, even five tired humans bring no hint.
    EXPECT_FALSE(hintsWithTired(5));
}

}  // namespace
}  // namespace stickworks
