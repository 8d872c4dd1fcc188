/*
 * Checks where widgets lie and which graphic a touch finds, in screen pixels. No step runs between
 * a change and its check, so positions and hits have to follow at once. The canvas is scaled by
 * the smaller of the screen's ratios to 1080 by 1920.
 */
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/HitTest.h"
#include "support/WidgetTest.h"

namespace stickworks {
namespace {

using CanvasTest = WidgetTest;

TEST_F(CanvasTest, AnchorsFollowTheScreenWhileInactive) {
    Widget& bar = root.AddChild("bar").Add<Widget>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSize({-80, 200});
    Widget& corner = bar.Object().AddChild("corner").Add<Widget>();
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetAnchoredPosition({-10, 20});
    bar.Object().SetActive(false);

    // At 540 by 960 the scale is a half: the bar's right edge is at 1080 - 40 = 1040, the corner
    // sits 10 left of it, and 1030 / 2 = 515. Its height is (1920 - 200 + 20) / 2 = 870.
    const std::pair<Vector2, Vector3> cases[] = {
        {{540, 960}, {515, 870, 0}}, {{1080, 2400}, {1030, 2220, 0}}, {{720, 960}, {695, 870, 0}}};
    for (const auto& [screen, pixel] : cases) {
        engine.SetScreenSize(screen);
        EXPECT_THAT(corner.GetTransform().Position(), IsAt(pixel));
    }
}

TEST_F(CanvasTest, ReparentingKeepsTheAnchoredPositionOrTheRectangle) {
    Transform& panel = AddImage(root, {100, 0}, {400, 400}).GetTransform();
    Widget& strip = scene.CreateObject("strip").Add<Widget>();
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetAnchoredPosition({0, -50});

    strip.GetTransform().SetParent(&panel, Keep::LocalPose);
    EXPECT_THAT(strip.GetTransform().Position(), IsAt({640, 1110, 0}));
    strip.GetTransform().SetParent(&root.transform, Keep::WorldPose);
    // This is (640, 1110) measured from the middle of the root's top edge, (540, 1920). The width
    // stays 400 although the anchors now span 1080.
    EXPECT_EQ(strip.AnchoredPosition(), Vector2(100, -810));
    EXPECT_EQ(strip.LocalRect().Size().x, 400);
}

TEST_F(CanvasTest, HitsGoThroughScalesClipsAndGroups) {
    engine.SetScreenSize({540, 960});
    Image& window = AddImage(root, {}, {400, 400});
    window.GetWidget().clips = true;
    SceneObject& between = window.Object().AddChild("between");
    between.transform.SetLocalScale(ONE * 2.f);
    // In pixels the window spans 170 to 370. This image, doubled by its parent and halved by the
    // screen, spans 320 to 420, so 380 is on it but clipped.
    Image& inner = AddImage(between, {100, 0}, {100, 100});

    EXPECT_EQ(GraphicAt({315, 480}), &window);
    EXPECT_EQ(GraphicAt({325, 480}), &inner);
    EXPECT_EQ(GraphicAt({380, 480}), nullptr);
    inner.GetWidget().floats = true;
    EXPECT_EQ(GraphicAt({380, 480}), &inner);
    // A scale of zero leaves the inner image no area, and the window behind it takes the touch.
    between.transform.SetLocalScale({});
    EXPECT_EQ(GraphicAt({325, 480}), &window);
    root.Add<CanvasGroup>().takesTouches = false;
    EXPECT_FALSE(IsOverInterface({325, 480}));
}

TEST_F(CanvasTest, TheHighestOrderOfTheRunningScenesTakesTheTouch) {
    Image& own = AddImage(root, {}, {100, 100});
    Scene& other = engine.LoadScene(Template("Other", [](SceneObject&) {}));
    Canvas& second = other.CreateObject("canvas").Add<Canvas>(Canvas::Space::Screen, canvas.order - 1);
    Image& foreign = AddImage(second.Object(), {}, {100, 100});

    EXPECT_EQ(GraphicAt(MIDDLE), &own);
    second.order = canvas.order + 1;
    EXPECT_EQ(GraphicAt(MIDDLE), &foreign);
    other.paused = true;
    EXPECT_EQ(GraphicAt(MIDDLE), &own);
}

TEST_F(CanvasTest, AWorldCanvasIsTouchedThroughItsCamera) {
    Camera& camera = scene.CreateObject("camera").Add<Camera>();
    camera.GetTransform().SetPose({0, 10, 10}, Euler(45, 180, 0));
    Canvas& sign = scene.CreateObject("sign").Add<Canvas>(Canvas::Space::World);
    sign.facesCamera = true;
    sign.GetTransform().SetLocalScale(ONE * 0.01f);
    Image& image = AddImage(sign.Object(), {200, 0}, {100, 100});
    const Vector2 point = camera.WorldToScreen({-2, 0, 0});

    EXPECT_EQ(GraphicAt(point), nullptr);
    sign.eventCamera = &camera;
    EXPECT_EQ(GraphicAt(point), &image);
    // At a scale of 0.01 the image is 1 wide around x = -2, as the sign facing the camera has its
    // right towards negative x; -2.6 is past the edge at -2.5.
    EXPECT_EQ(GraphicAt(camera.WorldToScreen({-2.6f, 0, 0})), nullptr);
    EXPECT_THAT(ScreenCenter(image.GetWidget()), IsNear(point, 0.1f));
}

}  // namespace
}  // namespace stickworks
