/*
 * Plays a late save through the areas and checks that the bubbles asking for workers stay clear of
 * the HUD, the signs, each other and the moving parts of their machines. Each test first rewrites
 * the save through StartLate, then passes Visit a function that is called in one area after
 * another. The first suite empties the seats and relies on WorkersWantedProblems, for several
 * screen sizes and sets of shut machines. The second keeps the seats taken, records on screen what
 * each machine's parts sweep over, and compares that with the bubble's own rectangle.
 */
#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "content/stage/generators/Generators.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/world/AreaInfo.h"
#include "playtest/BubbleLint.h"
#include "playtest/GameView.h"
#include "playtest/SaveFixtures.h"
#include "playtest/Targets.h"
#include "support/PlayTest.h"

namespace stickworks {
namespace {

/// A late player's stage with the seats emptied, so that every open machine and belt wants workers, and some machines
/// shut again, so that their signs stand among the bubbles.
struct BubbleTour {
    const char* name;
    Vector2 size;
    std::vector<std::string> locked;
};

// GoogleTest finds this by its name and signature when it prints a parameter, so a failure shows
// the tour's name instead of the raw bytes of the struct.
void PrintTo(const BubbleTour& tour, std::ostream* out) {
    *out << tour.name;
}

const std::vector<std::string> EVERY_OTHER = {"Init_Pump",           "Init_Seesaw",        "Rocket_RotateFurnace",
                                              "Rocket_HamsterCauge", "Ship_HandleCrank",   "Ship_RotateFurnace",
                                              "Underground_Pump",    "Underground_Bicycle"};
const std::vector<std::string> THE_OTHERS = {
    "Init_HamsterCauge", "Init_Blanco",        "Rocket_Windmill",         "Rocket_RoomRunner",       "Ship_RoomRunner",
    "Ship_HandleCrank",  "Ship_RotateFurnace", "Underground_HandleCrank", "Underground_HamsterCauge"};

constexpr Vector2 BUBBLE_SMALL{540, 960};
constexpr Vector2 BUBBLE_TALL{1080, 2400};
constexpr Vector2 BUBBLE_SQUARE{768, 1024};

// Each set of shut machines is paired with each screen size. The names become the suffixes of the
// test names, so they must be unique and hold only letters, digits and underscores.
const BubbleTour BUBBLE_TOURS[] = {
    {"AllOpenSmall", BUBBLE_SMALL, {}},
    {"AllOpenTall", BUBBLE_TALL, {}},
    {"AllOpenSquare", BUBBLE_SQUARE, {}},
    {"EveryOtherSmall", BUBBLE_SMALL, EVERY_OTHER},
    {"EveryOtherTall", BUBBLE_TALL, EVERY_OTHER},
    {"EveryOtherSquare", BUBBLE_SQUARE, EVERY_OTHER},
    {"TheOthersSmall", BUBBLE_SMALL, THE_OTHERS},
    {"TheOthersTall", BUBBLE_TALL, THE_OTHERS},
    {"TheOthersSquare", BUBBLE_SQUARE, THE_OTHERS},
};

/// Plays the areas with machines in turn, from the first to the cave.
class StageTour : public PlayTest {
protected:
    // Writes the late save, lets the caller change it and starts the game from it. The save is a
    // JSON text held as a string inside the preferences, so it is parsed and dumped separately
    // from them. A failed assertion here only leaves this function, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void StartLate(const std::function<void(nlohmann::json& save)>& change) {
        WriteProgressSave(dataFolder.path, Progress::Late);
        const std::filesystem::path file = dataFolder.path / "preferences.json";
        nlohmann::json preferences = nlohmann::json::parse(ReadFile(file).value());
        nlohmann::json save = nlohmann::json::parse(preferences["GameSave"].get<std::string>());
        change(save);
        preferences["GameSave"] = save.dump();
        ASSERT_FALSE(ReplaceFile(file, preferences.dump()));
        // The backup gets the same content, so the unchanged save cannot come back from it.
        ASSERT_FALSE(ReplaceFile(file.string() + ".bak", preferences.dump()));
        Start();
        ASSERT_TRUE(WaitUntil([] { return LoadedRun() != nullptr; }, 15));
        Wait(3);
    }

    /// Looks at each area once the game takes taps there.
    void Visit(const std::function<void(const std::string& area)>& look) {
        // The empty entry stands for the area where the game starts. The way then leads right
        // twice, back left once and down the stairs. The step to the left returns to an area
        // already looked at, so the five entries give four looks.
        for (const char* way :
             {"", "areaMoveButton_Right", "areaMoveButton_Right", "areaMoveButton_Left", "stairsDown"}) {
            if (*way) {
                ASSERT_TRUE(WaitUntil([&] { return LoadedRun()->gameStat.playable && IsReachable(way); }, 60)) << way;
                Tap(way);
                // The game may still count as playable at the moment of the tap. Without this
                // pause the next wait could succeed before the move has begun.
                Wait(0.5);
                ASSERT_TRUE(WaitUntil([] { return LoadedRun()->gameStat.playable; }, 10)) << way;
                Wait(1);
            }
            if (std::string(way) != "areaMoveButton_Left") look(LoadedRun()->gameStat.currentArea->areaName);
        }
    }
};

class LongWorkersBubbleTourTest : public StageTour, public testing::WithParamInterface<BubbleTour> {};

TEST_P(LongWorkersBubbleTourTest, NoBubbleIsUnderTheHudOrOverASignOrAnotherBubble) {
    options.size = GetParam().size;
    ASSERT_NO_FATAL_FAILURE(StartLate([](nlohmann::json& save) {
        // Replaces a list by those of its items that are wanted. It begins with an explicit empty
        // array, because a default JSON value would be written as null if nothing were kept.
        const auto keep = [](nlohmann::json& list, const std::function<bool(const nlohmann::json&)>& wanted) {
            nlohmann::json kept = nlohmann::json::array();
            for (const nlohmann::json& item : list) {
                if (wanted(item)) kept.push_back(item);
            }
            list = kept;
        };
        // Keeps the humans without a machine and drops those who work at one, which empties the
        // seats. A human whose entry lacks the key counts as having no machine.
        keep(save["existHumanInfos"],
             [](const nlohmann::json& human) { return human.value("workingTargetMachineName", "").empty(); });
        // Dropping a machine's status from the save is what shuts it; with an empty locked list
        // all the statuses stay.
        keep(save["machineUnlockStatuses"]["elementList"], [](const nlohmann::json& status) {
            return std::ranges::count(GetParam().locked, status["key"].get<std::string>()) == 0;
        });
        save["hyperBoostInfo"]["isHyperBoost"] = false;
    }));
    ASSERT_NO_FATAL_FAILURE(Visit([&](const std::string& area) {
        // The check for problems would pass trivially in an area that shows no bubble, so there
        // has to be at least one.
        EXPECT_FALSE(FindActiveObjects("workersWanted").empty()) << area;
        EXPECT_THAT(WorkersWantedProblems(), testing::IsEmpty()) << area;
        // The notice of an ad break comes in whatever area the player is.
        GameEvent& bus = LoadedRun()->masterSystem.gameEvent;
        bus.onActivateAdBreakUI(true);
        Wait(0.5);
        EXPECT_TRUE(IsActive("adBreakUI")) << area;
        EXPECT_THAT(WorkersWantedProblems(), testing::IsEmpty()) << area << ", with the notice of an ad break";
        // The notice is taken away again so that the first check in the next area runs without it.
        bus.onActivateAdBreakUI(false);
    }));
}

// The generator names each test after its tour, where GoogleTest would otherwise append an index.
INSTANTIATE_TEST_SUITE_P(BubbleTour, LongWorkersBubbleTourTest, testing::ValuesIn(BUBBLE_TOURS),
                         [](const testing::TestParamInfo<BubbleTour>& info) { return std::string(info.param.name); });

/// A machine's bubble, or a belt's, and the parts that its machine or its modules move.
struct Watched {
    // The bounds taken at the start tell whether the part has moved at all. As long as it has not,
    // swept stays empty and the part is left out of the comparison.
    struct Part {
        const Renderer* renderer;
        Bounds first;
        /// All that it has been seen to cover since it first moved.
        std::optional<Rect> swept;
    };
    std::vector<Part> parts;
};

class LongBubblesOnTheStageTest : public StageTour {
protected:
    // Looks at direct children only and returns null when none has the name.
    static const SceneObject* ChildNamed(const Transform& parent, std::string_view name) {
        for (const Transform* child : parent.Children()) {
            if (child->Object().name == name) return &child->Object();
        }
        return nullptr;
    }
    /// On a machine's plate, or over the belt of a module.
    static const SceneObject* BubbleOf(const SceneObject& machine) {
        // The bubble is sought beside the machine, under their common parent, so the machine must
        // have one. If it is not there, it may hang under the point named workersWantedAt.
        const Transform& holder = *machine.transform.Parent();
        if (const SceneObject* bubble = ChildNamed(holder, "workersWanted")) return bubble;
        const SceneObject* point = ChildNamed(holder, "workersWantedAt");
        return point ? ChildNamed(point->transform, "workersWanted") : nullptr;
    }
    // The smallest screen rectangle around the points. It starts inside out, from plus to minus
    // infinity, so the first point sets both corners; with no points it stays inside out and
    // overlaps nothing.
    static Rect Seen(const std::vector<Vector3>& points) {
        const Camera& camera = *LoadedRun()->gameStat.currentCamera;
        Rect rect{Vector2(INFINITY), Vector2(-INFINITY)};
        for (const Vector3& point : points) {
            const Vector2 seen(camera.WorldToScreen(point));
            rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
        }
        return rect;
    }
    // Projects the vertices themselves. The corners of a bounding box would claim more of the
    // screen than a turned part covers.
    static Rect Seen(const Renderer& part) {
        std::vector<Vector3> points;
        const Matrix4 toWorld = part.GetTransform().LocalToWorld();
        for (const Vertex& vertex : part.mesh->vertices) points.emplace_back(toWorld * Vector4(vertex.position, 1));
        return Seen(points);
    }
    /// As the bubble faces the camera, and as high as it bobs.
    static Rect SeenBubble(const SceneObject& bubble) {
        // The corners are laid out along the camera's own right and up, 0.65 to each side of the
        // middle. The 0.12 added to half the height allows for the bobbing, so one rectangle holds
        // for the whole time watched.
        const Transform& camera = LoadedRun()->gameStat.currentCamera->GetTransform();
        constexpr Vector2 HALF{0.65f, BUBBLE_HEIGHT / 2 + 0.12f};
        const Vector3 middle = bubble.transform.Position();
        const Vector3 across = camera.Rotation() * RIGHT * HALF.x;
        const Vector3 up = camera.Rotation() * UP * HALF.y;
        return Seen({middle - across - up, middle + across + up, middle - across + up, middle + across - up});
    }
};

TEST_F(LongBubblesOnTheStageTest, EveryBubbleStandsClearOfAllThatItsMachineMovesAtWork) {
    // Every seat is taken, by humans of the first level, as a machine's first workers are.
    ASSERT_NO_FATAL_FAILURE(StartLate([](nlohmann::json& save) {
        for (nlohmann::json& human : save["existHumanInfos"]) {
            if (!human.value("workingTargetMachineName", "").empty()) human["characterTypeIndex"] = 0;
        }
    }));
    ASSERT_NO_FATAL_FAILURE(Visit([&](const std::string& area) {
        std::map<const SceneObject*, Watched> watched;
        for (EntityComponent* machine : LoadedRun()->gameStat.currentArea->machines) {
            SceneObject& root = machine->ToEntity().sceneObject;
            const SceneObject* bubble = BubbleOf(root);
            // Only power generators that have a bubble are watched; other machines of the area are
            // passed over.
            if (!machine->GetComponent<PowerGeneratorComponent>() || !bubble) continue;
            Watched& entry = watched[bubble];
            for (const SceneObject* object : root.Tree()) {
                // Humans have an entity of their own.
                if (object->GetInParents<EntityComponent>() != machine) continue;
                object->ForEach<Renderer>([&](const Renderer& part) {
                    // Seen reads the mesh without a check, so a renderer that has none must not
                    // get into the list.
                    if (part.IsLive() && part.mesh) entry.parts.push_back({&part, part.WorldBounds(), std::nullopt});
                });
            }
        }
        ASSERT_FALSE(watched.empty()) << area;
        // Samples the machines at work every five frames for 2.5 seconds. The rectangles are in
        // pixels, so they can be joined only while the camera stands still.
        for (double seconds = 0; seconds < 2.5; seconds += 5 * Playtest::FRAME) {
            Wait(5 * Playtest::FRAME);
            for (auto& [bubble, entry] : watched) {
                for (Watched::Part& part : entry.parts) {
                    const Bounds now = part.renderer->WorldBounds();
                    // The shift of the centre and the change of size are added, so a part that
                    // turns in place is noticed as well when its box changes. Once something is
                    // recorded the test is skipped, and a part that passes its first position
                    // again still counts.
                    if (!part.swept &&
                        glm::distance(now.center, part.first.center) + glm::distance(now.size, part.first.size) < 0.01f)
                        continue;
                    const Rect seen = Seen(*part.renderer);
                    part.swept = part.swept
                                     ? Rect{glm::min(part.swept->min, seen.min), glm::max(part.swept->max, seen.max)}
                                     : seen;
                }
            }
        }
        for (const auto& [bubble, entry] : watched) {
            const Rect rect = SeenBubble(*bubble);
            for (const Watched::Part& part : entry.parts) {
                if (!part.swept) continue;
                // The overlap on each axis, negative where there is a gap. If the bubble spans 100
                // to 200 and the part 180 to 260, it is 200 - 180 = 20; for a part that begins at
                // 230 it is -30. The two collide only if both axes are positive.
                const Vector2 overlap = glm::min(rect.max, part.swept->max) - glm::max(rect.min, part.swept->min);
                EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0)
                    << bubble->transform.Parent()->Object().name << " in " << area << ": "
                    << part.renderer->Object().name << " moves through it by " << overlap.x << " x " << overlap.y
                    << " pixels";
            }
        }
    }));
}

}  // namespace
}  // namespace stickworks
