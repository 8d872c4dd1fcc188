/*
 * Scans the text of a surface shader for property declarations and turns them into macros, then
 * builds program variants from that text as they are asked for. Declare fixes the place of each
 * property, either in ownNumbers or in the uniform array sharedValues. The methods that gather
 * values walk the same two lists in the same order, so the lists must not change once the
 * constructor is done.
 */
#include "engine/render/SurfaceShader.h"

#include <sstream>

#include "engine/core/FatalError.h"
#include "engine/render/ShadowView.h"

namespace stickworks {

SurfaceShader::SurfaceShader(const std::filesystem::path& shaderFolder, const std::string& name)
    : files{shaderFolder / "World.glsl", shaderFolder / "surface" / (name + ".glsl")} {
    const std::string source = gl::ReadShader(files.back());
    paintsMarkings = source.find("MARKED") != std::string::npos;
    std::istringstream text(source);
    for (std::string line; std::getline(text, line);) {
        // A line without a comment is kept whole, since npos as a length means all of it. A
        // declaration or a discard that is commented out with slashes therefore has no effect.
        line = line.substr(0, line.find("//"));
        Declare(line, source);
        // Matched at the very start of the line, so an indented definition is not noticed.
        const bool moves = line.starts_with("void Move(");
        if (moves) preamble += "#define MOVES\n";
        if (line.starts_with("void Sway(")) preamble += "#define SWAYS\n";
        altersShape |= moves || line.find("discard") != std::string::npos;
    }
    preamble += fmt::format("#define MAX_LAMPS {}\n#define SHADOW_MAP_SIZE {}\n", MAX_LAMPS, ShadowView::MAP_SIZE);
    // Has to wait for the whole scan, which settles the array's size. It is left out at 0, as GLSL
    // allows no empty array. The macros that name the array may come before it, because they
    // expand only where they are used.
    if (!sharedProperties.empty()) preamble += fmt::format("uniform vec4 sharedValues[{}];\n", sharedProperties.size());
}

// Splits a line into words, so that NUMBER(Gloss, 0.5) reads as kind NUMBER, name Gloss and
// fallback 0.5. As the first number of a shader it becomes "#define Gloss ownNumbers[0]".
void SurfaceShader::Declare(const std::string& line, const std::string& source) {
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
        // Ordinary shader code leaves here, before the check for a faulty declaration, so only the
        // three known kinds can throw.
        return;
    }
    if (!words) throw FatalError("The shader {} has a faulty declaration: {}", files.back().string(), line);

    // The first four numbers fill the one vector that InstanceNumbers returns. A fifth goes to the
    // shared array, where it takes a whole vec4 and is read through .x.
    if (kind == "NUMBER" && std::ssize(instanceProperties) < Vector4::length()) {
        preamble += fmt::format("#define {} ownNumbers[{}]\n", name, instanceProperties.size());
        instanceProperties.push_back({name, fallback});
    } else {
        const char* part = kind == "NUMBER" ? ".x" : "";
        preamble += fmt::format("#define {} sharedValues[{}]{}\n", name, sharedProperties.size(), part);
        // For a property Tint this is WITHTint. Only a shared property whose switch name occurs in
        // the source gets a switch.
        const std::string switchName = "WITH" + name;
        sharedProperties.push_back({name, fallback, source.find(switchName) != std::string::npos ? switchName : ""});
    }
}

const gl::Program& SurfaceShader::GetProgram(Output output, MeshKind mesh, PassKind pass, std::uint32_t switches) {
    // Passes that differ only in lamps, fine shadows or markings thus share one shadow program.
    if (output == Output::Shadow) {
        pass = {};
        mesh.marked = false;
    }
    const std::tuple variant(output, mesh, pass, switches);
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    std::string defines = std::string(output == Output::Shadow ? "#define SHADOW\n" : "") +
                          (mesh.skinned ? "#define SKINNED\n" : "") + (mesh.marked ? "#define MARKED\n" : "") +
                          (pass.lamps ? "#define LAMPS\n" : "") + (pass.fineShadow ? "#define FINE_SHADOW\n" : "");
    // Bits are counted over the properties with a switch alone, exactly as in SwitchesOf. If the
    // first and third of three have one, they take bits 0 and 1, and a value of 2 defines only the
    // third's.
    for (int bit = 0; const Property& property : sharedProperties) {
        if (property.switchName.empty()) continue;
        if (switches & (1u << bit++)) defines += fmt::format("#define {}\n", property.switchName);
    }
    return programs.try_emplace(variant, files, defines + preamble).first->second;
}

const Vector4& SurfaceShader::Property::ValueFor(const PropertyBlock& own, const Material& material) const {
    const Vector4* value = material.Find(name, own);
    return value ? *value : fallback;
}

Vector4 SurfaceShader::InstanceNumbers(const PropertyBlock& own, const Material& material) const {
    Vector4 numbers;
    // The index stays below 4 because Declare puts no more numbers in this list.
    for (int i = 0; const Property& property : instanceProperties) numbers[i++] = property.ValueFor(own, material).x;
    return numbers;
}

// Looks at the block alone, not at the material. A uniform holds the same values for a whole draw,
// so shared values of a block's own cannot differ between the instances of one.
bool SurfaceShader::SetsShared(const PropertyBlock& own) const {
    return std::ranges::any_of(sharedProperties, [&](const Property& property) { return own.Find(property.name); });
}

std::uint32_t SurfaceShader::SwitchesOf(const PropertyBlock& own, const Material& material) const {
    std::uint32_t switches = 0;
    for (int bit = 0; const Property& property : sharedProperties) {
        if (property.switchName.empty()) continue;
        // One component other than 0 is enough: (0, 0, 0, 1) turns the switch on.
        if (property.ValueFor(own, material) != Vector4(0)) switches |= 1u << bit;
        ++bit;
    }
    return switches;
}

// The program should be one of this shader's own variants, since the position in the list is all
// that ties a value to its macro.
void SurfaceShader::SetShared(const gl::Program& program, const PropertyBlock& own, const Material& material) const {
    std::vector<Vector4> values;
    for (const Property& property : sharedProperties) values.push_back(property.ValueFor(own, material));
    program.Set("sharedValues", values);
}

}  // namespace stickworks
