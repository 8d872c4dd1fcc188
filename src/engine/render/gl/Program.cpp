/*
 * Builds a GL program out of shader files and sets its uniforms by name. The constructor joins the
 * preamble and the files into one text, has AddStage compile it once for each stage, and links the
 * result. Every file gets a number through #line, and Fault lists the same numbers beside the
 * paths, so that a driver's message leads back to its file. Setters look the location up at each
 * call and write to the program in use, so Use comes first.
 */
#include "engine/render/gl/Program.h"

#include <array>

#include "engine/core/FatalError.h"
#include "engine/storage/Files.h"

namespace stickworks::gl {
namespace {

// The version line must come before everything else in a shader, so this is the first part of the
// source. GLSL ES gives fragment shaders no default precision for floats, and shadow samplers none
// in either stage.
constexpr auto HEAD = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

using Files = std::vector<std::filesystem::path>;

/// The driver's complaints start with a file's number and a line in it.
FatalError Fault(const Files& files, GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::string names;
    // Counts from 1 as the #line directives do: files[0] is file 1 here and in the log.
    for (std::size_t i = 0; i < files.size(); ++i) names += fmt::format("\n  file {}: {}", i + 1, files[i].string());
    // A longer log is cut to 2047 characters and the closing zero.
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    return FatalError("A shader does not compile.{}\n{}", names, log.data());
}

void AddStage(GLuint program, GLenum stage, const std::string& text, const Files& files) {
    const GLuint shader = glCreateShader(stage);
    // From here on it lives as long as the program.
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it with the program. That holds also
    // when compiling throws: the program's handle is already made and cleans up.
    glDeleteShader(shader);

    const std::array parts{HEAD, stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", text.c_str()};
    // With no lengths given, each part is read up to its closing zero.
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Fault(files, shader, glGetShaderInfoLog);
}

}  // namespace

std::string ReadShader(const std::filesystem::path& file) {
    // A missing file and an empty one end in the same error.
    std::string text = ReadFile(file).value_or("");
    if (text.empty()) throw FatalError("The shader {} cannot be read.", file.string());
    return text;
}

Program::Program(const Files& files, const std::string& preamble) {
    std::string text = preamble;
    // The line break before #line keeps the directive at the start of a line even where the text
    // before it does not end with one.
    for (std::size_t i = 0; i < files.size(); ++i) text += fmt::format("\n#line 1 {}\n{}", i + 1, ReadShader(files[i]));
    AddStage(handle.Name(), GL_VERTEX_SHADER, text, files);
    AddStage(handle.Name(), GL_FRAGMENT_SHADER, text, files);

    glLinkProgram(handle.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(handle.Name(), GL_LINK_STATUS, &linked);
    // Disagreements between the two stages, such as an input that the vertex shader does not
    // write, show only when linking.
    if (!linked) throw Fault(files, handle.Name(), glGetProgramInfoLog);
}

std::vector<std::string> Program::UniformNames() const {
    GLint count = 0;
    glGetProgramiv(handle.Name(), GL_ACTIVE_UNIFORMS, &count);
    std::vector<std::string> names;
    for (GLint i = 0; i < count; ++i) {
        // Holds 127 characters of a name. An array is reported under the name of its first
        // element, with [0] at the end.
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(handle.Name(), i, name.size(), nullptr, &length, &type, name.data());
        names.emplace_back(name.data());
    }
    return names;
}

void Program::Set(const char* uniform, int value) const {
    // An unknown name, or a uniform that the compiler dropped, has location -1, which GL ignores
    // without an error.
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, const Vector2& value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vector3& value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vector4& value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Matrix4& value) const {
    // GL_FALSE means no transposing: the sixteen floats are read column by column.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vector4> values) const {
    // The count is in vectors, not floats: 3 values pass a count of 3, and GL reads 12 floats.
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

}  // namespace stickworks::gl
