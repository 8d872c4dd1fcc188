#pragma once

#include "engine/render/gl/Texture.h"

namespace stickworks::gl {

/// A texture that can be drawn into: colours, or depth alone.
class Framebuffer {
public:
    Framebuffer(glm::ivec2 size, Texture::Format format);

    /// Makes the whole of it the place where drawing goes and from where pixels are read.
    void Bind() const;
    const Texture& GetTexture() const { return texture; }
    /// Copies what it holds from its corner at (0, 0) up to `extent` to the same place in another of the same format,
    /// and leaves that bound.
    void CopyTo(const Framebuffer& target, glm::ivec2 extent) const;

private:
    Texture texture;
    Handle<glGenFramebuffers, glDeleteFramebuffers> handle;
};

/// Colour and depth with four samples to a pixel, and the plain texture into which they are averaged.
class SmoothFramebuffer {
public:
    explicit SmoothFramebuffer(glm::ivec2 size);

    glm::ivec2 Size() const { return resolved.GetTexture().Size(); }
    void Bind() const;
    /// Brings `Resolved` up to date with what has been drawn, and leaves that bound.
    void Resolve() const;
    const Framebuffer& Resolved() const { return resolved; }

private:
    using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

    void Attach(const Renderbuffer& samples, GLenum format, GLenum attachment) const;

    Framebuffer resolved;
    Renderbuffer color;
    Renderbuffer depth;
    Handle<glGenFramebuffers, glDeleteFramebuffers> handle;
};

}  // namespace stickworks::gl
