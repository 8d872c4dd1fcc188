/*
 * Draws canvases as batches of quads. Each graphic that may be visible becomes a Stroke, which the
 * Add methods turn into quads; sprites, letters and plain rectangles share the atlas texture and
 * one program. Quads wait in the batch until the texture or program has to change, the atlas
 * starts over or the canvases are done. Whatever is queued must therefore be flushed before either
 * is switched, or it would be drawn with the wrong one and out of order.
 */
#include "engine/widgets/CanvasPainter.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace stickworks {
namespace {

// A factor and an offset, the same pair that AddLetters works out as its ramp: 1 and 0 keep a
// texel as it is.
constexpr Vector2 AS_IT_IS{1, 0};
// With a factor of 0 and an offset of 1 the sampled texel has no influence, so a plain rectangle
// can join a batch that uses the atlas.
constexpr Vector2 SOLID{0, 1};
constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// How far shadows and outlines may reach past a graphic's rectangle, in its units.
constexpr float SPILL = 48;
/// In pixels to a unit: anything smaller cannot be seen.
constexpr float LEAST_SHARPNESS = 1e-3f;

gl::Program MakeProgram(const std::filesystem::path& folder, const std::string& shader) {
    return gl::Program({folder / "Canvas.glsl", folder / (shader + ".glsl")});
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

/// False only when the rectangle lies wholly beyond one side of a box that spans -w to w.
bool MayShow(const Rect& rect, const Matrix4& toBox) {
    // Per side of the box, how far inside it the best corner gets. If x runs from 3 to 5 with w =
    // 1, the right side yields -2 and -4; the start value of -1 remains, and the rectangle is
    // hidden.
    Vector4 reach(-1);
    for (const Vector2& corner :
         {rect.min, rect.max, Vector2(rect.min.x, rect.max.y), Vector2(rect.max.x, rect.min.y)}) {
        const Vector4 point = toBox * Vector4(corner, 0, 1);
        reach = glm::max(reach, Vector4(point.x, -point.x, point.y, -point.y) + point.w);
    }
    return glm::all(glm::greaterThan(reach, Vector4(0)));
}

bool MayShow(const Rect& rect, const QuadBatch::Plane& plane) {
    if (plane.clip) {
        const Bounds box = Bounds::Between({rect.min, 0}, {rect.max, 0}).Transformed(plane.toCanvas);
        // Negative where the two lie apart, and also where the clip itself is empty, so both cases
        // end here.
        const Vector2 overlap =
            glm::min(Vector2(box.Max()), plane.clip->max) - glm::max(Vector2(box.Min()), plane.clip->min);
        if (overlap.x <= 0 || overlap.y <= 0) return false;
    }
    return MayShow(rect, plane.canvasToClip * plane.toCanvas);
}

/// Pixels to a unit at a point of a plane, as the mean of its two axes.
float Sharpness(const Vector2& point, const Matrix4& toClip, const Vector2& viewport) {
    const Vector4 at = toClip * Vector4(point, 0, 1);
    // The projection has no usable scale at or behind the eye; 0 makes Draw skip the graphic.
    if (at.w <= 0) return 0;
    const auto along = [&](const Vector4& axis) {
        // The derivative of the division by w, taken along one axis. Half the viewport converts
        // it, because clip space is 2 wide: an axis of 2/1080 with w = 1 on 1080 pixels gives 1
        // pixel to a unit.
        return glm::length((Vector2(axis) - Vector2(at) / at.w * axis.w) / at.w * viewport / 2.f);
    };
    return (along(toClip[0]) + along(toClip[1])) / 2;
}

/// The lines that cut a picture into nine: its edges and those of its middle.
using Slicing = std::array<Vector2, 4>;

Slicing Slice(const Rect& outer, const Vector4& border) {
    // The border's order is left, bottom, right, top. Negative widths push the middle lines
    // outwards, which SpriteRect uses for the overhang.
    return {outer.min, outer.min + Vector2(border.x, border.y), outer.max - Vector2(border.z, border.w), outer.max};
}

/// Canvas units to a unit of the sprite.
float SpriteScale(const Image& image, const Vector2& spriteSize) {
    const Sprite& sprite = *image.sprite;
    const Vector2 room = image.GetWidget().LocalRect().Size();
    if (room.x <= 0 || room.y <= 0) return 0;
    // Without a border the picture keeps its proportions: 100 by 50 in a room of 200 by 200 gets
    // min(2, 4) = 2.
    if (sprite.border == Vector4()) return std::min(room.x / spriteSize.x, room.y / spriteSize.y);
    const Vector4 inside = sprite.border - sprite.overhang;
    // Shrinks the corners when they would overlap: if left and right need 40 units each inside a
    // room of 60, the scale is at most 0.75.
    return std::min({image.borderScale, room.x / (inside.x + inside.z), room.y / (inside.y + inside.w)});
}

/// What the sprite covers of the image's own space.
Rect SpriteRect(const Image& image, const Vector2& spriteSize, float scale) {
    const Rect rect = image.GetWidget().LocalRect();
    if (image.sprite->border == Vector4()) {
        return {rect.Center() - spriteSize * scale / 2.f, rect.Center() + spriteSize * scale / 2.f};
    }
    // The sprite may stick out of the rectangle by its overhang: 0 to 100 with 10 on both sides
    // becomes -10 to 110 at scale 1.
    const Slicing spread = Slice(rect, -image.sprite->overhang * scale);
    return {spread[1], spread[2]};
}

}  // namespace

// The atlas is given a callback into Flush, so quads that wait in the batch are drawn before their
// places in the texture are given away.
CanvasPainter::CanvasPainter(const std::filesystem::path& shaderFolder, const RenderTextures& renderTextures,
                             DrawStats& stats)
    : shaderFolder(shaderFolder),
      renderTextures(renderTextures),
      textured(MakeProgram(shaderFolder, "Textured")),
      atlas([this] { Flush(atlas.GetTexture()); }),
      batch(stats) {}

void CanvasPainter::DrawWorld(const Camera& camera, LayerMask layers) {
    std::vector<const Canvas*> canvases;
    camera.GetScene().Live<Canvas>().ForEach([&](const Canvas& canvas) {
        if (canvas.space == Canvas::Space::World && layers.Has(canvas.Object().layer)) canvases.push_back(&canvas);
    });
    // Sorted by depth along the view direction, not by distance from the camera. Canvases at equal
    // depth keep the order in which the scene lists them.
    std::ranges::stable_sort(canvases, std::greater(),
                             [forward = camera.GetTransform().Forward()](const Canvas* canvas) {
                                 return glm::dot(canvas->GetTransform().Position(), forward);
                             });

    glEnable(GL_DEPTH_TEST);
    // Canvases are hidden by what stands in front of them but leave no depth of their own, so
    // their transparent parts hide nothing drawn later. The mask has to be restored afterwards, as
    // it also governs clearing the depth buffer.
    glDepthMask(GL_FALSE);
    Draw(canvases, &camera);
    glDepthMask(GL_TRUE);
}

void CanvasPainter::DrawScreen(std::span<const Canvas* const> canvases) {
    // Without the depth test the order of the span decides: later canvases cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    Draw(canvases, nullptr);
}

void CanvasPainter::Draw(std::span<const Canvas* const> canvases, const Camera* camera) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Suits colours already multiplied by their alpha, as the atlas stores them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vector2 viewport = camera ? camera->PixelSize() : Engine::Current().ScreenSize();
    for (const Canvas* canvas : canvases) {
        const Matrix4 toClip = canvas->ToClipSpace(camera);
        for (const auto& [graphic, toCanvas, color, clip] : canvas->DrawnGraphics()) {
            const auto* text = dynamic_cast<const Text*>(graphic);
            // Text is measured by its layout, as its letters need not keep to the widget's
            // rectangle.
            const Rect rect = text ? text->Layout().bounds : graphic->GetWidget().LocalRect();
            const Stroke stroke{{toCanvas, toClip, clip}, color, Sharpness(rect.Center(), toClip * toCanvas, viewport)};
            // Written as a negation so that a sharpness that is not a number is skipped too.
            if (!(stroke.sharpness > LEAST_SHARPNESS) || !MayShow(Grown(rect, SPILL), stroke.plane)) continue;

            if (text) {
                // The text's final alpha carries over, so the outline fades along with the
                // letters.
                const Color outline = text->outlineColor * Color(1, 1, 1, color.a);
                // All outlines go in before the first fill; otherwise a letter's outline would
                // cover part of its neighbour.
                if (text->outlineWidth > 0) AddLetters(*text, stroke, text->outlineWidth, outline);
                AddLetters(*text, stroke, 0, color);
            } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                AddImage(*image, stroke);
            }
        }
    }
    Flush(atlas.GetTexture());
}

void CanvasPainter::AddImage(const Image& image, const Stroke& stroke) {
    const Rect rect = image.GetWidget().LocalRect();
    // The first that is set wins: material, texture, sprite, and a plain rectangle if there is
    // none.
    if (image.material) {
        Flush(atlas.GetTexture());
        // Its shader sees the rectangle around the origin, with the corners at a distance of 1.
        const Vector2 corner = glm::normalize(rect.Size());
        // A rectangle of 300 by 400 gets the corners (-0.6, -0.8) and (0.6, 0.8).
        batch.Add(stroke.plane, {rect, {-corner, corner}, stroke.color});
        UseMaterial(image);
        // Drawn directly, because Flush would switch back to the textured program.
        batch.Draw();
    } else if (image.texture) {
        const gl::SmoothFramebuffer* drawn = renderTextures.Find(image.texture);
        // Nothing is drawn for a render texture that has no framebuffer in the cache.
        if (!drawn) return;
        Flush(atlas.GetTexture());
        batch.Add(stroke.plane, {rect, WHOLE_TEXTURE, stroke.color, AS_IT_IS});
        // Flushed at once, so that the quads after it can use the atlas again.
        Flush(drawn->Resolved().GetTexture());
    } else if (image.sprite) {
        AddSprite(image, stroke);
    } else {
        batch.Add(stroke.plane, {rect, {}, stroke.color, SOLID});
    }
}

void CanvasPainter::AddSprite(const Image& image, const Stroke& stroke) {
    const Vector2 size = atlas.SizeOf(image.sprite);
    const float scale = SpriteScale(image, size);
    if (scale <= 0) return;
    // Canvas units to a sprite unit times pixels to a canvas unit: a scale of 0.5 at a sharpness
    // of 3 asks for 1.5 texels to a sprite unit.
    const CanvasAtlas::Entry entry = atlas.Get(image.sprite, scale * stroke.sharpness);

    // Half a texel more all round lets filtering smooth an edge that the picture touches.
    const float rim = entry.texelSize / 2;
    // The rim widens the border as well as the outer rectangle, which leaves the inner cuts where
    // the sprite has them. Without a border the cuts fall on the edges, and only the middle of the
    // nine pieces has any area.
    const Vector4 border = image.sprite->border == Vector4() ? Vector4() : image.sprite->border + rim;
    const Slicing from = Slice(Grown({{}, size}, rim), border);
    const Slicing to = Slice(Grown(SpriteRect(image, size, scale), rim * scale), border * scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect rect{{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}};
            const Rect place{entry.PlaceOf({from[x].x, from[y].y}), entry.PlaceOf({from[x + 1].x, from[y + 1].y})};
            batch.Add(stroke.plane, {rect, place, stroke.color, AS_IT_IS});
        }
    }
}

void CanvasPainter::AddLetters(const Text& text, const Stroke& stroke, float outlineWidth, const Color& color) {
    constexpr float REACH = DistanceField::REACH / DistanceField::RESOLUTION;
    const TextLayout& layout = text.Layout();
    const float pixelsPerEm = layout.fontSize * stroke.sharpness;
    // Turns the field's 0 to 1 into pixels of coverage. Without an outline a texel of 0.5 comes
    // out as 0.5, half covered; an outline adds its width in pixels. The offset is capped at 0 so
    // that a texel of 0 stays transparent, even in tiny text or under a wide outline.
    const Vector2 ramp(2 * REACH * pixelsPerEm, std::min((outlineWidth - REACH) * pixelsPerEm + 0.5f, 0.f));
    // Most of the field's margin would come out transparent.
    const float unused = std::max(REACH - outlineWidth - 1 / pixelsPerEm, 0.f);

    for (const auto& [code, glyph, pen] : layout.letters) {
        // Looked up and queued letter by letter: the next lookup may restart the atlas, which
        // would make an entry kept from before point at other texels.
        const CanvasAtlas::Entry entry = atlas.GetGlyph(glyph);
        if (entry.bounds == Rect{}) continue;
        const Rect shape = Grown(entry.bounds, -unused);
        batch.Add(stroke.plane, {{pen + shape.min * layout.fontSize, pen + shape.max * layout.fontSize},
                                 {entry.PlaceOf(shape.min), entry.PlaceOf(shape.max)},
                                 color,
                                 ramp});
    }
}

void CanvasPainter::UseMaterial(const Image& image) {
    const std::string& shader = image.material->shader;
    // Checked first because emplace would have its argument built, and so the program made, even
    // for a shader that is already there.
    if (!materialPrograms.contains(shader)) materialPrograms.emplace(shader, MakeProgram(shaderFolder, shader));
    const gl::Program& program = materialPrograms.at(shader);
    program.Use();
    // Goes through the program's uniforms, not the image's properties: a program keeps its values
    // between draws, so a name that neither image nor material sets must be put back to zero. The
    // image's own value goes before the material's.
    for (const std::string& name : program.UniformNames()) {
        const Vector4* own = image.properties.Find(name);
        const Vector4* value = own ? own : image.material->properties.Find(name);
        program.Set(name.c_str(), value ? *value : Vector4());
    }
}

void CanvasPainter::Flush(const gl::Texture& texture) {
    if (batch.IsEmpty()) return;
    textured.Use();
    texture.Bind();
    batch.Draw();
}

}  // namespace stickworks
