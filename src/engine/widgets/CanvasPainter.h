#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/GpuCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasAtlas.h"
#include "engine/widgets/QuadBatch.h"

namespace stickworks {

class Image;
class Text;

/// Draws canvases into the framebuffer that is bound. Only an image with a render texture or a material needs a draw
/// call of its own. The painter owns it.
class CanvasPainter {
public:
    using RenderTextures = GpuCache<RenderTexture, gl::SmoothFramebuffer>;

    CanvasPainter(const std::filesystem::path& shaderFolder, const RenderTextures& renderTextures, DrawStats& stats);

    /// The world canvases of the camera's scene on some layers, from far to near, tested against the depth buffer.
    void DrawWorld(const Camera& camera, LayerMask layers);
    void DrawScreen(std::span<const Canvas* const> canvases);

private:
    /// Where one graphic goes.
    struct Stroke {
        QuadBatch::Plane plane;
        Color color;
        /// Pixels to one of the graphic's units.
        float sharpness = 0;
    };

    void Draw(std::span<const Canvas* const> canvases, const Camera* camera);
    void AddImage(const Image& image, const Stroke& stroke);
    void AddSprite(const Image& image, const Stroke& stroke);
    void AddLetters(const Text& text, const Stroke& stroke, float outlineWidth, const Color& color);
    void UseMaterial(const Image& image);
    void Flush(const gl::Texture& texture);

    std::filesystem::path shaderFolder;
    const RenderTextures& renderTextures;
    gl::Program textured;
    std::map<std::string, gl::Program> materialPrograms;
    CanvasAtlas atlas;
    QuadBatch batch;
};

}  // namespace stickworks
