/*
 * Reads the belt speeds and meter materials of the stations, and picks the conveyor from the
 * generators already in the record.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadStationsConfig(const ConfigNode& file, ResourcesData& data) {
    std::vector<std::string> kindNames;
    for (const GeneratorType* kind : data.implementedGenerators) kindNames.push_back(kind->generatorName);
    // The names were gathered in the order of implementedGenerators, so the index from OneOf fits
    // that list. The generators have to be read first.
    data.conveyorType = data.implementedGenerators[file["conveyorType"].OneOf(kindNames)];
    data.beltMoveSpeedBase = file["beltMoveSpeedBase"].Positive();
    data.beltMoveSpeedDownAmount = file["beltMoveSpeedDownAmount"].Positive();
    data.fillMeterEmptyMaterial = file["fillMeterEmptyMaterial"].AsAsset<Material>();
    data.fillMeterFillMaterial = file["fillMeterFillMaterial"].AsAsset<Material>();
}

}  // namespace stickworks
