/*
 * Checks the playtest linter by putting known faults on screen and looking for the sentences that
 * name them. The tests share one pattern: bring the game into an orderly state, in most cases
 * confirm that nothing is reported, plant one fault, wait for it to show and read the problems
 * again. The screen tests build their windows and HUD from overlay parts under the witness object.
 * The world tests load a save and move humans, the camera, parts of the stage or a bubble. Several
 * cases must stay unreported, so the tests also guard against false alarms.
 */
#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "content/stage/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "platform/desktop/overlay/Overlay.h"
#include "playtest/GameView.h"
#include "playtest/Lint.h"
#include "playtest/SaveFixtures.h"
#include "playtest/Sight.h"
#include "support/BareGameTest.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the linter afresh on the current state of the game and takes only its list of problems, so
// every call reflects what has been moved since the last one.
std::vector<std::string> Problems(const Playtest& game) {
    return Lint(game)["problems"].get<std::vector<std::string>>();
}

/// Those that concern humans; the HUD has its own.
std::vector<std::string> HumanProblems(const Playtest& game) {
    // Filters by the prefix that the linter gives to problems of humans, so a remark about the HUD
    // cannot upset tests that expect an exact list.
    std::vector<std::string> found = Problems(game);
    std::erase_if(found, [](const std::string& problem) { return !problem.starts_with("human:"); });
    return found;
}

class ScreenLintTest : public BareGameTest {
protected:
    void SetUp() override { Start(); }

    /// A dimmed screen with a card, a title, an icon and a button: all in their places.
    SceneObject& OpenWindow(const std::string& name) {
        // The name also makes the button's name: a window called "first" holds "firstButton",
        // which an expected message below refers to. The card is returned so that a fault can be
        // planted among its parts.
        SceneObject& window = witness->Object().AddChild(name);
        window.Add<Canvas>();
        Overlay::AddBackdrop(window, Color(0, 0, 0, 0.5f));
        SceneObject& card = Overlay::AddCard(window, {800, 800});
        Overlay::AddText(card, "title", {{0, 300}, {700, 100}}, 80, Color(0, 0, 0, 1)).SetText("Settings");
        Overlay::AddIcon(card, "smile", {{0, 50}, {200, 200}});
        Button& button = Overlay::AddButton(card, name + "Button", {{0, -250}, {400, 140}}, Color(0, 1, 0, 1));
        Overlay::AddText(button.Object(), "label", {{}, {360, 120}}, 60, Color(1)).SetText("OK");
        // Gives the game time to lay out and show the new window before the linter reads it.
        Wait(0.5);
        return card;
    }
};

TEST_F(ScreenLintTest, AWindowInOrderHasNoProblemsAndEachPlantedFaultIsNamed) {
    // The first field appears only in failure messages. The last is a piece of the problem that
    // the linter has to report once the fault is planted.
    struct Fault {
        std::string planted;
        std::function<void(SceneObject& card)> plant;
        std::string found;
    };
    const Fault faults[] = {
        {"a second window", [&](SceneObject&) { OpenWindow("second"); }, "windows open at once"},
        {"a text that cannot shrink enough",
         [](SceneObject& card) {
             Text& text = Overlay::AddText(card, "note", {{0, -80}, {200, 60}}, 40, Color(0, 0, 0, 1));
             // The smallest size is set to the text's own size of 40, so it cannot shrink to fit
             // its box of 200 by 60 and has to be cut.
             text.format.minFontSize = 40;
             text.SetText("Far too long a note for its box");
         },
         R"("Far too long a note for its box" (card/note) is cut)"},
        {"a text over another",
         [](SceneObject& card) {
             // The box is as large as the title's and only 10 units away from it, so the two texts
             // lie almost on top of each other.
             Overlay::AddText(card, "subtitle", {{0, 290}, {700, 100}}, 80, Color(0, 0, 0, 1)).SetText("Sound");
         },
         R"(overlaps "Sound" (card/subtitle))"},
        {"a text over an icon",
         [](SceneObject& card) {
             Overlay::AddText(card, "count", {{0, 50}, {200, 80}}, 60, Color(0, 0, 0, 1)).SetText("50000");
         },
         R"("50000" (card/count) is over the icon card/)"},
        {"a button over a button",
         [](SceneObject& card) {
             // Spans -50 to 250 across, where the window's own button spans -200 to 200. The
             // overlap takes in the middle of the older button, and the one added later lies on
             // top.
             Overlay::AddButton(card, "shopButton", {{100, -250}, {300, 140}}, Color(1));
         },
         "card/firstButton is covered by card/shopButton"},
    };
    // A dialog that a window holds, as the ranking holds the name editor, is read alone over it.
    SceneObject& lists = witness->Object().AddChild("lists");
    // A backdrop with a title holds a second backdrop with a card. This must not count as two
    // windows, nor may the outer title be held against the dialog.
    lists.Add<Canvas>();
    Overlay::AddBackdrop(lists, Color(0, 0, 0, 0.5f));
    SceneObject& sheet = lists.transform.Find("backdrop")->Object();
    Overlay::AddText(sheet, "title", {{0, 700}, {700, 100}}, 80, Color(1)).SetText("Ranking");
    Overlay::AddBackdrop(sheet, Color(0, 0, 0, 0.5f));
    SceneObject& dialog = Overlay::AddCard(sheet.transform.Find("backdrop")->Object(), {600, 300});
    Overlay::AddText(dialog, "name", {{}, {500, 100}}, 60, Color(0, 0, 0, 1)).SetText("Your name");
    Wait(0.5);
    EXPECT_THAT(Problems(*game), IsEmpty());
    // It must be gone before the loop, which expects a single open window at the start of each
    // round.
    lists.SetActive(false);

    for (const Fault& fault : faults) {
        SceneObject& card = OpenWindow("first");
        // A clean result before the planting shows that the problem found afterwards comes from
        // the fault.
        EXPECT_THAT(Problems(*game), IsEmpty());
        fault.plant(card);
        Wait(0.5);
        // One fault may cause more than one problem, so it is enough that the expected one is
        // among them.
        EXPECT_THAT(Problems(*game), Contains(HasSubstr(fault.found))) << fault.planted;
        // Switches off everything under the witness, including a second window that a fault
        // opened. The objects stay there inactive, so each round builds new ones.
        for (Transform* child : witness->Object().transform.Children()) child->Object().SetActive(false);
    }
}

/// The HUD's play, without a window: a button with its caption and price, the tutorial's pointer and the amounts that
/// rise where money is paid.
class PointerAndPopLintTest : public ScreenLintTest {
protected:
    SceneObject& OpenHud() {
        // Boxes are a centre and a size, relative to the parent. With the button at -500, the
        // caption covers -480 to -400 in height and the price -600 to -520, which the positions of
        // the cases below rely on.
        SceneObject& hud = witness->Object().AddChild("hud");
        hud.Add<Canvas>();
        Button& button = Overlay::AddButton(hud, "addButton", {{0, -500}, {300, 240}}, Color(0, 1, 0, 1));
        Overlay::AddText(button.Object(), "caption", {{0, 60}, {260, 80}}, 60, Color(1)).SetText("Add");
        Overlay::AddText(button.Object(), "price", {{0, -60}, {260, 80}}, 60, Color(1)).SetText("50");
        return hud;
    }

    /// A pointer as the tutorial lays it out: its root under the tutorial's layer, its picture under the root.
    static void AddPointer(SceneObject& hud, const Vector2& at) {
        // The names of these two objects matter: the expected messages call the pointer "the
        // tutorial's arrowRoot".
        SceneObject& root = hud.AddChild("tutorialUI").AddChild("arrowRoot");
        Overlay::AddIcon(root, "smile", {at, {150, 150}});
    }

    /// An amount with its coin, as it rises, or with a screw as it flies to its counter.
    static void AddPop(SceneObject& hud, const Vector2& at, float alpha = 1, bool flying = false) {
        // The component decides how the pop is judged: the cases below accept a flying screw over
        // a price but not an amount that rises there. The coin lies to the left of the text, with
        // 10 units between their boxes.
        SceneObject& pop = hud.AddChild("moneyGetUIEffect");
        auto& entity = pop.Add<EntityComponent>();
        if (flying) {
            entity.Add<ScrewGetEffectComponent>();
        } else {
            entity.Add<UITextEffectComponent>();
        }
        pop.Add<CanvasGroup>().alpha = alpha;
        Overlay::AddIcon(pop, "smile", {at - Vector2(70, 0), {60, 60}});
        Overlay::AddText(pop, "text", {at + Vector2(40, 0), {140, 70}}, 50, Color(1)).SetText("100");
    }
};

// An empty expectation means that nothing at all may be reported. Otherwise the list must hold
// exactly the one sentence, so a pointer over the caption must not be said to hide the price too.
TEST_F(PointerAndPopLintTest, APointerOrAReadablePopOverWhatShouldBeReadIsNamed) {
    struct Case {
        std::string planted;
        std::function<void(SceneObject& hud)> plant;
        std::string found;
    };
    const Case cases[] = {
        {"an arrow over the button, clear of its words",
         [](SceneObject& hud) {
             // The picture is 150 high and so covers -345 to -195, which leaves it clear of the
             // button's top edge at -380.
             AddPointer(hud, {0, -270});
         },
         ""},
        {"an arrow over the caption",
         [](SceneObject& hud) {
             // Covers -505 to -355: all of the caption's height, but not the price, whose box
             // begins at -520.
             AddPointer(hud, {0, -430});
         },
         R"(the tutorial's arrowRoot hides "Add" (addButton/caption))"},
        {"a hand over the price",
         [](SceneObject& hud) {
             AddPointer(hud, {30, -580});
         },
         R"(the tutorial's arrowRoot hides "50" (addButton/price))"},
        {"two amounts, one over the other",
         [](SceneObject& hud) {
             AddPop(hud, {0, 0});
             // The texts are 70 high, so 90 between their middles leaves a gap of 20. In the next
             // case the distance of 25 makes them overlap.
             AddPop(hud, {0, 90});
         },
         ""},
        {"an amount over another",
         [](SceneObject& hud) {
             AddPop(hud, {0, 0});
             AddPop(hud, {20, 25});
         },
         R"(the pop "100" is over the pop "100")"},
        {"an amount over the price",
         [](SceneObject& hud) {
             AddPop(hud, {-30, -560});
         },
         R"(the pop "100" is over "50" (addButton/price))"},
        {"an amount that has faded, over the price",
         [](SceneObject& hud) {
             // The same place as in the case before, but at an alpha of 0.2 the amount no longer
             // counts as something that hides the price.
             AddPop(hud, {-30, -560}, 0.2f);
         },
         ""},
        {"screws flying to their counter, over the price",
         [](SceneObject& hud) {
             AddPop(hud, {-30, -560}, 1, true);
         },
         ""},
        {"screws flying over an amount",
         [](SceneObject& hud) {
             AddPop(hud, {0, 0});
             // Screws are let off over the HUD's words, but not over another amount.
             AddPop(hud, {20, 25}, 1, true);
         },
         R"(the pop "100" is over the pop "100")"},
    };
    for (const Case& planted : cases) {
        SceneObject& hud = OpenHud();
        Wait(0.2);
        EXPECT_THAT(Problems(*game), IsEmpty());
        planted.plant(hud);
        Wait(0.2);
        if (planted.found.empty()) {
            EXPECT_THAT(Problems(*game), IsEmpty()) << planted.planted;
        } else {
            EXPECT_THAT(Problems(*game), ElementsAre(planted.found)) << planted.planted;
        }
        for (Transform* child : witness->Object().transform.Children()) child->Object().SetActive(false);
    }
}

class WorldLintTest : public PlayTest {
protected:
    // The save has to be on disk before the game starts. The wait ends once the run is loaded, and
    // the tests read LoadedRun() without a check of their own.
    void SetUp() override {
        WriteProgressSave(dataFolder.path, Progress::Middle);
        Start();
        ASSERT_TRUE(WaitUntil([] { return LoadedRun() != nullptr; }));
        Wait(1);
    }

    // Humans without a machine to work at are taken to be those standing on the tray.
    static std::vector<WorkerComponent*> OnTray() {
        std::vector<WorkerComponent*> standing;
        for (WorkerComponent* human : Humans()) {
            if (!human->targetPowerGenerator) standing.push_back(human);
        }
        return standing;
    }

    static Transform& Body(WorkerComponent& human) { return human.owner->sceneObject.transform; }

    // The linter calls a human by his index in the list, as in "human:2". The index is looked up
    // at the time of the call, because it can shift when humans come or go.
    static std::string NameOf(WorkerComponent& human) {
        const std::vector<WorkerComponent*> humans = Humans();
        return fmt::format("human:{}", std::ranges::find(humans, &human) - humans.begin());
    }
};

TEST_F(WorldLintTest, HumansInsideEachOtherOrPastTheRimAreFound) {
    const std::vector<WorkerComponent*> standing = OnTray();
    ASSERT_GE(standing.size(), 3u);
    const Collider& tray = *LoadedRun()->gameStat.gameEnvironment->mergeSpotCollider;
    // Dividing by one more than their number keeps the outer humans away from the rim as well.
    // With three humans on a tray 4 wide the step is 1, and they stand at -1, 0 and 1.
    const float apart = tray.WorldBounds().size.x / static_cast<float>(standing.size() + 1);
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const Vector3 at = Body(*standing[i]).LocalPosition();
        Body(*standing[i]).SetLocalPosition({apart * (i + 1.f) - tray.WorldBounds().size.x / 2, at.y, 0});
    }
    EXPECT_THAT(HumanProblems(*game), IsEmpty());

    const Vector3 first = Body(*standing[0]).LocalPosition();
    // The second human is put almost on the spot of the first. The third is moved by the tray's
    // whole depth from its middle line, which takes him past the rim.
    Body(*standing[1]).SetLocalPosition(first + Vector3(0.1f, 0, 0.05f));
    Body(*standing[2]).SetLocalPosition(first + Vector3(0, 0, tray.WorldBounds().size.z));
    // The problem of the rim comes first in the list. Of the pair, either human may be named as
    // the one inside the other, so only the names and the words between them are matched, without
    // regard to order.
    EXPECT_THAT(HumanProblems(*game), ElementsAre(NameOf(*standing[2]) + " stands on or past the tray's rim",
                                                  AllOf(HasSubstr(NameOf(*standing[0])), HasSubstr("stands inside"),
                                                        HasSubstr(NameOf(*standing[1])))));
}

TEST_F(WorldLintTest, ATextInTheWorldIsJudgedOnlyWhereThePlayerSeesIt) {
    // Of the middle save: the launch site's first part is open and its next lies sunk, to come up through the ground
    // when its time comes; the harbour is closed behind its lock panel.
    const AreaInfo& site = *LoadedRun()->gameStat.currentArea->connectedArea_Right;
    const AreaInfo& harbour = *site.connectedArea_Right;
    ASSERT_TRUE(harbour.lockInfo.locked);
    // Takes the first active, non-empty text of that name under the part. It throws if there is
    // none, so a changed stage stops the test instead of letting it judge nothing.
    const auto priceOn = [](const Transform& part) -> Text& {
        for (SceneObject* object : part.Object().Tree()) {
            Text* text = object->Get<Text>();
            if (text && object->IsActive() && object->name == "text" && !text->GetText().empty()) return *text;
        }
        throw std::runtime_error("no price on " + part.Object().name);
    };
    // The middle of the text's rectangle in the world; the transform's own position need not be
    // the middle.
    const auto middleOf = [](const Text& text) {
        const Widget& widget = text.GetWidget();
        return widget.GetTransform().TransformPoint(Vector3(widget.LocalRect().Center(), 0));
    };
    struct Case {
        std::string where;
        Transform* part;
        /// How far above the ground the part is raised to put the middle of its price, or nothing to leave it.
        std::optional<float> priceAboveGround;
        // Whether the linter should judge the price, and so name it for lying under the button.
        bool seen;
    };
    const Case cases[] = {
        {"on the site's open part", site.areaLevelInfos[0].areaParent, std::nullopt, true},
        {"just under the ground, on the part coming up", site.areaLevelInfos[1].areaParent, -0.1f, false},
        {"just out of the ground, on the part coming up", site.areaLevelInfos[1].areaParent, 0.1f, true},
        {"on the closed harbour", harbour.areaLevelInfos[0].areaParent, std::nullopt, false},
    };
    Transform& eye = LoadedRun()->gameStat.mainCamera->GetTransform();
    const Camera& lens = *LoadedRun()->gameStat.mainCamera;
    for (const Case& planted : cases) {
        const Text& price = priceOn(*planted.part);
        if (planted.priceAboveGround) {
            // The rise is worked out from where the price is now, so it holds even though the case
            // before has already moved the same part. If the ground were at 0 and the price at -2,
            // an offset of 0.1 would give 2.1.
            const float rise = GROUND_Y + *planted.priceAboveGround - middleOf(price).y;
            planted.part->SetLocalPosition(planted.part->LocalPosition() + UP * rise);
        }
        // The camera moves until the price is seen under the middle of a button of the HUD.
        const Vector3 middle = middleOf(price);
        // ScreenToWorld gives the point that lies under the button at the price's own depth.
        // Moving the camera by the difference, without turning it, brings the price to that very
        // place on screen.
        eye.SetPosition(eye.Position() + middle - lens.ScreenToWorld({Locate("humanAddButton"), lens.DepthOf(middle)}));
        // The linter quotes a text with the names of its parent and itself, so this finds this
        // price and not another with the same amount.
        const std::string quoted = fmt::format("\"{}\" ({}/{})", price.GetText(),
                                               price.Object().transform.Parent()->Object().name, price.Object().name);
        const testing::Matcher<std::vector<std::string>> named = Contains(HasSubstr(quoted));
        // Other problems may turn up as the camera moves about, so only the presence or absence of
        // this one price is tested.
        EXPECT_THAT(Problems(*game), planted.seen ? named : testing::Not(named)) << planted.where;
    }
}

// Tests both sides of a delay: a falling human is not reported, nor is one lifted into the air
// after two seconds. After four more the linter has to name him and say where he is.
TEST_F(WorldLintTest, AHumanWhoHangsInTheAirIsFoundOnlyOnceAFallWouldHaveEnded) {
    Tap("humanAddButton");
    Wait(0.5);
    EXPECT_THAT(HumanProblems(*game), IsEmpty()) << "while a new human falls";

    WorkerComponent& human = *OnTray().front();
    // Lifts him by 3 from where he stands, without the fall that a new human makes.
    Body(human).SetLocalPosition(Body(human).LocalPosition() + UP * 3.f);
    Wait(2);
    EXPECT_THAT(HumanProblems(*game), IsEmpty());
    Wait(4);
    EXPECT_THAT(HumanProblems(*game),
                ElementsAre(AllOf(HasSubstr(NameOf(human) + " has hung in the air"), HasSubstr("at ("))));
}

TEST_F(WorldLintTest, AButtonOverAPlotIsFoundWhereThePlotIsSeen) {
    // Of the middle save: the workshop and the first part of the launch site are open, the site's next part is on its
    // way up through the ground, and the harbour is closed behind its lock panel.
    for (const AreaLevelInfo& level : LoadedRun()->gameStat.currentArea->connectedArea_Right->areaLevelInfos) {
        const Vector3 at = level.areaParent->LocalPosition();
        // Sinks every part that is still below zero to the same depth, so the result does not
        // depend on how far it has already risen.
        if (at.y < 0) level.areaParent->SetLocalPosition({at.x, -1, at.z});
    }
    // The flag says whether the player can see the plot once the camera has brought it under the
    // button. The last two lie there too, but underground or in the closed harbour, and must not
    // be reported.
    const std::pair<const char*, bool> plots[] = {{"Init_Bicycle_Plot", true},
                                                  {"Rocket_HandleCrank_Plot", true},
                                                  {"Rocket_HamsterCauge_Plot", false},
                                                  {"Ship_Pump_Plot", false}};
    Transform& camera = LoadedRun()->gameStat.mainCamera->GetTransform();
    for (const auto& [plot, seen] : plots) {
        // The camera moves until the middle of the plate is seen under the middle of the button.
        const std::vector<SceneObject*> found = FindActiveObjects(plot);
        // With more than one object of this name, the camera might be aimed at a plate other than
        // the one that the message is about.
        ASSERT_EQ(found.size(), 1u) << plot;
        const Vector3 middle = found.front()->Get<Renderer>()->WorldBounds().center;
        const Camera& lens = *LoadedRun()->gameStat.mainCamera;
        const Vector3 under = lens.ScreenToWorld({Locate("humanAddButton"), lens.DepthOf(middle)});
        // The camera is only shifted, and from wherever the plot before left it, so each round
        // computes its move anew.
        camera.SetPosition(camera.Position() + middle - under);
        const testing::Matcher<std::vector<std::string>> over =
            Contains(HasSubstr("is over the plot " + std::string(plot)));
        EXPECT_THAT(Problems(*game), seen ? over : testing::Not(over)) << plot;
    }
}

/// A workshop past the tutorial: its first machine wants workers, and the next ones wait behind their signs.
class WorkersBubbleLintTest : public WorkshopTest {
protected:
    // The save's fields have to be set before StartFromSave, which starts the game with them.
    void SetUp() override {
        // The camera stands back from the whole of the first area, which its pump opens.
        save.areaLevels["Init"] = 2;
        save.machineUnlockStatuses["Init_Pump"] = false;
        StartFromSave();
        Wait(1);
    }

    // Keeps only the sentences about bubbles, so that other remarks on this stage do not disturb
    // the tests.
    static std::vector<std::string> BubbleProblems(const Playtest& game) {
        std::vector<std::string> found = Problems(game);
        std::erase_if(found, [](const std::string& problem) { return !problem.starts_with("the workers' bubble"); });
        return found;
    }

    /// Stands the first machine's bubble where the player sees a thing of the HUD or of the world.
    static void MoveBubbleOnto(const std::string& path) {
        // Only active objects are found, so a target that has to be opened must be open by now.
        // Failed assertions leave just this function, and the caller has to check for them.
        const std::vector<SceneObject*> bubbles =
            FindActiveObjects(std::string(FIRST_GENERATOR) + "_Plot/workersWanted/canvas");
        const std::vector<SceneObject*> targets = FindActiveObjects(path);
        ASSERT_FALSE(bubbles.empty());
        ASSERT_FALSE(targets.empty()) << path;
        Transform& bubble = bubbles.front()->transform;
        // A target on a canvas in the world has a position there that the bubble can take over.
        // One on a screen canvas has only a point in pixels, so that is turned back into the world
        // at the depth the bubble already has, which changes where it is seen but not how far
        // away. The target must lie under a canvas.
        if (targets.front()->GetInParents<Canvas>()->space == Canvas::Space::World) {
            bubble.SetPosition(targets.front()->transform.Position());
            return;
        }
        const Camera& camera = *LoadedRun()->gameStat.currentCamera;
        const Vector2 point = ScreenPointOf(*targets.front()).value();
        bubble.SetPosition(camera.ScreenToWorld({point, camera.DepthOf(bubble.Position())}));
    }
};

TEST_F(WorkersBubbleLintTest, ABubbleUnderTheHudOrOnAPriceOrASignIsNamed) {
    EXPECT_THAT(BubbleProblems(*game), IsEmpty());

    const std::string bubble = "the workers' bubble of " + std::string(FIRST_GENERATOR);
    struct Fault {
        std::string planted;
        std::string target;
        std::string found;
    };
    // The notice of an ad break comes last because it is not closed again and would otherwise stay
    // on screen during the other cases.
    const Fault faults[] = {
        {"under a HUD button", "settingOpenButton", bubble + " is under settingOpenButton"},
        {"over a price", "Init_RoomRunner_Plot/lockSign/labels/canvas/price/text", bubble + " is over \"100\""},
        {"over a lock's count", "Init_HamsterCauge_Plot/lockSign/labels/canvas/lockIcon/heldBackCount/text",
         bubble + " is over \"0/1\""},
        {"under the ad-break card", "adBreakUI", bubble + " is under adBreakUI"},
    };
    for (const Fault& fault : faults) {
        if (fault.target == "adBreakUI") Bus().onActivateAdBreakUI(true);
        Wait(0.1);
        // The bubble goes straight from one target to the next without being put back, and the
        // wait after it lets the move take effect before the linter looks.
        ASSERT_NO_FATAL_FAILURE(MoveBubbleOnto(fault.target));
        Wait(0.1);
        EXPECT_THAT(BubbleProblems(*game), Contains(HasSubstr(fault.found))) << fault.planted;
    }
}

}  // namespace
}  // namespace stickworks
