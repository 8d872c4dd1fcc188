/*
 * Draws camera passes with OpenGL in two stages. After BeginFrame, Prepare gathers a pass's
 * pieces, picks those in view, stores their bones and draws the shadow map; Draw then paints the
 * colours, given the index that Prepare returned. Each pass has a slot that lasts from frame to
 * frame and is matched by its place in the order, so that shadow work can be reused. Both stages
 * end in DrawBatches, which issues the draw calls.
 */
#include "engine/render/ScenePainter.h"

#include "engine/core/SpeedTricks.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"

namespace stickworks {
namespace {

using Output = SurfaceShader::Output;

// The two units must differ, as the bones and the shadow map are bound at the same time.
constexpr int BONE_UNIT = 1;
constexpr int SHADOW_UNIT = 2;
constexpr double TIME_PERIOD = 3600;

// The result points into the vector, which must not grow or be replaced while the list is in use.
PieceList Select(std::vector<Piece>& pieces, auto&& wanted) {
    PieceList selected;
    for (Piece& piece : pieces) {
        if (wanted(piece)) selected.push_back(&piece);
    }
    return selected;
}

Vector3 SunDirection(const Lighting& lighting, const Camera& camera) {
    // The sun turns with the camera's heading. Taking it from the right-hand axis keeps it level,
    // and it still works when the camera looks straight down, where the forward axis would give no
    // heading.
    const Vector3 heading = glm::cross(camera.GetTransform().Right(), UP);
    return LookRotation(heading) * glm::normalize(lighting.sunDirection);
}

/// The lamps nearest to the camera among those that it sees, as the shader wants them.
std::vector<Vector4> Lamps(const Camera& camera, LayerMask layers, const Frustum& view) {
    std::vector<const Light*> lights;
    camera.GetScene().Live<Light>().ForEach([&](const Light& light) {
        const Bounds reach{light.GetTransform().Position(), Vector3(2 * light.range)};
        if (light.range > 0 && layers.Has(light.Object().layer) && view.Touches(reach)) lights.push_back(&light);
    });
    // Sorted by depth along the view. Lamps of equal depth keep their order in the roster, so the
    // cut at MAX_LAMPS does not pick among them at random.
    std::ranges::stable_sort(lights, {}, [&](auto* light) { return camera.DepthOf(light->GetTransform().Position()); });

    std::vector<Vector4> lamps;
    for (const Light* light : lights | std::views::take(SurfaceShader::MAX_LAMPS)) {
        // Two vectors a lamp: its position with the range in the fourth place, then its colour.
        lamps.insert(lamps.end(), {Vector4(light->GetTransform().Position(), light->range), light->color});
    }
    return lamps;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ClearDepth() {
    // Clearing obeys the depth mask, which a see-through batch leaves switched off; without this
    // line the clear would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SetMaterial(const gl::Program& program, const Batch& batch) {
    const Material& material = *batch.key.material;
    const bool opaque = material.blend == Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    // See-through surfaces are tested against depth but do not write it, so they do not hide what
    // is drawn after them.
    glDepthMask(opaque);
    Switch(GL_CULL_FACE, material.faces != Material::Faces::Both);
    // Names the side to leave out, hence the reversal: to show back faces, the front ones are
    // culled.
    glCullFace(material.faces == Material::Faces::Back ? GL_FRONT : GL_BACK);
    // In left-handed space the front of a triangle runs clockwise.
    glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);

    program.Set("materialOpaque", opaque ? 1.f : 0.f);
    program.Set("materialAdditive", material.blend == Blend::Additive ? 1.f : 0.f);
    // The first piece's properties stand for the whole batch, so its pieces may differ only in
    // what the instances carry.
    batch.shader->SetShared(program, *batch.first->properties, material);
}

}  // namespace

ScenePainter::ScenePainter(const std::filesystem::path& shaderFolder, DrawStats& stats)
    : stats(stats), batcher(shaderFolder) {}

void ScenePainter::BeginFrame(double engineTime) {
    // The remainder is taken in double before narrowing, because a float that kept growing would
    // lose the small steps between frames. An engine time of 3601 gives 1.
    time = static_cast<float>(std::fmod(engineTime, TIME_PERIOD));
    meshes.Sweep();
    outlines.Sweep();
    // Those of passes that the last frame no longer had.
    slots.resize(std::exchange(passes, 0));
}

std::size_t ScenePainter::Prepare(const Camera& camera, LayerMask layers, bool withSky) {
    // Counts the pass first and adds a slot only when the last frames had fewer; the first pass
    // gets slot 0.
    if (++passes > slots.size()) slots.emplace_back();
    PassSlot& slot = slots[passes - 1];
    const Lighting& lighting = camera.GetScene().Service<Lighting>();
    const Vector3 sunDirection = SunDirection(lighting, camera);
    const Frustum view(camera.WorldToClip());
    // Replaces the pieces that the slot's old pass points into, so that pass must not be read
    // again before it is rebuilt below.
    slot.pieces = gatherer.Gather(camera, layers);
    const auto isSeen = [&](const Piece& piece) { return view.Touches(piece.bounds); };
    PieceList seen = Select(slot.pieces, isSeen);

    const Pass& pass =
        slot.pass.emplace(camera, lighting, sunDirection, ShadowView{camera, seen, sunDirection, slot.depths},
                          Lamps(camera, layers, view), seen,
                          withSky && lighting.sky ? std::optional(gatherer.Sky(camera, lighting.sky)) : std::nullopt);
    // With nothing in view there is nothing for a shadow to fall on, so the map and bones are left
    // alone.
    if (!seen.empty()) {
        slot.depths = pass.shadow.depths;
        const Frustum sunView(pass.shadow.worldToClip);
        // Casters are tested against the sun's view rather than the camera's, as something outside
        // the picture can still throw its shadow into it.
        const auto casts = [&](const Piece& piece) { return piece.castsShadow && sunView.Touches(piece.bounds); };
        // Both stages read this one store, so it takes the bones of visible pieces and of casters,
        // before the shadow map is drawn.
        slot.bones.Store(
            Select(slot.pieces, [&](const Piece& piece) { return piece.skin && (isSeen(piece) || casts(piece)); }));
        DrawShadowMap(Select(slot.pieces, casts), slot);
    }
    return passes - 1;
}

void ScenePainter::Draw(std::size_t index, const gl::SmoothFramebuffer& target) {
    const PassSlot& slot = slots[index];
    const Pass& pass = *slot.pass;
    target.Bind();
    // Only the depth is cleared. The target's colours stay, so a pass without a sky draws over
    // what is already there.
    ClearDepth();
    slot.map.GetTexture().Bind(SHADOW_UNIT);
    DrawBatches(batcher.ForColor(pass.seen, pass.camera, pass.sky ? &*pass.sky : nullptr), Output::Color, slot);
    Flush();
}

void ScenePainter::Flush() {
    // Hands the commands over without waiting for them, so the GPU can work while the next pass is
    // prepared.
    glFlush();
}

void ScenePainter::DrawShadowMap(const PieceList& casters, PassSlot& slot) {
    const Pass& pass = *slot.pass;
    PieceList changing;
    PieceList placed;
    // Casters whose shadow can change without their moving would look still to the sort, so they
    // skip it and are drawn every frame.
    for (Piece* piece : casters) (batcher.ShadowChangesInPlace(*piece) ? changing : placed).push_back(piece);
    StillCasters::Sorted sorted = slot.casters.Sort(placed, pass.shadow.worldToClip);
    sorted.moving.insert(sorted.moving.end(), changing.begin(), changing.end());

    const glm::ivec2 used = pass.shadow.extent + 2 * ShadowView::BORDER;
    // Still casters have a map of their own, redrawn only when the sort asks for it. With none
    // left it is dropped, which also turns off the copy below.
    if (sorted.redraw && sorted.still.empty()) slot.stillMap.reset();
    if (sorted.redraw && !sorted.still.empty()) {
        if (!slot.stillMap || slot.stillMap->GetTexture().Size() != used) {
            slot.stillMap.emplace(used, gl::Texture::Format::Depth);
        }
        slot.stillMap->Bind();
        ClearDepth();
        DrawCasters(slot, sorted.still);
    }

    // Lookups beyond the view must find the map clear, but clearing all of it costs as much as drawing the casters:
    // only the corner that this view uses is cleared or copied over, and what the last frame drew beyond it.
    slot.map.Bind();
    const glm::ivec2 last = std::exchange(slot.used, used);
    const bool copiesStill = slot.stillMap && speedTricks.stillShadows;
    // A copy overwrites the whole used corner, so clearing is needed only if the last frame
    // reached further. After 600 by 400, a use of 500 by 500 clears 600 by 500.
    if (!copiesStill || glm::any(glm::greaterThan(last, used))) {
        const glm::ivec2 cleared = glm::max(used, last);
        // A clear ignores the viewport; only the scissor confines it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, cleared.x, cleared.y);
        ClearDepth();
        glDisable(GL_SCISSOR_TEST);
    }
    if (copiesStill) {
        slot.stillMap->CopyTo(slot.map, used);
    } else {
        DrawCasters(slot, sorted.still);
    }
    // Drawn over the still ones, whose depths are already in the map; the depth test keeps
    // whichever is nearer the sun.
    DrawCasters(slot, sorted.moving);
}

void ScenePainter::DrawCasters(const PassSlot& slot, const PieceList& casters) {
    const Pass& pass = *slot.pass;
    // Leaves a border undrawn on all sides, so that lookups just past the edge find clear depth.
    glViewport(ShadowView::BORDER, ShadowView::BORDER, pass.shadow.extent.x, pass.shadow.extent.y);
    // The more a face slopes away from the sun, the further back it is put, so that the filter does not catch it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    DrawBatches(batcher.ForShadow(casters), Output::Shadow, slot);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::DrawBatches(const std::vector<Batch>& batches, Output output, const PassSlot& slot) {
    const Pass& pass = *slot.pass;
    glEnable(GL_DEPTH_TEST);
    // Each further material draws the same mesh again at the same depth, which a strict comparison
    // would reject.
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by alpha. An alpha of 1 replaces what is behind, and one
    // of 0 adds to it, so one setting serves both kinds of blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    slot.bones.Bind(BONE_UNIT);

    const gl::Program* inUse = nullptr;
    for (const Batch& batch : batches) {
        const std::uint32_t switches = batch.shader->SwitchesOf(*batch.first->properties, *batch.key.material);
        const MeshKind kind{.skinned = batch.key.skinned, .marked = batch.part == Batch::Part::Marked};
        const gl::Program& program = batch.shader->GetProgram(output, kind, pass.kind, switches);
        // Pass uniforms are set only when the program changes. Starting from null makes sure that
        // the first batch sets them, as a program still holds those of an earlier pass.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            SetPassUniforms(program, output, pass);
        }
        SetMaterial(program, batch);

        const Mesh& mesh = *batch.key.mesh;
        const int count = static_cast<int>(batch.instances.size());
        instances.Upload(batch.instances);
        // A shadow that a material leaves as the mesh's own is the same drawn from the mesh's places alone.
        const bool placesOnly = output == Output::Shadow && !batch.shader->AltersShape();
        // Marked triangles sit at the end of the index list. With 300 indices marked from 240, the
        // marked part is 60 indices or 20 triangles; five instances count as 100.
        const std::size_t first = batch.part == Batch::Part::Marked ? mesh.markedFrom : 0;
        const std::size_t end = batch.part == Batch::Part::Unmarked ? mesh.markedFrom : mesh.indices.size();
        (placesOnly ? outlines.Get(*batch.mesh, mesh, instances, MeshBuffers::Use::Place)
                    : meshes.Get(*batch.mesh, mesh, instances))
            .Draw(count, first, end);
        const int triangles = count * static_cast<int>((end - first) / 3);
        stats.CountDraw(triangles);
    }
    // Unbinds the last mesh, so that index buffers bound later do not become part of it.
    glBindVertexArray(0);
}

void ScenePainter::SetPassUniforms(const gl::Program& program, Output output, const Pass& pass) const {
    program.Set("worldToClip", output == Output::Shadow ? pass.shadow.worldToClip : pass.camera.WorldToClip());
    // The camera's eye and size are given even for the shadow, so a shader that shapes a mesh by
    // them can do the same in both outputs.
    program.Set("eye", pass.camera.GetTransform().Position());
    program.Set("pictureSize", pass.camera.PixelSize());
    program.Set("time", time);
    program.Set("bones", BONE_UNIT);
    // The rest is for lighting, which a depth map does not need.
    if (output == Output::Shadow) return;

    // The stored direction is the way the light travels, so it is reversed to point at the sun.
    program.Set("toSun", -pass.sunDirection);
    program.Set("sunColor", Vector3(pass.lighting.sunColor));
    program.Set("skyLight", Vector3(pass.lighting.skyLight));
    program.Set("groundLight", Vector3(pass.lighting.groundLight));
    program.Set("shadowMap", SHADOW_UNIT);
    program.Set("worldToShadow", pass.shadow.worldToMap);
    program.Set("shadowGrain", pass.shadow.grain);
    program.Set("lampCount", static_cast<int>(pass.lamps.size() / 2));
    program.Set("lamps", pass.lamps);
}

}  // namespace stickworks
