/*
 * Lets Monkey play the workshop for a number of seconds under a seed and turns the CommandError it
 * throws into text, so an empty string means that no fault was reported. The first tests start
 * from a small save and from middle and late progress, and expect that empty text. The last test
 * works the other way round: it damages the running state one second into play and expects the
 * matching message, which shows that the checks notice such damage.
 */
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/systems/TweenSystem.h"
#include "playtest/CommandError.h"
#include "playtest/Monkey.h"
#include "playtest/SaveFixtures.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class MonkeyTest : public WorkshopTest {
protected:
    MonkeyTest() {
        // The first two humans name a generator and the other three name none. The second-seat
        // sabotage relies on the front human already having a seat elsewhere.
        save.existHumanInfos = {{0, FIRST_GENERATOR}, {0, FIRST_GENERATOR}, {1}, {1}, {2}};
        basicSave.money = 50'000;
    }

    /// The fault that the monkey reports, or nothing.
    std::string FaultFound(double seconds, std::uint64_t seed = 7) {
        try {
            Monkey(*game, seconds, seed);
        } catch (const CommandError& fault) {
            return fault.what();
        }
        return {};
    }

    // The name must belong to a generator of the loaded run, since the result is dereferenced as
    // it is.
    static PowerGeneratorComponent& Generator(const std::string& name) {
        PowerGeneratorComponent* found = nullptr;
        LoadedRun()->masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>([&](auto& group) {
            if (group.data1->idenfityName == name) found = group.data1;
        });
        return *found;
    }
};

TEST_F(MonkeyTest, PlaysAWhileFromAWorkshopWithoutFindingAFault) {
    StartFromSave();
    EXPECT_EQ(FaultFound(120), "");
}

struct Start {
    Progress progress;
    std::uint64_t seed;
};

class MonkeyFromProgressTest : public MonkeyTest, public testing::WithParamInterface<Start> {};

TEST_P(MonkeyFromProgressTest, PlaysTwoMinutesWithoutFindingAFault) {
    WriteProgressSave(dataFolder.path, GetParam().progress);
    Play();
    EXPECT_EQ(FaultFound(120, GetParam().seed), "");
}

INSTANTIATE_TEST_SUITE_P(MiddleAndLate, MonkeyFromProgressTest,
                         testing::Values(Start{Progress::Middle, 1}, Start{Progress::Middle, 2},
                                         Start{Progress::Late, 1}, Start{Progress::Late, 2}),
                         [](const auto& info) {
                             return fmt::format("{}_{}", info.param.progress == Progress::Middle ? "Middle" : "Late",
                                                info.param.seed);
                         });

TEST_F(MonkeyTest, FindsWhatShouldNeverHappen) {
    struct Sabotage {
        const char* what;
        std::function<void()> act;
        const char* found;
    };
    const Sabotage sabotages[] = {
        {"a debt", [] { Stat().money = -1; }, "a balance is negative"},
        {"a second seat", [] { Generator("Init_Pump").workers.assign(1, Humans().front()); }, "sits on two seats"},
        {"a human who has not been told", [] { Humans().front()->targetPowerGenerator = nullptr; },
         "believes that he is elsewhere"},
        {"a promotion from nowhere",
         [] { Humans().back()->owner->GetComponent<MergeAbleComponent>()->type = Resources().stickManTypes.back(); },
         "grants and merges make"},
        {"a lock that stays",
         [] { Bus().onTweenActivate(nullptr, TweenSystem::Tween(70, [](float) { Stat().playable = false; })); },
         "the input has been locked for a minute"},
    };
    for (const auto& [what, act, found] : sabotages) {
        StartFromSave();
        // Once the monkey is at play, so that it is there to see.
        Bus().onTweenActivate(nullptr, TweenSystem::Delay(1, act));
        // The act comes after one second and the lock counts as a fault after a minute, so it
        // shows at about second 61 of the 65. Its tween of 70 seconds outlasts the run, so the
        // input stays locked throughout.
        EXPECT_THAT(FaultFound(65), testing::HasSubstr(found)) << what;
        Kill();
    }
}

}  // namespace
}  // namespace stickworks
