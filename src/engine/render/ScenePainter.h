#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/BoneTexture.h"
#include "engine/render/DrawStats.h"
#include "engine/render/GpuCache.h"
#include "engine/render/PieceGatherer.h"
#include "engine/render/StillCasters.h"
#include "engine/render/gl/Framebuffer.h"

namespace stickworks {

/// Draws the meshes, particles and sky of a scene as one camera sees them, with the sun's shadows. The painter owns it.
class ScenePainter {
public:
    ScenePainter(const std::filesystem::path& shaderFolder, DrawStats& stats);

    void BeginFrame(double engineTime);
    /// One pass, with a depth and shadows of its own. Leaves the target bound.
    void Draw(const Camera& camera, LayerMask layers, bool withSky, const gl::SmoothFramebuffer& target);

private:
    struct Pass;
    /// What a pass keeps of its shadows from one frame to the next, in the order of the passes of a frame.
    struct KeptShadows {
        std::optional<Vector2> depths;
        StillCasters casters;
        /// Those of the still casters, the size of what the view uses.
        std::optional<gl::Framebuffer> map;
    };

    void DrawShadowMap(const Pass& pass, const PieceList& casters, KeptShadows& kept);
    void DrawCasters(const Pass& pass, const PieceList& casters);
    void DrawBatches(const std::vector<Batch>& batches, SurfaceShader::Output output, const Pass& pass);
    void SetPassUniforms(const gl::Program& program, SurfaceShader::Output output, const Pass& pass) const;

    DrawStats& stats;
    PieceGatherer gatherer;
    Batcher batcher;
    gl::Buffer instances;
    GpuCache<Mesh, MeshBuffers> meshes;
    /// The same meshes for the shadow pass, which needs only where their vertices are.
    GpuCache<Mesh, MeshBuffers> outlines;
    BoneTexture bones;
    /// That of the pass being drawn, the still casters' copied in and the others drawn over them.
    gl::Framebuffer shadowMap;
    /// The corner of the shadow map in which the last view drew. Beyond it the map is clear.
    glm::ivec2 shadowMapUsed;
    std::vector<KeptShadows> keptShadows;
    /// Those drawn in this frame so far.
    std::size_t passes = 0;
    float time = 0;
};

}  // namespace stickworks
