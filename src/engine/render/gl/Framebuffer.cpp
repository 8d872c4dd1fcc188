/*
 * Builds render targets and copies pixels between them. Each constructor attaches its storage once
 * and checks there that the driver accepts it; binding later on also sets the viewport to the full
 * size. Both copying methods bind their target for reading and drawing, turn only the reading side
 * to the source for the blit, and bind the target again so that reads do not stay on the source.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/core/FatalError.h"

namespace stickworks::gl {
namespace {

constexpr int SAMPLES = 4;

void BindWhole(GLuint framebuffer, glm::ivec2 size) {
    // The viewport is not part of a framebuffer's state: without the second call, drawing would
    // keep to the size of the target bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Looks at the framebuffer that is bound now, so it comes after Bind and the attachments.
void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("The graphics driver cannot draw a picture of {} x {} pixels.", size.x, size.y);
    }
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, Texture::Format format) : texture(size, format) {
    Bind();
    const GLenum attachment = format == Texture::Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    RequireComplete(size);
}

void Framebuffer::Bind() const {
    BindWhole(handle.Name(), texture.Size());
}

void Framebuffer::CopyTo(const Framebuffer& target, glm::ivec2 extent) const {
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Name());
    const GLbitfield buffer = texture.GetFormat() == Texture::Format::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    // Depth can be blitted only with GL_NEAREST; as both rectangles are equal, nothing is scaled
    // for colours either.
    glBlitFramebuffer(0, 0, extent.x, extent.y, 0, 0, extent.x, extent.y, buffer, GL_NEAREST);
    target.Bind();
}

SmoothFramebuffer::SmoothFramebuffer(glm::ivec2 size) : resolved(size, Texture::Format::Rgba) {
    Bind();
    Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireComplete(size);
}

void SmoothFramebuffer::Attach(const Renderbuffer& samples, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Name());
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.Name());
}

void SmoothFramebuffer::Bind() const {
    BindWhole(handle.Name(), Size());
}

void SmoothFramebuffer::Resolve() const {
    const glm::ivec2 size = Size();
    resolved.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Name());
    // A blit from several samples to one is what averages them. Only colour is brought over; depth
    // stays behind.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved.Bind();
}

}  // namespace stickworks::gl
