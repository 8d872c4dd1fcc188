#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace stickworks::gl {

/// The text of a shader file. Throws FatalError when it cannot be read.
std::string ReadShader(const std::filesystem::path& file);

/// A vertex and a fragment shader made from the same text: the files one after another, compiled once with VERTEX
/// defined and once with FRAGMENT. The version line and high precision are supplied.
class Program {
public:
    /// The preamble goes before the files. Throws FatalError, naming the file, when one is missing or at fault.
    explicit Program(const std::vector<std::filesystem::path>& files, const std::string& preamble = {});

    void Use() const { glUseProgram(handle.Name()); }

    /// Those that its shaders read.
    std::vector<std::string> UniformNames() const;

    /// Set a uniform of the program, which is in use. One that it does not have is passed over.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vector2& value) const;
    void Set(const char* uniform, const Vector3& value) const;
    void Set(const char* uniform, const Vector4& value) const;
    void Set(const char* uniform, const Matrix4& value) const;
    void Set(const char* uniform, std::span<const Vector4> values) const;

private:
    static void Create(GLsizei, GLuint* name) { *name = glCreateProgram(); }
    static void Delete(GLsizei, const GLuint* name) { glDeleteProgram(*name); }

    GLint Locate(const char* uniform) const { return glGetUniformLocation(handle.Name(), uniform); }

    Handle<Create, Delete> handle;
};

}  // namespace stickworks::gl
