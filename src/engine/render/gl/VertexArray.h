#pragma once

#include <initializer_list>

#include "engine/render/gl/Buffer.h"

namespace stickworks::gl {

/// Remembers which buffers feed the inputs of a vertex shader.
class VertexArray {
public:
    /// One input, which the shader reads as floats.
    struct Attribute {
        GLuint location;
        GLint components;
        std::size_t offset;
        GLenum type = GL_FLOAT;
    };

    enum class Per { Vertex, Instance };

    void Bind() const { glBindVertexArray(handle.Name()); }
    /// Binds it and feeds some of its inputs from a buffer of records, `stride` bytes each.
    void Feed(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
              Per per = Per::Vertex);

private:
    Handle<glGenVertexArrays, glDeleteVertexArrays> handle;
};

}  // namespace stickworks::gl
