#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace stickworks {

/// What differs between the passes of a frame, and would cost every pixel of a colour program as a branch.
struct PassKind {
    /// Lamps are in view. They cost every pixel of a program that has them, even where none is near.
    bool lamps = false;
    /// The shadow map's texels are no wider than a pixel and a half even where they are nearest to the camera: one
    /// filtered lookup then softens an edge as smoothly as two.
    bool fineShadow = false;

    auto operator<=>(const PassKind&) const = default;
};

/// What a draw's mesh asks of a program.
struct MeshKind {
    bool skinned = false;
    /// It draws the triangles with markings; see Mesh.
    bool marked = false;

    auto operator<=>(const MeshKind&) const = default;
};

/// One file of assets/shaders/surface: the properties that it declares, and the programs made of it and the shared
/// World.glsl, which describes the form of such a file. A program is compiled when it is first needed.
class SurfaceShader {
public:
    static constexpr int MAX_LAMPS = 4;

    enum class Output { Color, Shadow };

    /// Throws FatalError when the file is missing.
    SurfaceShader(const std::filesystem::path& shaderFolder, const std::string& name);

    /// `switches` are those of `SwitchesOf`.
    const gl::Program& GetProgram(Output output, MeshKind mesh = {}, PassKind pass = {}, std::uint32_t switches = 0);
    /// It moves vertices or cuts holes, so its shadow is not that of the plain mesh. One that only sways casts that of
    /// the mesh at rest.
    bool AltersShape() const { return altersShape; }
    /// It paints some code only on the triangles of a mesh that carry markings.
    bool PaintsMarkings() const { return paintsMarkings; }

    /// The numbers that travel with each instance.
    Vector4 InstanceNumbers(const PropertyBlock& own, const Material& material) const;
    /// Whether a block sets any of the other properties, which all instances of a draw share.
    bool SetsShared(const PropertyBlock& own) const;
    void SetShared(const gl::Program& program, const PropertyBlock& own, const Material& material) const;
    /// A file may leave out code where a shared property is zero, as a branch would still cost every pixel: it is
    /// compiled with WITH_NAME defined only where that property's value is not zero. One bit for each such property.
    std::uint32_t SwitchesOf(const PropertyBlock& own, const Material& material) const;

private:
    struct Property {
        NameId name;
        Vector4 fallback;
        /// What the file tests where it leaves code out; else empty.
        std::string switchName;

        const Vector4& ValueFor(const PropertyBlock& own, const Material& material) const;
    };

    void Declare(const std::string& line, const std::string& source);

    std::vector<std::filesystem::path> files;
    std::string preamble;
    bool altersShape = false;
    bool paintsMarkings = false;
    std::vector<Property> instanceProperties;
    std::vector<Property> sharedProperties;
    std::map<std::tuple<Output, MeshKind, PassKind, std::uint32_t>, gl::Program> programs;
};

}  // namespace stickworks
