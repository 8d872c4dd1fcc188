/*
 * Runs a frame from the cameras and canvases of all scenes to a finished picture. Cameras with a
 * target texture go first; then the screen's cameras and canvases are drawn by order into a
 * multisampled framebuffer, which is resolved before the topmost canvases are added. Draw copies
 * that picture to the window, while the captures read one back into memory. Frame owns the
 * framebuffers and the painters, which last from one frame to the next.
 */
#include "engine/render/Painter.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/widgets/CanvasPainter.h"

namespace stickworks {
namespace {

constexpr Color BAR_COLOR = Rgb(0x2B3557);

// Clears the bound framebuffer. An orange of (1, 0.5, 0) at an alpha of 0.5 is written as (0.5,
// 0.25, 0, 0.5), to match what is blended over it.
void Clear(const Color& color) {
    const Color premultiplied(Vector3(color) * color.a, color.a);
    glClearBufferfv(GL_COLOR, 0, &premultiplied.r);
}

Picture ReadBack(const gl::Framebuffer& source) {
    const glm::ivec2 size = source.GetTexture().Size();
    Picture picture{size.x, size.y, std::vector<Picture::Pixel>(size.x * size.y)};
    source.Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Picture::Pixel& pixel : picture.pixels) {
        // Undoes the multiplication by alpha: a channel of 64 at an alpha of 128 becomes 127. An
        // alpha of 0 would divide by zero and one of 255 changes nothing, so both are left alone.
        // The limit of 255 keeps a channel brighter than its alpha from wrapping round.
        if (pixel.a != 0 && pixel.a != 255) pixel = {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
    }
    return picture;
}

/// The live cameras or canvases of all scenes.
template <class Kind>
std::vector<const Kind*> InOrder(const Engine& engine) {
    std::vector<const Kind*> all;
    for (const auto& scene : engine.Scenes()) {
        scene->Live<Kind>().ForEach([&](const Kind& one) { all.push_back(&one); });
    }
    // Being stable, the sort leaves those of equal order as the scenes list them, so they do not
    // swap places between frames.
    std::ranges::stable_sort(all, {}, &Kind::order);
    return all;
}

template <class... Kinds>
bool HasAnyOnItsLayers(const Camera& camera) {
    bool found = false;
    const auto look = [&](const Attachment& one) { found = found || camera.layers.Has(one.Object().layer); };
    (camera.GetScene().Live<Kinds>().ForEach(look), ...);
    return found;
}

/// It would change nothing, as the camera for tap effects mostly would not.
bool IsIdle(const Camera& camera) {
    // The backdrop counts because a camera that clears changes the picture even with nothing on
    // its layers.
    return camera.backdrop == Camera::Backdrop::Keep && !HasAnyOnItsLayers<Renderer, ParticleSystem, Canvas>(camera);
}

}  // namespace

/// The order of a frame and the pictures that it goes into. All colours in them are multiplied by their alpha.
///
/// Every step sets the blending, culling and depth test that it needs, and leaves the scissor test off.
class Painter::Frame {
public:
    explicit Frame(const std::filesystem::path& assetFolder)
        : scenePainter(assetFolder / "shaders", stats),
          canvasPainter(assetFolder / "shaders/canvas", textures, stats) {}

    DrawStats stats;

    /// The first half of a frame: what the screen may go on to show.
    void DrawTextures(const Engine& engine) {
        // DrawScreen begins with this method too, so the counts start afresh once for every frame
        // or capture.
        stats = {};
        textures.Sweep();
        scenePainter.BeginFrame(engine.Time());
        for (const Camera* camera : InOrder<Camera>(engine)) {
            if (!camera->target) continue;
            const gl::SmoothFramebuffer& target = TargetOf(camera->target);
            DrawCamera(*camera, target);
            target.Resolve();
        }
    }

    const gl::Framebuffer& DrawScreen(const Engine& engine) {
        DrawTextures(engine);
        // A screen of no size still gets a picture of one pixel, as a framebuffer cannot be empty.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(engine.ScreenSize())), 1);
        if (!screen || screen->Size() != size) screen.emplace(size);
        screen->Bind();
        Clear(BAR_COLOR);

        std::vector<const Canvas*> canvases = InOrder<Canvas>(engine);
        std::erase_if(canvases, [](const Canvas* canvas) { return canvas->space != Canvas::Space::Screen; });
        auto waiting = canvases.begin();
        for (const Camera* camera : InOrder<Camera>(engine)) {
            if (camera->target || IsIdle(*camera)) continue;
            // Finds the first canvas that is not below this camera. With canvases of order 0, 5
            // and 10 and a camera of order 5, canvas 0 is drawn before the camera, and 5 and 10
            // wait. At equal order the canvas therefore lies on top.
            const auto later = std::ranges::lower_bound(canvases, camera->order, {}, &Canvas::order);
            canvasPainter.DrawScreen({std::exchange(waiting, later), later});
            DrawCamera(*camera, *screen);
        }
        // Canvases smooth their own edges, so those on top are spared the cost of four samples to a pixel.
        screen->Resolve();
        canvasPainter.DrawScreen({waiting, canvases.end()});
        return screen->Resolved();
    }

    const gl::SmoothFramebuffer& TargetOf(const RenderTextureRef& texture) {
        return textures.Get(texture, texture->size);
    }

private:
    /// Its layers, and then those that it draws over them.
    void DrawCamera(const Camera& camera, const gl::SmoothFramebuffer& target) {
        // Overlay layers are taken out of the first pass, so that nothing is drawn twice. An
        // overlay layer that the camera does not have in its layers is not drawn at all.
        std::vector<LayerMask> layers{camera.layers & ~camera.overlayLayers};
        if (!camera.overlayLayers.IsEmpty()) layers.push_back(camera.layers & camera.overlayLayers);
        std::vector<std::size_t> passes;
        for (const LayerMask mask : layers) {
            // Only the first pass may bring the sky; in the second it would cover what the first
            // has drawn.
            passes.push_back(
                scenePainter.Prepare(camera, mask, passes.empty() && camera.backdrop == Camera::Backdrop::Sky));
        }

        target.Bind();
        if (camera.backdrop != Camera::Backdrop::Keep) Clear(camera.backdropColor);
        for (std::size_t i = 0; i < passes.size(); ++i) {
            scenePainter.Draw(passes[i], target);
            canvasPainter.DrawWorld(camera, layers[i]);
        }
    }

    ScenePainter scenePainter;
    std::optional<gl::SmoothFramebuffer> screen;
    GpuCache<RenderTexture, gl::SmoothFramebuffer> textures;
    // Declared after the cache of textures, which its constructor is given.
    CanvasPainter canvasPainter;
};

Painter::Painter(const GlContext& context, const std::filesystem::path& assetFolder)
    : context(context), frame(std::make_unique<Frame>(assetFolder)) {}

Painter::~Painter() = default;

void Painter::Draw(Engine& engine) {
    const gl::Framebuffer& picture = frame->DrawScreen(engine);
    const glm::ivec2 size = picture.GetTexture().Size();
    // Centres the picture without scaling it: one of 960 by 720 in a window of 1280 by 720 starts
    // at x = 160 and leaves a bar of 160 on either side.
    const glm::ivec2 min = (context.DrawableSize() - size) / 2;
    const glm::ivec2 max = min + size;

    picture.Bind();
    // Replaces only the draw side, so the picture stays bound for reading. It must follow the
    // picture's own Bind, and come before Clear, which is to paint the window's bars.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (context.DrawableSize() != size) Clear(BAR_COLOR);
    glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Painter::Capture(Engine& engine) {
    return ReadBack(frame->DrawScreen(engine));
}

Picture Painter::Capture(Engine& engine, const RenderTextureRef& texture) {
    // Draws only the cameras that have a target, and leaves the screen's picture as it was.
    frame->DrawTextures(engine);
    return ReadBack(frame->TargetOf(texture).Resolved());
}

void Painter::Finish() const {
    // Blocks until the GPU has carried out all the commands given so far.
    glFinish();
}

DrawStats Painter::Stats() const {
    return frame->stats;
}

}  // namespace stickworks
