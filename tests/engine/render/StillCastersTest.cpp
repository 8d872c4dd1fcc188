#include "engine/render/StillCasters.h"

namespace stickworks {
namespace {

constexpr int STILL = StillCasters::FRAMES_TO_STILL;

MeshRef Box() {
    return std::make_shared<Mesh>(std::vector<Vertex>{{.position = -ONE}, {.position = ONE}},
                                  std::vector<std::uint32_t>{});
}

/// Three casters on a view that the sun keeps, one frame at a time.
class StillCastersTest : public testing::Test {
protected:
    StillCastersTest() {
        for (int i = 0; i < 3; ++i) {
            pieces[i] = {.mesh = &meshes[i],
                         .materials = {&material, 1},
                         .properties = nullptr,
                         .toWorld = glm::translate(Matrix4(1), RIGHT * float(i))};
        }
    }

    StillCasters::Sorted Frame(int frames = 1) {
        StillCasters::Sorted sorted;
        for (int i = 0; i < frames; ++i) sorted = casters.Sort({&pieces[0], &pieces[1], &pieces[2]}, view);
        return sorted;
    }

    StillCasters casters;
    std::array<MeshRef, 3> meshes{Box(), Box(), Box()};
    MaterialRef material = std::make_shared<Material>();
    std::array<Piece, 3> pieces;
    Matrix4 view{1};
};

TEST_F(StillCastersTest, WhatStandsStillIsDrawnOnceAndKeptUntilItMovesOrGoes) {
    EXPECT_EQ(Frame(STILL - 1).still.size(), 0);
    StillCasters::Sorted sorted = Frame();
    EXPECT_TRUE(sorted.redraw);
    EXPECT_EQ(sorted.still.size(), 3);
    EXPECT_FALSE(Frame(5).redraw);

    // It leaves the kept map at once, and comes back to it only after standing still again.
    pieces[1].toWorld = glm::translate(pieces[1].toWorld, UP);
    sorted = Frame();
    EXPECT_TRUE(sorted.redraw);
    EXPECT_EQ(sorted.still, (PieceList{&pieces[0], &pieces[2]}));
    EXPECT_EQ(sorted.moving, (PieceList{&pieces[1]}));
    EXPECT_FALSE(Frame(STILL - 2).redraw);
    sorted = Frame();
    EXPECT_TRUE(sorted.redraw);
    EXPECT_EQ(sorted.still.size(), 3);

    // A machine rebuilt in its place has a new mesh.
    meshes[2] = Box();
    EXPECT_TRUE(Frame().redraw);
    EXPECT_EQ(Frame().still.size(), 2);

    sorted = casters.Sort({&pieces[0]}, view);
    EXPECT_TRUE(sorted.redraw);
    EXPECT_EQ(sorted.still, (PieceList{&pieces[0]}));
}

TEST_F(StillCastersTest, NothingIsKeptWhileTheSunsViewMovesAndAllIsDrawnAgainOnceItStops) {
    Frame(STILL);
    view = glm::translate(view, RIGHT);
    StillCasters::Sorted sorted = Frame();
    EXPECT_TRUE(sorted.redraw);
    EXPECT_TRUE(sorted.still.empty());
    EXPECT_EQ(sorted.moving.size(), 3);

    sorted = Frame();
    EXPECT_TRUE(sorted.redraw);
    EXPECT_EQ(sorted.still.size(), 3);
}

TEST_F(StillCastersTest, AMeshThatIsGoneIsNotTakenForANewOneAtItsAddress) {
    // The same mesh under another owner stands in for a new one that took the address of the old.
    const MeshRef box = meshes[0];
    auto owner = std::make_shared<int>();
    meshes[0] = MeshRef(owner, box.get());
    Frame(STILL);
    meshes[0] = MeshRef(std::make_shared<int>(), box.get());
    owner.reset();
    EXPECT_TRUE(Frame().redraw);
    EXPECT_FALSE(Frame().redraw);
}

}  // namespace
}  // namespace stickworks
