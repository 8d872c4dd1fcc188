/*
 * Bakes every state of the "human" graph by posing a figure at even steps through the clip and
 * skinning its vertices on the CPU. BakeClip gathers all frames in one flat list, each frame in
 * the mesh's vertex order, and CSMain relies on that order to find column and row. The two bakers
 * differ only in how Pose brings the figure to a moment.
 */
#include "authoring/TextureBakers.h"

#include <bit>

#include "authoring/Studio.h"
#include "content/art/stickman/StickMan.h"
#include "engine/animation/AnimationGraph.h"
#include "framework/util/Lists.h"

namespace stickworks {
namespace {

constexpr float SAMPLE_PERIOD = 0.05f;

// Rounds up twice: a clip of 1.3 seconds has about 26 periods and gets 32 frames. A count of 0
// gives 1, so there is at least one row.
int PowerOfTwoFor(float count) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(count))));
}

}  // namespace

std::vector<VertInfo> BakeMesh(const SkinnedRenderer& renderer) {
    std::vector<VertInfo> baked;
    for (const Vertex& vertex : renderer.mesh->vertices) {
        // The two weights add up to 1: a boneBlend of 0.25 takes three quarters of the first bone
        // and one quarter of the second.
        const Matrix4 skin = renderer.BoneMatrix(vertex.bones[0]) * (1 - vertex.boneBlend) +
                             renderer.BoneMatrix(vertex.bones[1]) * vertex.boneBlend;
        // The 3x3 part leaves out the translation, which must not shift a direction. Blended
        // matrices can change its length, hence the normalizing.
        const auto turned = [&](const Vector3& direction) { return glm::normalize(glm::mat3(skin) * direction); };
        baked.push_back({Vector3(skin * Vector4(vertex.position, 1)), turned(vertex.normal),
                         turned(LookRotation(vertex.normal) * RIGHT)});
    }
    return baked;
}

void CSMain(int vertCount, std::span<const VertInfo> info, HalfTexture& outPosition, HalfTexture& outNormal,
            HalfTexture& outTangent) {
    // With a vertCount of 3, sample 7 goes to column 1 of row 2.
    for (int i = 0; i < CountOf(info); ++i) {
        const int vertex = i % vertCount;
        const int frame = i / vertCount;
        outPosition.Set(vertex, frame, {info[i].position, 1});
        outNormal.Set(vertex, frame, {info[i].normal, 1});
        outTangent.Set(vertex, frame, {info[i].tangent, 1});
    }
}

void ATextureBaker::Bake(const std::filesystem::path& folder) {
    MakeFolder(folder);
    for (const AnimationState& state : Asset<AnimationGraph>("human")->States()) BakeClip(state, folder);
}

void ATextureBaker::BakeClip(const AnimationState& state, const std::filesystem::path& folder) {
    // A figure of its own, so that nothing is left of the clip before.
    SceneObject& root = studio.GetScene().CreateObject("StickMan");
    StickMan figure = BuildStickMan(root, 0);
    const int vertCount = CountOf(figure.renderer->mesh->vertices);
    const int frames = PowerOfTwoFor(state.clip.Length() / SAMPLE_PERIOD);

    std::vector<VertInfo> info;
    for (int frame = 0; frame < frames; ++frame) {
        // The share stays below 1: of 32 frames the last stands at 31/32, so the clip's very end
        // is not recorded.
        Pose(figure, state, static_cast<float>(frame) / frames);
        std::ranges::copy(BakeMesh(*figure.renderer), std::back_inserter(info));
    }

    // Only the width needs rounding here, as frames is a power of two already. 300 vertices get
    // 512 columns, and those from 300 on keep the blank's values.
    const HalfTexture blank(PowerOfTwoFor(vertCount), frames);
    HalfTexture positions = blank, normals = blank, tangents = blank;
    CSMain(vertCount, info, positions, normals, tangents);
    const auto save = [&](const char* kind, const HalfTexture& texture) {
        WriteWhole(folder / fmt::format("{}.{}.{}.ktx", root.name, state.name, kind), texture.ToKtx());
    };
    save("posTex", positions);
    save("normTex", normals);
    save("tangentTex", tangents);

    root.Destroy();
    studio.GetScene().DestroyDoomed();
}

void AnimationTextureBaker::Pose(StickMan& figure, const AnimationState& state, float share) {
    state.clip.Sample(figure.animator->GetTransform(), share * state.clip.Length());
}

void AnimatorTextureBaker::Pose(StickMan& figure, const AnimationState& state, float share) {
    // Restarting at the share and stepping by no time has the animator set the pose without
    // playing on past it.
    figure.animator->Restart(state.name, share);
    studio.Step(0);
}

}  // namespace stickworks
