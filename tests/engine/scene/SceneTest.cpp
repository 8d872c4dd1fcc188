/*
 * Drives scenes through frames and checks what scripts, transforms and a camera make of them. A
 * script writes its callbacks into a string owned by the test, so that one comparison covers both
 * which callbacks ran and their order. Destroying and unloading take effect in the next step, not
 * at the call.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Script.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

class Diary : public Script {
public:
    explicit Diary(std::string& out) : out(out) {}

private:
    void OnCreate() override { out += "create "; }
    void OnEnable() override {
        Script::OnEnable();
        out += "enable ";
    }
    void OnStart() override { StartRoutine(Note()); }
    void OnFrame(float) override { out += "frame "; }
    void OnDisable() override {
        Script::OnDisable();
        out += "disable ";
    }
    void OnDestroy() override { out += "destroy"; }

    Routine Note() {
        out += "routine ";
        co_return;
    }

    // The string has to outlive the script, as OnDestroy still writes to it; both tests step once
    // more before they return.
    std::string& out;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AScriptLivesWithItsTree) {
    std::string diary;
    const Template recipe("Parent", [&](SceneObject& root) {
        root.AddChild("Child").Add<Diary>(diary);
        // This entry comes out ahead of create, so the callbacks wait until the tree is built.
        diary += "built ";
    });
    const std::size_t before = scene.Objects().size();

    SceneObject& parent = recipe.Instantiate(scene);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    parent.Destroy();
    // The parent can still be searched after Destroy, and destroying the child as well must not
    // end it twice.
    parent.transform.Find("Child")->Object().Destroy();
    Step();

    EXPECT_EQ(diary, "built create enable frame routine disable enable frame disable destroy");
    EXPECT_EQ(scene.Objects().size(), before);
}

TEST_F(SceneTest, AnUnloadedSceneEndsWithTheFrame) {
    std::string diary;
    engine.LoadScene(Template("Extra", [&](SceneObject& root) { root.Add<Diary>(diary); }));
    engine.UnloadScene("Extra");
    EXPECT_TRUE(engine.FindScene("Extra"));

    Step();
    EXPECT_FALSE(engine.FindScene("Extra"));
    EXPECT_THAT(diary, testing::EndsWith("disable destroy"));
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
    Transform& parent = scene.CreateObject("Parent").transform;
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(ONE * 2.f);
    Transform& child = scene.CreateObject("Child").transform;
    child.SetPosition({12, 0, 0});

    // The child lies 2 along x, where the turned parent looks, and the parent's scale makes that 1
    // along its local forward.
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsAt(FORWARD));
    EXPECT_THAT(child.Forward(), IsAt(FORWARD));
    EXPECT_THAT(child.WorldScale(), IsAt(ONE));

    parent.SetPosition({});
    EXPECT_THAT(child.Position(), IsAt({2, 0, 0}));
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(child.Position(), IsAt(FORWARD));
}

TEST_F(SceneTest, ScreenPointsGoToTheWorldAndBack) {
    Camera& camera = scene.CreateObject("Camera").Add<Camera>();
    camera.fieldOfView = 12;
    camera.GetTransform().SetPose({0, 56, 57}, Euler(45, 180, 0));

    // The point is 56 below and 56 ahead of a camera tilted by 45 degrees, so it is dead center at
    // a depth of 56 times the root of 2.
    EXPECT_THAT(camera.WorldToScreen({0, 0, 1}), IsAt({540, 960, 56 * std::sqrt(2.f)}, 0.05f));
    const Vector3 point{-2, 1, 4};
    const Vector3 onScreen = camera.WorldToScreen(point);
    // The camera looks towards negative z, which puts negative x on the right.
    EXPECT_GT(onScreen.x, 540);
    EXPECT_THAT(camera.ScreenToWorld(onScreen), IsAt(point));
    const Ray ray = camera.ScreenToRay(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsAt(point));
}

}  // namespace
}  // namespace stickworks
