/*
 * Reads the look of the planets, in the order of the file, into records that planetDatas points
 * to. A planet has one graphic template and five materials, which ReadColoring builds from a
 * shader name and a group of colours.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {
namespace {

/// The node gives colours by the names of the shader's properties.
MaterialRef ReadColoring(const ConfigNode& colors, std::string shader) {
    Material material{.shader = std::move(shader)};
    // No list of properties is kept here: whatever keys the file has are set under the same names.
    for (const std::string& property : colors.Keys()) material.properties.Set(property, colors[property].AsColor());
    return std::make_shared<const Material>(std::move(material));
}

}  // namespace

void ReadPlanetsConfig(const ConfigNode& file, ResourcesData& data) {
    data.areaMoveAnimationTime = file["areaMoveAnimationTime"].Positive();
    for (const ConfigNode& node : file["planetDatas"].Items(1)) {
        auto& planet = data.NewRecord<PlanetData>();
        planet.planetGraphicTemplate = node["planetGraphicTemplate"].AsTemplate();
        // The groups in the file are named differently from the fields: "gate" fills rawMat,
        // "ground" patternMat and "quay" portMat.
        planet.rawMat = ReadColoring(node["gate"], "Lit");
        planet.patternMat = ReadColoring(node["ground"], "Ground");
        planet.portMat = ReadColoring(node["quay"], "Quay");
        planet.seaPort = ReadColoring(node["sea"], "Sea");
        planet.skybox = ReadColoring(node["sky"], "Sky");
        data.planetDatas.push_back(&planet);
    }
}

}  // namespace stickworks
