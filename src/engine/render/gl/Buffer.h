#pragma once

#include <span>

#include "engine/render/gl/Handle.h"

namespace stickworks::gl {

/// Vertices (GL_ARRAY_BUFFER) or indices (GL_ELEMENT_ARRAY_BUFFER). An index buffer joins the vertex array that is
/// bound when it is.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() const { glBindBuffer(target, handle.Name()); }

    /// Binds it and replaces what it holds with the elements of a vector, array or span.
    void Upload(const auto& elements, GLenum usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span(elements));
        Bind();
        glBufferData(target, std::ssize(bytes), bytes.data(), usage);
    }

private:
    GLenum target;
    Handle<glGenBuffers, glDeleteBuffers> handle;
};

}  // namespace stickworks::gl
