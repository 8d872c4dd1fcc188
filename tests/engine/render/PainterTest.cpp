/*
 * Renders small scenes offscreen and judges the painter by single pixels, by whole pictures
 * compared with each other, and by its counts of draw calls and triangles. A test places tiles
 * with Put, calls Draw, and asks At for the colour where a point of the world falls in the
 * picture. At reads the picture stored last, so a change to the scene needs a new capture before
 * it can be checked. Tests that write shaders of their own capture with a second painter on the
 * same context and store its result in the same field.
 */
#include <fstream>

#include "engine/core/SpeedTricks.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StillCasters.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color SAND = Rgb(0xF3DDB0);
constexpr Color RED = Rgb(0xFF0000);
constexpr Color BLUE = Rgb(0x0000FF);
constexpr Color BLACK = Rgb(0);
constexpr Layer TRAY{5};

// The tolerance of 0.03 is under 8 of 255 steps, which leaves room for rounding but not for a
// shadow, taken in these tests to lie below 0.8 of the sand's red.
auto Shows(const Color& color) {
    return IsNear(color, 0.03f);
}

// Each call makes a new material. Tests that expect tiles to share a draw hand the same reference
// to each of them.
MaterialRef Make(Material material) {
    return std::make_shared<Material>(std::move(material));
}

// Light and shadow leave this colour as it is, so a test can expect the very value it passed in.
MaterialRef Flat(const Color& color, Blend blend = Blend::Opaque) {
    return Make({.shader = "Unlit", .properties = {{COLOR_PROPERTY, color}}, .blend = blend});
}

/// Level and facing up, two units across. Its +x edge follows the second bone.
MeshRef Tile() {
    std::vector<Vertex> corners;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // The corner with uv (1, 0), for example, lies at (1, 0, -1) and has a blend of 1, so it
        // moves wholly with bone 1, while corners with uv.x = 0 stay with bone 0.
        corners.push_back({.position = {2 * uv.x - 1, 0, 2 * uv.y - 1}, .uv = uv, .bones = {0, 1}, .boneBlend = uv.x});
    }
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// The game's own view: a long lens, far off, looking down toward -z.
class PainterTest : public EngineTest {
protected:
    PainterTest() {
        engine.SetScreenSize({180, 320});
        camera.fieldOfView = 12;
        // The line of sight runs through the origin, 80.61 units away (57 times the root of 2), so
        // points (0, k, k) share the middle of the picture, one behind the other. Turned by 180
        // degrees, the camera has the world's -x on its right.
        camera.GetTransform().SetPose({0, 57, 57}, Euler(45, 180, 0));
    }

    /// The game's shaders in the data folder, beside which a test writes surfaces of its own.
    std::filesystem::path CopiedShaders() {
        const std::filesystem::path shaders = dataFolder.path / "shaders";
        // Works once per test: without an option to overwrite, the copy throws when the files are
        // already there.
        std::filesystem::copy(engine.assetFolder / "shaders", shaders, std::filesystem::copy_options::recursive);
        return shaders;
    }

    // The tile is 2 units wide, so a scale of 30 gives a ground 60 units across. The reference
    // points into the scene and must not be used once the object has been destroyed and a Step
    // taken.
    template <class Kind = Renderer>
    Kind& Put(const Vector3& position, const MaterialRef& material, float scale = 1) {
        SceneObject& object = scene.CreateObject("Tile");
        object.transform.SetPosition(position);
        object.transform.SetLocalScale(Vector3(scale));
        return object.Add<Kind>(tile, material);
    }

    // Gives whatever was drawn at that pixel, which may be something nearer along the line of
    // sight than the point asked for. The fixture's camera decides the pixel, whichever painter
    // made the picture.
    Color At(const Vector3& world) const {
        const glm::ivec2 pixel = camera.WorldToScreen(world);
        return picture.At(pixel.x, pixel.y);
    }

    void Draw() { picture = painter.Capture(engine); }

    // The painter is built on the context, and members are made in the order they are declared, so
    // the context has to stay above it.
    GlContext context = GlContext::Offscreen();
    Painter painter{context, engine.assetFolder};
    Camera& camera = scene.CreateObject("Camera").Add<Camera>();
    MeshRef tile = Tile();
    // Names no shader and so gets the default one, which the tests expect to be lit and to take
    // shadows.
    MaterialRef sand = Make({.properties = {{COLOR_PROPERTY, SAND}}});
    Picture picture;
};

// In each view a tile floats 3 units over the ground. The second view lies 112 units below the
// large ground, and the third looks toward +z, where the camera's right is +x. The same offsets
// from the camera's axes must find the shadow at both headings, so the light has to turn with the
// camera.
TEST_F(PainterTest, SunlitTopsKeepTheirColourAndCoolShadowsFallToTheRightOfThePicture) {
    // The ground far above must not darken the underground.
    Put({}, sand, 300);
    struct View {
        Vector3 ground;
        float heading;
    };
    for (const auto& [ground, heading] : {View{{}, 180}, View{{0, -112, 0}, 180}, View{{90, 0, 0}, 0}}) {
        Transform& eye = camera.GetTransform();
        eye.SetRotation(Euler(45, heading, 0));
        // Backing off along the view keeps the ground point in the middle. In the second view the
        // eye ends up near y = -55, still under the large ground at 0.
        eye.SetPosition(ground - eye.Forward() * 80.f);
        if (ground.y < 0) Put(ground, sand, 30);
        Put(ground + UP * 3.f, sand);
        Draw();

        // Multiplying by (1, 0, 1) takes the height out of the camera's up vector and leaves a
        // step of about 0.7 along the ground, up the picture.
        const Color shade = At(ground + eye.Right() * 2.f + eye.Up() * Vector3(1, 0, 1));
        EXPECT_LT(shade.r, SAND.r * 0.8f);
        // Shade is cool when it keeps a larger share of the sand's blue than of its red.
        EXPECT_GT(shade.b / SAND.b, shade.r / SAND.r);
        EXPECT_THAT(At(ground - eye.Right() * 2.f), Shows(SAND));
        EXPECT_THAT(At(ground + UP * 3.f), Shows(SAND));
    }
}

TEST_F(PainterTest, TheShadowOfWhatStoodStillFollowsItWhenItMovesAndGoesWithIt) {
    Put({}, sand, 30);
    Renderer& block = Put(UP * 3.f, sand);
    const Transform& eye = camera.GetTransform();
    // Looks in the last picture at the spot where a tile 3 units up throws its shadow on the
    // ground below.
    const auto shaded = [&](const Vector3& over) {
        return At(over - UP * 3.f + eye.Right() * 2.f + eye.Up() * Vector3(1, 0, 1)).r < SAND.r * 0.8f;
    };
    const Vector3 moved(0, 3, -5);
    // One frame more than FRAMES_TO_STILL, so that the last picture is drawn with the tile counted
    // as still. Moving it must then also remove its shadow from what was kept for the still
    // casters.
    for (int frame = 0; frame <= StillCasters::FRAMES_TO_STILL; ++frame) Draw();
    EXPECT_TRUE(shaded(UP * 3.f));

    block.GetTransform().SetPosition(moved);
    // Covers the whole way from moving back to still: on no frame may the old shadow linger or the
    // new one be missing.
    for (int frame = 0; frame <= StillCasters::FRAMES_TO_STILL; ++frame) {
        Draw();
        ASSERT_FALSE(shaded(UP * 3.f)) << frame;
        ASSERT_TRUE(shaded(moved)) << frame;
    }

    block.Object().Destroy();
    Step();
    Draw();
    EXPECT_FALSE(shaded(moved));
}

TEST_F(PainterTest, WithoutTheMapOfStillShadowsThePictureIsTheSame) {
    Put({}, sand, 30);
    Put(UP * 3.f, sand);
    // Lets the tile become still first, as otherwise the kept map might play no part in the
    // picture compared.
    for (int frame = 0; frame <= StillCasters::FRAMES_TO_STILL; ++frame) Draw();
    const Picture kept = picture;
    speedTricks.stillShadows = false;
    Draw();
    // Back to the defaults, so the last Draw checks that switching the map on again also changes
    // no pixel.
    speedTricks = {};
    EXPECT_TRUE(picture.pixels == kept.pixels);
    Draw();
    EXPECT_TRUE(picture.pixels == kept.pixels);
}

TEST_F(PainterTest, TheOverlayPassIsDrawnOverTheWorldAndShadesOnlyItself) {
    camera.overlayLayers = {TRAY};
    Put({}, sand, 30);
    const Vector3 block(1.5f, 3, 7);
    Put(block, sand);
    // Lies under the ground at y = 0 and is seen only because the overlay is not hidden by the
    // world's depth.
    Put({0, -2, 0}, sand, 2).Object().layer = TRAY;
    // Hovers 2 units over the large tray tile and throws its shadow on the middle of it.
    Put({1.2f, 0, 0.8f}, sand, 0.5f).Object().layer = TRAY;
    Put({2, 2, -4}, Flat(RED)).Object().layer = TRAY;
    Draw();

    EXPECT_LT(At({0, -2, 0}).r, SAND.r * 0.8f);
    EXPECT_THAT(At({2, 2, -4}), Shows(RED));
    // Here the red tile's shadow would fall on the ground if the overlay shaded the world.
    EXPECT_THAT(At({0.8f, 0, -4.8f}), Shows(SAND));
    // The world keeps its own shadows, though the overlay's were drawn before them.
    const Transform& eye = camera.GetTransform();
    EXPECT_LT(At(block - UP * 3.f + eye.Right() * 2.f + eye.Up() * Vector3(1, 0, 1)).r, SAND.r * 0.8f);
}

TEST_F(PainterTest, CopiesShareADrawWhateverTheirColourAndNumbersAndThoseOutOfViewCostNothing) {
    const MaterialRef meter = Make({.shader = "Fill", .properties = {{"_AlongUv", 1.f}, {"_EmptyColor", BLACK}}});
    const MaterialRef red = Flat(RED);
    Put({3, 0, 0}, red);
    Put({3, 0, 4}, red).properties.Set(COLOR_PROPERTY, BLUE);
    Put({0, 0, 0}, meter).properties.Set("_FillAmount", 0.5f);
    Renderer& empty = Put({0, 0, 4}, meter);
    Put({100, 0, 0}, sand);
    Draw();

    EXPECT_THAT(At({3, 0, 0}), Shows(RED));
    EXPECT_THAT(At({3, 0, 4}), Shows(BLUE));
    // On the tile z follows uv.y: z = -0.6 is uv.y 0.2, within the filled half, and z = 0.6 is
    // 0.8, beyond it. The point at z = 3.4 is also at 0.2, but on the meter that was given no
    // fill.
    EXPECT_THAT(At({0, 0, -0.6f}), Shows(Rgb(0x52E06B)));
    EXPECT_THAT(At({0, 0, 0.6f}), Shows(BLACK));
    EXPECT_THAT(At({0, 0, 3.4f}), Shows(BLACK));
    // One for each material, and one for all the shadows.
    EXPECT_EQ(painter.Stats().drawCalls, 3);
    // Four tiles in view make 8 triangles and their shadows 8 more. The tile at x = 100 adds to
    // neither count.
    EXPECT_EQ(painter.Stats().triangles, 16);

    // A value set on a renderer overrides the shared material for that renderer alone, so the
    // other meter stays black.
    empty.properties.Set("_EmptyColor", BLUE);
    Draw();
    EXPECT_THAT(At({0, 0, 4}), Shows(BLUE));
    EXPECT_THAT(At({0, 0, 0.6f}), Shows(BLACK));
}

TEST_F(PainterTest, ACrowdIsOneDrawInWhichEachBendsWithItsOwnBones) {
    const MaterialRef red = Flat(RED);
    Transform* lastArm = nullptr;
    // More bones than one line of the bone texture holds.
    for (int i = 0; i < 150; ++i) {
        // The first 149 figures lie on one another at z = 4, and the last lies alone at the
        // origin, so a mix-up of bones shows at either place.
        auto& figure = Put<SkinnedRenderer>({0, 0, i < 149 ? 4 : 0}, red);
        lastArm = &figure.Object().AddChild("Arm").transform;
        lastArm->SetLocalPosition(RIGHT);
        figure.Bind({&figure.GetTransform(), lastArm});
        // Leaves the shadow pass empty, so the single draw counted below is that of the colours.
        figure.castsShadow = false;
    }
    // The arm was bound at x = 1, so moving it to 3 carries the last tile's +x edge from 1 to 3,
    // and 2.5 comes to lie on the tile.
    lastArm->SetLocalPosition(RIGHT * 3.f);
    Draw();

    EXPECT_THAT(At({2.5f, 0, 0}), Shows(RED));
    EXPECT_THAT(At({-0.7f, 0, 0}), Shows(RED));
    EXPECT_THAT(At({2.5f, 0, 4}), Shows(BLACK));
    EXPECT_EQ(painter.Stats().drawCalls, 1);
}

TEST_F(PainterTest, AMeshSplitWhereItsNormalsAndUvChangeCastsTheShadowOfTheWhole) {
    // Each triangle of the tile with corners of its own, as a mesh has them where its faces meet at an edge.
    std::vector<Vertex> corners;
    for (const std::uint32_t index : tile->indices) {
        Vertex corner = tile->vertices[index];
        // Position and bones stay those of the tile, only normal and uv differ. As flat red shows
        // neither, a pixel that differs points to the shape or the shadow.
        corner.normal = corners.size() < 3 ? UP : glm::normalize(Vector3(1, 1, 0));
        corner.uv = Vector2(static_cast<float>(corners.size()));
        corners.push_back(corner);
    }
    const MeshRef split = std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5});
    Put({}, sand, 30);
    std::vector<Picture> pictures;
    for (const MeshRef& mesh : {tile, split}) {
        auto& figure = Put<SkinnedRenderer>(UP * 3.f, Flat(RED));
        figure.mesh = mesh;
        Transform& arm = figure.Object().AddChild("Arm").transform;
        figure.Bind({&figure.GetTransform(), &arm});
        // Moved after Bind, so the +x edge is drawn out from 1 to 3, and the shadow has to be that
        // of the stretched tile.
        arm.SetLocalPosition(RIGHT * 2.f);
        Draw();
        pictures.push_back(picture);
        figure.Object().Destroy();
        Step();
    }

    const Transform& eye = camera.GetTransform();
    EXPECT_LT(At(RIGHT * 2.f + eye.Right() * 2.f + eye.Up() * Vector3(1, 0, 1)).r, SAND.r * 0.8f);
    EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
}

TEST_F(PainterTest, ACoarserCopyStandsInWhereTheScreenCannotShowTheDetailAndTheCoarsestCastsTheShadow) {
    // The tile drawn over itself so many times, which shows the same.
    const auto layered = [&](int layers, std::vector<LowDetail> lowDetails = {}) {
        std::vector<std::uint32_t> indices;
        for (int i = 0; i < layers; ++i) indices.insert(indices.end(), tile->indices.begin(), tile->indices.end());
        return std::make_shared<Mesh>(tile->vertices, std::move(indices), std::move(lowDetails));
    };
    // The pixels that one unit covers at the origin: the screen's height over the height in units
    // that the view spans at that depth.
    const float pixelsPerUnit = engine.ScreenSize().y / (2 * camera.HalfExtent().y * camera.DepthOf({}));
    struct Case {
        float middleBelow;
        int colorTriangles;
    };
    for (const auto& [middleBelow, colorTriangles] : {Case{pixelsPerUnit * 0.9f, 8}, Case{pixelsPerUnit * 1.1f, 4}}) {
        SCOPED_TRACE(middleBelow);
        Renderer& renderer = Put({}, Flat(RED));
        // The meshes have 8, 4 and 2 triangles. With the limit at 0.9 of the real size the full
        // mesh is drawn, and at 1.1 the middle copy. The shadow takes the coarsest either way, so
        // the totals are 10 and 6.
        renderer.mesh = layered(4, {{layered(2), middleBelow}, {layered(1)}});
        Draw();

        EXPECT_THAT(At({0.5f, 0, 0.5f}), Shows(RED));
        EXPECT_EQ(painter.Stats().triangles, colorTriangles + 2);
        renderer.Object().Destroy();
        Step();
    }
}

TEST_F(PainterTest, MirroredMeshesAndCablesShowTheirOutsides) {
    // A negative scale on one axis turns the winding of the triangles round, and the top would
    // vanish if the painter did not allow for it.
    Put({}, sand).GetTransform().SetLocalScale({-2, 1, 0.5f});
    // The doubled point makes a stretch of no length, which has no direction of its own. The cable
    // must still show on both sides of it.
    const std::vector<Vector3> points{{-3, 0, 4}, {3, 0, 4}, {3, 0, 4}, {3, 0, 9}};
    scene.CreateObject("Cable").Add<LineRenderer>(points, 0.6f, sand);
    Draw();

    EXPECT_THAT(At({1.5f, 0, 0}), Shows(SAND));
    EXPECT_THAT(At({0, 0.3f, 4}), IsNear(SAND, 0.15f));
    EXPECT_THAT(At({3, 0.3f, 7}), IsNear(SAND, 0.15f));
}

TEST_F(PainterTest, LaterMaterialsAndWhatIsSeeThroughAreLaidOverFromFarToNear) {
    // Both see-through tiles lie on the line of sight to the origin and are added nearest first,
    // against the order they need. Green over blue gives (0, 0.5, 0.5), and red over that (0.5,
    // 0.25, 0.25); the other order would give (0.25, 0.5, 0.25).
    Put({0, 2, 2}, Flat(Rgb(0xFF0000, 0.5f), Blend::Alpha));
    Put({0, 1, 1}, Flat(Rgb(0x00FF00, 0.5f), Blend::Alpha));
    Put({}, Flat(BLUE));
    Renderer& marked = Put({3, 0, 0}, Flat(BLACK));
    marked.properties.Set(COLOR_PROPERTY, BLUE);
    const MaterialRef glow = Flat(Rgb(0xFF0000, 0.5f), Blend::Additive);
    marked.SetOverlay(glow, true);
    // Setting the same overlay again must not add it twice: red at half strength gives 0.5 once,
    // but would reach 1 if laid on double.
    marked.SetOverlay(glow, true);
    Draw();

    EXPECT_THAT(At({}), Shows({0.5f, 0.25f, 0.25f, 1}));
    EXPECT_THAT(At({3, 0, 0}), Shows({0.5f, 0, 1, 1}));
}

TEST_F(PainterTest, SkyLampsAndParticlesShow) {
    scene.Service<Lighting>().sky = Make({.shader = "Sky", .properties = {{"_TopColor", BLUE}, {"_BottomColor", RED}}});
    Put({}, Make({.properties = {{COLOR_PROPERTY, BLACK}}}), 2);
    SceneObject& lamp = scene.CreateObject("Lamp");
    lamp.transform.SetPosition({1, 0.3f, 0});
    lamp.Add<Light>();
    SceneObject& puff = scene.CreateObject("Puff");
    puff.transform.SetPosition({0, 0, 6});
    puff.Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 20}}, .speed = 0, .size = 2, .palette = {SAND}});
    // Lets the burst at time 0 go off; at speed 0 its particles stay where the puff is.
    Step();
    Draw();

    // Rows count from the bottom, so row 319 is the top of the picture.
    EXPECT_THAT(picture.At(0, 319), Shows(BLUE));
    EXPECT_THAT(picture.At(179, 0), Shows(RED));
    // Both points lie on the same black tile, so the difference between them is the lamp's doing.
    EXPECT_GT(At({1, 0, 0}).g, At({-1, 0, 0}).g + 0.05f);
    EXPECT_THAT(At({0, 0, 6}), Shows(SAND));
    EXPECT_EQ(painter.Stats().drawCalls, 4);
}

TEST_F(PainterTest, LaterCamerasDrawTheirOwnLayersOverEarlierOnesOrIntoTheirTextures) {
    camera.layers = {Layer::Default};
    Put({}, Flat(BLUE), 3);
    // Lies behind the blue tile as seen from the camera, so it shows only if the second camera
    // keeps the colours before it but not their depth.
    Put({0, -1, -1}, Flat(RED)).Object().layer = TRAY;
    // Sits on the same object and so shares the first camera's pose.
    Camera& second = camera.Object().Add<Camera>();
    second.fieldOfView = 12;
    second.order = 1;
    second.layers = {TRAY};
    second.backdrop = Camera::Backdrop::Keep;
    Draw();
    EXPECT_THAT(At({}), Shows(RED));
    EXPECT_THAT(At({2, 0, 0}), Shows(BLUE));

    second.target = std::make_shared<RenderTexture>(RenderTexture{{64, 32}});
    second.backdrop = Camera::Backdrop::Color;
    second.backdropColor = {};
    Draw();
    EXPECT_THAT(At({}), Shows(BLUE));
    const Picture icon = painter.Capture(engine, second.target);
    // The middle of the 64 by 32 texture and not of the screen, with the distance from the camera
    // as the third number.
    EXPECT_THAT(second.WorldToScreen({}), IsAt({32, 16, 80.61f}, 0.01f));
    EXPECT_THAT(icon.At(32, 16), Shows(RED));
    EXPECT_EQ(icon.At(0, 0).a, 0);
}

TEST_F(PainterTest, AMeshThatIsDroppedIsNotKeptAlive) {
    Put({}, sand).Object().Destroy();
    Draw();
    // The reference taken out of the fixture dies at the end of this statement, so anything still
    // holding the mesh after the Step would be the painter or the scene. The tile is null from
    // here on, so Put is of no more use in this test.
    const std::weak_ptr<const Mesh> dropped = std::exchange(tile, nullptr);
    Step();
    EXPECT_TRUE(dropped.expired());
    Draw();
    EXPECT_THAT(At({}), Shows(BLACK));
}

TEST_F(PainterTest, CodeThatAFileLeavesOutWhereASharedPropertyIsZeroShowsWhereItIsNot) {
    const std::filesystem::path shaders = CopiedShaders();
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // painter reads it.
    std::ofstream(shaders / "surface/Switched.glsl") << "VECTOR(_Over, 0.0, 0.0, 0.0, 0.0)\n"
                                                        "void Paint(inout Surface s) {\n"
                                                        "    s.glow = 1.0;\n"
                                                        "#ifdef WITH_Over\n"
                                                        "    s.albedo = _Over.rgb;\n"
                                                        "#endif\n"
                                                        "}\n";
    Painter other(context, dataFolder.path);
    const MaterialRef switched = Make({.shader = "Switched", .properties = {{COLOR_PROPERTY, RED}}});
    Put({0, 0, 0}, switched);
    // The material leaves _Over at zero, and only this renderer sets it. The choice of code must
    // therefore heed the renderer's own values too, or this tile would stay red.
    Put({0, 0, 4}, switched).properties.Set("_Over", BLUE);
    picture = other.Capture(engine);

    EXPECT_THAT(At({0, 0, 0}), Shows(RED));
    EXPECT_THAT(At({0, 0, 4}), Shows(BLUE));
}

TEST_F(PainterTest, TheMarkingsOfAMeshAreDrawnApartAndOnlyThereWithTheCodeThatPaintsThem) {
    const std::filesystem::path shaders = CopiedShaders();
    std::ofstream(shaders / "surface/Marking.glsl") << "void Paint(inout Surface s) {\n"
                                                       "    s.glow = 1.0;\n"
                                                       "#ifdef MARKED\n"
                                                       "    s.albedo = vec3(0, 0, 1);\n"
                                                       "#endif\n"
                                                       "}\n";
    Painter other(context, dataFolder.path);
    // Two tiles side by side, of which the second is marked.
    std::vector<Vertex> vertices = tile->vertices;
    std::vector<std::uint32_t> indices = tile->indices;
    for (Vertex vertex : tile->vertices) {
        vertex.position.x += 3;
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : tile->indices) indices.push_back(index + 4);
    // The last argument is the index at which the markings begin: 6, right after the first tile's
    // two triangles.
    const auto marked = std::make_shared<Mesh>(vertices, indices, std::vector<LowDetail>{}, tile->indices.size());
    for (const auto& [shader, drawCalls] : {std::pair{"Marking", 2}, std::pair{"Unlit", 1}}) {
        SCOPED_TRACE(shader);
        Renderer& both = Put({}, Make({.shader = shader, .properties = {{COLOR_PROPERTY, RED}}}));
        both.mesh = marked;
        picture = other.Capture(engine);

        EXPECT_THAT(At({0, 0, 0}), Shows(RED));
        // The names are plain character pointers, so one side is made a string to compare the text
        // and not the addresses.
        EXPECT_THAT(At({3, 0, 0}), Shows(shader == std::string("Marking") ? BLUE : RED));
        // Its shadow is cast by one draw of the whole.
        EXPECT_EQ(other.Stats().drawCalls, drawCalls + 1);
        // Four triangles in colour and four in shadow, whether or not the markings are drawn
        // apart.
        EXPECT_EQ(other.Stats().triangles, 8);
        both.Object().Destroy();
        Step();
    }
}

TEST_F(PainterTest, WhatOnlySwaysIsShownSwayedAndCastsTheShadowOfItsMeshAtRest) {
    const std::filesystem::path shaders = CopiedShaders();
    std::ofstream(shaders / "surface/Swaying.glsl") << "void Sway(inout Surface s) {\n"
                                                       "    s.world.x += 4.0;\n"
                                                       "}\n"
                                                       "void Paint(inout Surface s) {}\n";
    Painter other(context, dataFolder.path);
    Put({}, sand, 30);
    Put(UP * 3.f, Make({.shader = "Swaying", .properties = {{COLOR_PROPERTY, RED}}}));
    const Transform& eye = camera.GetTransform();
    const Vector3 swayed = UP * 3.f + RIGHT * 4.f;
    const auto shaded = [&](const Vector3& over) {
        return At(over - UP * 3.f + eye.Right() * 2.f + eye.Up() * Vector3(1, 0, 1)).r < SAND.r * 0.8f;
    };
    // Once drawn among the moving casters, and then from the map of the still ones.
    for (int frame = 0; frame <= StillCasters::FRAMES_TO_STILL; ++frame) {
        picture = other.Capture(engine);
        ASSERT_THAT(At(swayed), Shows(RED)) << frame;
        // The tile has left its place at rest, so the ground behind it shows, though the shadow
        // still falls from there.
        ASSERT_THAT(At(UP * 3.f), Shows(SAND)) << frame;
        ASSERT_TRUE(shaded(UP * 3.f)) << frame;
        ASSERT_FALSE(shaded(swayed)) << frame;
    }
}

TEST_F(PainterTest, AMissingOrFaultyShaderIsNamed) {
    const std::filesystem::path shaders = CopiedShaders();
    std::ofstream(shaders / "surface/BadCode.glsl") << "void Paint(inout Surface s) { s.nothing = 1; }";
    std::ofstream(shaders / "surface/BadProperty.glsl") << "NUMBER(_Amount)\nvoid Paint(inout Surface s) {}";
    Painter other(context, dataFolder.path);

    Renderer& renderer = Put({}, sand);
    // Only the capture is expected to throw, not the making of the painter or the material. One
    // renderer takes each shader in turn, so a capture meets a single faulty one, and the painter
    // must still work after the failure before it.
    for (const std::string name : {"Missing", "BadCode", "BadProperty"}) {
        renderer.SetMaterial(Make({.shader = name}));
        EXPECT_THAT([&] { other.Capture(engine); }, ThrowsMessage<FatalError>(HasSubstr(name + ".glsl")));
    }
}

using LongPainterTest = PainterTest;

// The alias gives this test a suite name of its own, by which it can be run or left out apart from
// the others. A shader that does not compile makes the capture throw, so no pixels need checking.
TEST_F(LongPainterTest, EverySurfaceShaderCompiles) {
    // Also skinned, and on a coarse copy that has markings.
    const MeshRef coarse = std::make_shared<Mesh>(
        tile->vertices, tile->indices,
        std::vector<LowDetail>{{std::make_shared<Mesh>(tile->vertices, tile->indices, std::vector<LowDetail>{}, 3),
                                std::numeric_limits<float>::infinity()}});
    // Takes whatever the folder holds, so a new surface is covered without a change here. The
    // limit of infinity on the coarse copy has it chosen at any size.
    for (const auto& file : std::filesystem::directory_iterator(engine.assetFolder / "shaders/surface")) {
        const MaterialRef material = Make({.shader = file.path().stem()});
        Put({}, material);
        Put({}, material).mesh = coarse;
        auto& skinned = Put<SkinnedRenderer>({}, material);
        skinned.mesh = coarse;
        skinned.Bind({&skinned.GetTransform(), &skinned.GetTransform()});
    }
    EXPECT_NO_THROW(Draw());
    // And from so near that the shadow map's texels are wider than pixels, where the shadow is looked up otherwise.
    camera.GetTransform().SetPosition(camera.GetTransform().Position() * 0.1f);
    EXPECT_NO_THROW(Draw());
}

}  // namespace
}  // namespace stickworks
