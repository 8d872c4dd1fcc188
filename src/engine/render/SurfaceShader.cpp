#include "engine/render/SurfaceShader.h"

#include <sstream>

#include "engine/core/FatalError.h"
#include "engine/render/ShadowView.h"

namespace stickworks {

SurfaceShader::SurfaceShader(const std::filesystem::path& shaderFolder, const std::string& name)
    : files{shaderFolder / "World.glsl", shaderFolder / "surface" / (name + ".glsl")} {
    std::istringstream text(gl::ReadShader(files.back()));
    for (std::string line; std::getline(text, line);) {
        line = line.substr(0, line.find("//"));
        Declare(line);
        const bool moves = line.starts_with("void Move(");
        if (moves) preamble += "#define MOVES\n";
        altersShape |= moves || line.find("discard") != std::string::npos;
    }
    preamble += fmt::format("#define MAX_LAMPS {}\n#define SHADOW_MAP_SIZE {}\n", MAX_LAMPS, ShadowView::MAP_SIZE);
    if (!sharedProperties.empty()) preamble += fmt::format("uniform vec4 sharedValues[{}];\n", sharedProperties.size());
}

void SurfaceShader::Declare(const std::string& line) {
    std::string spaced = line;
    std::ranges::replace_if(
        spaced, [](char letter) { return letter == '(' || letter == ',' || letter == ')'; }, ' ');
    std::istringstream words(spaced);
    std::string kind;
    std::string name;
    words >> kind >> name;

    Vector4 fallback;
    if (kind == "NUMBER") {
        words >> fallback.x;
    } else if (kind == "VECTOR") {
        words >> fallback.x >> fallback.y >> fallback.z >> fallback.w;
    } else if (std::uint32_t hex = 0; kind == "COLOR") {
        words >> std::hex >> hex;
        fallback = Rgb(hex);
    } else {
        return;
    }
    if (!words) throw FatalError("The shader {} has a faulty declaration: {}", files.back().string(), line);

    if (kind == "NUMBER" && std::ssize(instanceProperties) < Vector4::length()) {
        preamble += fmt::format("#define {} ownNumbers[{}]\n", name, instanceProperties.size());
        instanceProperties.push_back({name, fallback});
    } else {
        const char* part = kind == "NUMBER" ? ".x" : "";
        preamble += fmt::format("#define {} sharedValues[{}]{}\n", name, sharedProperties.size(), part);
        sharedProperties.push_back({name, fallback});
    }
}

const gl::Program& SurfaceShader::GetProgram(Output output, bool skinned, bool lamps) {
    lamps = lamps && output == Output::Color;
    const std::tuple variant(output, skinned, lamps);
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    const std::string switches = std::string(output == Output::Shadow ? "#define SHADOW\n" : "") +
                                 (skinned ? "#define SKINNED\n" : "") + (lamps ? "#define LAMPS\n" : "");
    return programs.try_emplace(variant, files, switches + preamble).first->second;
}

const Vector4& SurfaceShader::Property::ValueFor(const PropertyBlock& own, const Material& material) const {
    const Vector4* value = material.Find(name, own);
    return value ? *value : fallback;
}

Vector4 SurfaceShader::InstanceNumbers(const PropertyBlock& own, const Material& material) const {
    Vector4 numbers;
    for (int i = 0; const Property& property : instanceProperties) numbers[i++] = property.ValueFor(own, material).x;
    return numbers;
}

bool SurfaceShader::SetsShared(const PropertyBlock& own) const {
    return std::ranges::any_of(sharedProperties, [&](const Property& property) { return own.Find(property.name); });
}

void SurfaceShader::SetShared(const gl::Program& program, const PropertyBlock& own, const Material& material) const {
    std::vector<Vector4> values;
    for (const Property& property : sharedProperties) values.push_back(property.ValueFor(own, material));
    program.Set("sharedValues", values);
}

}  // namespace stickworks
