#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "authoring/HalfTexture.h"

// Both bakers record every clip of the stick-man as three textures, with a column for each vertex and a row for each
// frame: <object>.<clip>.posTex.ktx, .normTex.ktx and .tangentTex.ktx.
namespace stickworks {

class SkinnedRenderer;
class Studio;
struct AnimationState;
struct StickMan;

struct VertInfo {
    Vector3 position;
    Vector3 normal;
    /// Round the modelled figure's upright axis, since the meshes carry none of their own.
    Vector3 tangent;
};

/// The vertices as the bones now stand, in the world.
std::vector<VertInfo> BakeMesh(const SkinnedRenderer& renderer);

/// Lays the samples, frame after frame, into the rows of the three textures.
void CSMain(int vertCount, std::span<const VertInfo> info, HalfTexture& outPosition, HalfTexture& outNormal,
            HalfTexture& outTangent);

class ATextureBaker {
public:
    explicit ATextureBaker(Studio& studio) : studio(studio) {}
    virtual ~ATextureBaker() = default;

    /// Throws FatalError when the folder cannot be written.
    void Bake(const std::filesystem::path& folder);

protected:
    /// Puts the figure into the pose that a state has after a share of its length.
    virtual void Pose(StickMan& figure, const AnimationState& state, float share) = 0;

    Studio& studio;

private:
    void BakeClip(const AnimationState& state, const std::filesystem::path& folder);
};

/// Samples each clip by itself.
class AnimationTextureBaker final : public ATextureBaker {
public:
    using ATextureBaker::ATextureBaker;

private:
    void Pose(StickMan& figure, const AnimationState& state, float share) override;
};

/// Has the animator play each state, with whatever its graph blends in.
class AnimatorTextureBaker final : public ATextureBaker {
public:
    using ATextureBaker::ATextureBaker;

private:
    void Pose(StickMan& figure, const AnimationState& state, float share) override;
};

}  // namespace stickworks
