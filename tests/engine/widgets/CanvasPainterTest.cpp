/*
 * Renders canvases and a camera's view off the screen and reads the pixels back. Paint captures
 * the engine's present state into the picture and At reads from it, so a change to the scene shows
 * only after the next Paint. The camera's white backdrop fills what nothing else covers, which
 * lets plain colors tell what was drawn where.
 */
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace stickworks {
namespace {

constexpr Color PURE_WHITE{1, 1, 1, 1};
constexpr Color PURE_BLACK{0, 0, 0, 1};
constexpr Color PURE_RED{1, 0, 0, 1};
constexpr Color PURE_BLUE{0, 0, 1, 1};

auto ShowsColor(const Color& color) {
    return IsNear(color, 0.03f);
}

SpriteRef Drawing(std::string_view attributes, std::string_view shapes) {
    return MakeSprite(fmt::format("<svg width='30' height='30' {}>{}</svg>", attributes, shapes));
}

/// A quarter-size screen, on which a camera draws white.
class CanvasPainterTest : public WidgetTest {
protected:
    CanvasPainterTest() {
        // The canvas stays 1080 by 1920 units, so At(-540, -960) reads pixel (0, 0) and At(100, 0)
        // reads pixel (160, 240).
        engine.SetScreenSize({270, 480});
        camera.backdrop = Camera::Backdrop::Color;
        camera.backdropColor = PURE_WHITE;
    }

    void Paint() { picture = painter.Capture(engine); }
    /// In canvas units from the middle.
    Color At(int x, int y) const { return picture.At(135 + x / 4, 240 + y / 4); }

    Camera& camera = scene.CreateObject("camera").Add<Camera>();
    // The painter is built on the context, so it has to be declared after it.
    GlContext context = GlContext::Offscreen();
    Painter painter{context, engine.assetFolder};
    Picture picture;
};

TEST_F(CanvasPainterTest, SlicesClipsAndFadesInOneDrawCall) {
    AddImage(root, {0, 500}, {800, 400}).sprite =
        Drawing("data-border='20 0 0 20'",
                "<rect width='30' height='30' fill='red'/><rect width='16' height='16' fill='blue'/>");
    // Though transparent, it still clips the larger black image to 100 units from the middle.
    // Black at half strength over white gives the gray at 92, while 108 is outside.
    Image& mask = AddImage(root, {}, {200, 200});
    mask.GetWidget().clips = true;
    mask.color.a = 0;
    Image& turned = AddImage(mask.Object(), {}, {600, 600});
    turned.GetTransform().SetLocalRotation(Euler(0, 0, 30));
    turned.color = PURE_BLACK;
    mask.Object().Add<CanvasGroup>().alpha = 0.5f;
    Paint();

    // The image's left and top edges are at -400 and 700. The blue corner keeps its size within
    // the border, so 28 units in is red already; stretched with the whole, blue would reach about
    // 427 units in.
    EXPECT_THAT(At(-396, 692), ShowsColor(PURE_BLUE));
    EXPECT_THAT(At(-372, 692), ShowsColor(PURE_RED));
    EXPECT_THAT(At(-396, 668), ShowsColor(PURE_RED));
    EXPECT_THAT(At(92, 92), ShowsColor({0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THAT(At(108, 92), ShowsColor(PURE_WHITE));
    EXPECT_EQ(painter.Stats().drawCalls, 1);
}

TEST_F(CanvasPainterTest, SpritesHaveNoFringesAndSurviveAFullAtlas) {
    AddImage(root, {}, {333, 333}).sprite = Drawing("", "<circle cx='15' cy='15' r='15' fill='white'/>");
    Paint();
    // White on white, so a dark rim around the circle would show.
    EXPECT_THAT(picture.pixels, testing::Each(Picture::Pixel(255)));

    // Each takes a quarter of the atlas, and only its corner is on the screen.
    for (int i = 0; i < 6; ++i) {
        // The left edges are 100 apart and a strip, 1 part in 30 of 3200, is about 107 wide, so it
        // shows up to where the next image begins. The checks look 30 units in.
        AddImage(root, {1600 + 100 * i, 0}, {3200, 3200}).sprite =
            Drawing("", fmt::format("<rect width='1' height='30' fill='{}'/>", i % 2 ? "blue" : "red"));
    }
    Paint();
    for (int i = 0; i < 6; ++i) EXPECT_THAT(At(100 * i + 30, 0), ShowsColor(i % 2 ? PURE_BLUE : PURE_RED)) << i;
}

TEST_F(CanvasPainterTest, NoOutlineCoversALetter) {
    Text& text = root.AddChild("text").Add<Text>("WW田");
    text.format.fontSize = 300;
    text.color = PURE_RED;
    const auto count = [&](const Color& color) {
        // Exact matches leave out the blended pixels at the edges of the letters.
        return std::ranges::count(picture.pixels, Picture::Pixel(color * 255.f));
    };
    Paint();
    const auto bare = count(PURE_RED);
    text.outlineWidth = 0.18f;
    Paint();

    // Makes sure that there are letters to compare; after that the outline may change the red by
    // 20 pixels at most.
    EXPECT_GT(bare, 4000);
    EXPECT_NEAR(count(PURE_RED), bare, 20);
    EXPECT_GT(count(PURE_BLACK), bare);
}

TEST_F(CanvasPainterTest, TheIrisOpensWithItsCutOff) {
    Image& wipe = AddImage(root, {}, Canvas::DESIGN_SIZE);
    wipe.material = std::make_shared<Material>(Material{"Iris"});
    wipe.color = PURE_BLACK;
    for (const float cutOff : {0.f, 0.3f, 1.f}) {
        wipe.properties.Set("_CutOff", cutOff);
        Paint();
        // The middle opens first and the corner last, so at 0.3 the two differ.
        EXPECT_THAT(At(0, 0), ShowsColor(cutOff > 0 ? PURE_WHITE : PURE_BLACK));
        EXPECT_THAT(At(-540, -960), ShowsColor(cutOff < 1 ? PURE_BLACK : PURE_WHITE));
    }
}

TEST_F(CanvasPainterTest, CamerasCoverLowerCanvasesAndDrawTheWorldCanvasesOfTheirLayers) {
    AddImage(root, {0, 800}, {100, 100}).color = PURE_BLACK;
    for (const auto& [depth, color] : {std::pair(500.f, PURE_RED), {900.f, PURE_BLUE}}) {
        SceneObject& sign = scene.CreateObject("sign").Add<Canvas>(Canvas::Space::World).Object();
        sign.transform.SetPosition({0, 0, depth});
        sign.layer = color == PURE_RED ? Layer{3} : Layer::Default;
        AddImage(sign, {}, {100, 100}).color = color;
    }
    Paint();
    EXPECT_THAT(At(0, 0), ShowsColor(PURE_RED));
    EXPECT_THAT(At(0, 800), ShowsColor(PURE_BLACK));

    // Without layer 3 the farther blue sign appears, and with the canvas ordered below the camera,
    // the backdrop covers the black image.
    camera.layers = {Layer::Default};
    canvas.order = camera.order - 1;
    Paint();
    EXPECT_THAT(At(0, 0), ShowsColor(PURE_BLUE));
    EXPECT_THAT(At(0, 800), ShowsColor(PURE_WHITE));
}

TEST_F(CanvasPainterTest, AMeshHidesTheWorldCanvasBehindIt) {
    const std::vector<Vertex> leftHalf{{{0, -50, 50}}, {{0, 50, 50}}, {{-50, 0, 50}}};
    // The indices list the triangle in both windings, so that it shows from either side.
    scene.CreateObject("wall").Add<Renderer>(std::make_shared<Mesh>(leftHalf, std::vector{0u, 1u, 2u, 0u, 2u, 1u}),
                                             std::make_shared<Material>());
    SceneObject& sign = scene.CreateObject("sign").Add<Canvas>(Canvas::Space::World).Object();
    sign.transform.SetPosition({0, 0, 100});
    AddImage(sign, {}, {100, 100}).color = PURE_RED;
    Paint();

    EXPECT_THAT(At(100, 0), ShowsColor(PURE_RED));
    EXPECT_THAT(At(-100, 0), testing::Not(ShowsColor(PURE_RED)));
}

TEST_F(CanvasPainterTest, AnImageShowsWhatACameraDraws) {
    camera.target = std::make_shared<RenderTexture>();
    SceneObject& sign = scene.CreateObject("sign").Add<Canvas>(Canvas::Space::World).Object();
    // The sign reaches from the middle upward, so a texture shown upside down would swap the two
    // colors.
    AddImage(sign, {0, 50}, {100, 100}).color = PURE_RED;
    sign.transform.SetPosition({0, 0, 100});
    AddImage(root, {}, {400, 400}).texture = camera.target;
    Paint();

    EXPECT_THAT(At(0, 100), ShowsColor(PURE_RED));
    EXPECT_THAT(At(0, -100), ShowsColor(PURE_WHITE));
}

}  // namespace
}  // namespace stickworks
