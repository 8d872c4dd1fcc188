#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/BoneTexture.h"
#include "engine/render/DrawStats.h"
#include "engine/render/GpuCache.h"
#include "engine/render/PieceGatherer.h"
#include "engine/render/ShadowView.h"
#include "engine/render/StillCasters.h"
#include "engine/render/gl/Framebuffer.h"

namespace stickworks {

struct Lighting;

/// Draws the meshes, particles and sky of a scene as one camera sees them, with the sun's shadows. The painter owns it.
///
/// A pass is prepared, which draws its shadow map, and then drawn. The passes of one target are best all prepared
/// before any is drawn: a software driver then draws their shadow maps while it is handed the colours, where a pass
/// that prepared after another was drawn would wait for all of that one's pixels.
class ScenePainter {
public:
    ScenePainter(const std::filesystem::path& shaderFolder, DrawStats& stats);

    void BeginFrame(double engineTime);
    /// One pass, with a depth and shadows of its own: gathers what it draws and draws its shadow map. Gives the pass,
    /// for `Draw`.
    std::size_t Prepare(const Camera& camera, LayerMask layers, bool withSky);
    /// The colours of a pass prepared in this frame, handed to the driver to be drawn at once. Leaves the target bound.
    void Draw(std::size_t pass, const gl::SmoothFramebuffer& target);

private:
    /// What is the same for all the draws of a pass.
    struct Pass {
        const Camera& camera;
        const Lighting& lighting;
        Vector3 sunDirection;
        ShadowView shadow;
        std::vector<Vector4> lamps;
        /// The pieces that the camera sees.
        PieceList seen;
        std::optional<Piece> sky;
        PassKind kind{.lamps = !lamps.empty(), .fineShadow = shadow.texelInPixels <= 1.5f};
    };

    /// One pass of every frame, in the order of the passes of a frame: what it keeps from one frame to the next, and
    /// what it gathered in this one.
    struct PassSlot {
        std::optional<Vector2> depths;
        StillCasters casters;
        /// Those of the still casters, the size of what the view uses.
        std::optional<gl::Framebuffer> stillMap;
        /// The pass's whole shadow map: the still casters' copied in and the others drawn over them.
        gl::Framebuffer map{glm::ivec2(ShadowView::MAP_SIZE), gl::Texture::Format::Depth};
        /// The corner of the map in which it was last drawn. Beyond it the map is clear; at first it may hold anything.
        glm::ivec2 used{ShadowView::MAP_SIZE};
        /// The poses of the skeletons that it draws, which the passes prepared after it must not overwrite.
        BoneTexture bones;

        std::vector<Piece> pieces;
        std::optional<Pass> pass;
    };

    void DrawShadowMap(const PieceList& casters, PassSlot& slot);
    void DrawCasters(const PassSlot& slot, const PieceList& casters);
    void DrawBatches(const std::vector<Batch>& batches, SurfaceShader::Output output, const PassSlot& slot);
    void SetPassUniforms(const gl::Program& program, SurfaceShader::Output output, const Pass& pass) const;
    void Flush();

    DrawStats& stats;
    PieceGatherer gatherer;
    Batcher batcher;
    gl::Buffer instances;
    GpuCache<Mesh, MeshBuffers> meshes;
    /// The same meshes for the shadow pass, which needs only where their vertices are.
    GpuCache<Mesh, MeshBuffers> outlines;
    std::vector<PassSlot> slots;
    /// Those prepared in this frame so far.
    std::size_t passes = 0;
    float time = 0;
};

}  // namespace stickworks
