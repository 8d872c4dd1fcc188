#pragma once

#include <utility>

#include <GLES3/gl3.h>

// Thin owners of GL objects. They are made and destroyed while a GlContext lives, and only the engine's own drawing
// code includes them.
namespace stickworks::gl {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { Delete(1, &name); }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

}  // namespace stickworks::gl
