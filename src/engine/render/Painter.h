#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawStats.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

namespace stickworks {

class Engine;
class GlContext;

/// Draws the engine's scenes: every camera and screen canvas, in their order. It only reads them, and keeps all that
/// lives on the GPU, so a game plays the same with or without it.
class Painter {
public:
    /// The context outlives it. Throws FatalError for a missing or faulty shader.
    Painter(const GlContext& context, const std::filesystem::path& assetFolder);
    ~Painter();

    /// Draws a frame into the middle of the window, at the engine's screen size, with bars over the rest. The caller
    /// presents it.
    void Draw(Engine& engine);
    /// Draws a frame and returns it, at the engine's screen size.
    Picture Capture(Engine& engine);
    /// Draws the cameras that have a target and returns what one of the targets holds.
    Picture Capture(Engine& engine, const RenderTextureRef& texture);
    /// Waits until the GPU has carried out all that it has been given.
    void Finish() const;
    /// Of the last frame.
    DrawStats Stats() const;

private:
    class Frame;

    const GlContext& context;
    std::unique_ptr<Frame> frame;
};

}  // namespace stickworks
