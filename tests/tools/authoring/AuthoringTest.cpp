/*
 * Compares what the authoring tools write or return with results worked out another way: baked
 * animation textures with a freshly skinned mesh, a swept mesh with vertices computed by hand, two
 * icons with each other, and a CSV file with its exact text. The fixture gives its tests a
 * temporary folder for output and a Studio whose scene they fill themselves. The CSV test needs no
 * scene, so it makes a folder of its own.
 */
#include <cstring>

#include <glm/gtc/packing.hpp>

#include "authoring/CSVWriter.h"
#include "authoring/SplineMeshGenerator.h"
#include "authoring/StickManIconCreator.h"
#include "authoring/Studio.h"
#include "authoring/TextureBakers.h"
#include "content/art/stickman/StickMan.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/storage/Files.h"
#include "framework/runtime/SplineMeshComponent.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace stickworks {
namespace {

class AuthoringTest : public testing::Test {
protected:
    TempFolder folder;
    Studio studio;
};

// The bytes are copied because an offset into a file need not be aligned for T. The bounds check
// of at() covers the first byte alone, so the caller has to know that the whole value fits.
template <class T>
T ValueAt(const std::string& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

TEST_F(AuthoringTest, ABakedPositionIsTheSkinnedVertexOfItsFrame) {
    // Byte offsets in a KTX file that has no key-value data: a header of 64 bytes, then four for
    // the image size, so the first texel is at 68.
    constexpr std::size_t WIDTH_AT = 36, HEIGHT_AT = 40, TEXELS_AT = 68;
    AnimationTextureBaker(studio).Bake(folder.path / "clips");
    AnimatorTextureBaker(studio).Bake(folder.path / "animator");

    SceneObject& root = studio.GetScene().CreateObject("Model");
    const StickMan figure = BuildStickMan(root, 0);
    const AnimationGraph& graph = figure.animator->Graph();
    const AnimationClip& clip = graph.States()[*graph.FindState("RunToUFO")].clip;
    // A quarter of the clip matches row frames / 4 of the texture below. A clip of 0.7 s, for
    // example, gets 16 rows, and its row 4 shows the pose at 0.175 s.
    clip.Sample(root.transform, clip.Length() / 4);
    const std::vector<VertInfo> skinned = BakeMesh(*figure.renderer);

    for (const char* baker : {"clips", "animator"}) {
        const std::string file = ReadFile(folder.path / baker / "StickMan.RunToUFO.posTex.ktx").value();
        const auto width = ValueAt<std::uint32_t>(file, WIDTH_AT);
        const auto frames = ValueAt<std::uint32_t>(file, HEIGHT_AT);
        EXPECT_EQ(width, std::bit_ceil(skinned.size()));
        EXPECT_EQ(frames, std::bit_ceil(static_cast<unsigned>(std::ceil(clip.Length() / 0.05f))));
        ASSERT_EQ(file.size(), TEXELS_AT + 8 * width * frames);

        const auto texel = [&](std::size_t x, std::size_t y) {
            // A texel is four half floats, hence the 8 bytes; the fourth is dropped.
            return Vector3(glm::unpackHalf4x16(ValueAt<std::uint64_t>(file, TEXELS_AT + 8 * (y * width + x))));
        };
        float moved = 0;
        for (std::size_t vertex = 0; vertex < skinned.size(); ++vertex) {
            ASSERT_THAT(texel(vertex, frames / 4), IsAt(skinned[vertex].position)) << baker << ", vertex " << vertex;
            moved = std::max(moved, glm::distance(texel(vertex, 0), skinned[vertex].position));
        }
        // Without this, a bake that repeats one pose in every row could pass.
        EXPECT_GT(moved, 0.05f);
    }
}

TEST_F(AuthoringTest, ASweepHasARingForEachStepAndAnUnraisedOneAtTheEnd) {
    const auto at = [this](float z) {
        Transform& point = studio.GetScene().CreateObject("Point").transform;
        point.SetPosition(FORWARD * z);
        return &point;
    };
    auto& path = studio.GetScene().CreateObject("Path").Add<SplineMeshComponent>();
    // A roof profile 4 wide and 2 high, raised by 0.25, with a ring each 0.75. Over a length of 2
    // the rings stand at 0, 0.75, 1.5 and 2, with three vertices each.
    const SplineMeshGenerator ridge{Curve::Lines({{0, 0}, {0.5f, 1}, {1, 0}}), 4, 2, Curve::Lines({{0, 0.25f}}), 0.75f};
    EXPECT_EQ(ridge.GenerateMeshData(path), nullptr);

    path.nodes = {{at(0), at(1), 2}, {at(2), at(2), 0}};
    path.totalDistance = 2;
    const MeshRef mesh = ridge.GenerateMeshData(path);
    ASSERT_EQ(mesh->vertices.size(), 4 * 3u);
    ASSERT_EQ(mesh->indices.size(), 3 * 2 * 6u);
    EXPECT_THAT(std::vector(mesh->indices.begin(), mesh->indices.begin() + 6), testing::ElementsAre(0, 3, 1, 3, 4, 1));
    // The peak of the second ring: 2 of height and 0.25 of raise. The last ring, checked next,
    // lies at 0 without the raise.
    EXPECT_THAT(mesh->vertices[4].position, IsAt({0, 2.25f, 0.75f}));
    EXPECT_THAT(mesh->vertices[11].position, IsAt({2, 0, 2}));
    EXPECT_THAT(mesh->vertices[0].normal, IsAt(glm::normalize(UP - RIGHT)));
}

TEST_F(AuthoringTest, IconsAreNamedAfterTheirSkinAndLevel) {
    const GlContext context = GlContext::Offscreen();
    Painter painter(context, Engine::Current().assetFolder);
    const SkinData hat{.sprite = Asset<Sprite>("coin")};
    StickManIconCreator creator(studio, painter);
    creator.fileName = folder.path / "Icon_";
    creator.captureTypeList = {Resources().stickManTypes[2]};
    creator.fileNameTailList = {"yellow"};
    creator.captureSkinDatas = {&hat};
    creator.captureSkinNameTailList = {"hat"};

    creator.StartCreateIcon();
    creator.isSkinCapture = true;
    creator.StartCreateIcon();
    // Equal pictures would mean that the skin was not drawn.
    EXPECT_NE(ReadFile(folder.path / "Icon_yellow.png").value(), ReadFile(folder.path / "Icon_hat.yellow.png").value());
}

TEST(CSVWriter, AppendsInAsciiReplacesInUtf8AndOwnsUpToAFailure) {
    const TempFolder folder;
    const std::string name = folder.path / "table";
    EXPECT_TRUE(CSVWriter::SaveCSV({{"old"}}, name));
    EXPECT_TRUE(CSVWriter::SaveCSVUTF8({{"a", "棒"}}, name));
    // Only this row is appended. Its empty cell still gets a comma, and the character outside
    // ASCII becomes a single question mark.
    EXPECT_TRUE(CSVWriter::SaveCSV({{"", "棒x"}}, name));
    EXPECT_EQ(ReadFile(name + ".csv"), "a,棒\n,?x\n");

    const LogCapture log;
    EXPECT_FALSE(CSVWriter::SaveCSV({{"a"}}, name + "/missing/table"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace stickworks
