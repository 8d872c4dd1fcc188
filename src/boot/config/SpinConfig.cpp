#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadSpinConfig(const ConfigNode& file, ResourcesData& data) {
    data.spinRagdollTemplate = file["spinRagdollTemplate"].AsTemplate();
    data.normalGateTemplate = file["normalGateTemplate"].AsTemplate();
    data.movementGateTemplate = file["movementGateTemplate"].AsTemplate();
    // A gate multiplies by up to five, and takes its colour by its multiplier.
    for (const ConfigNode& color : file["gateColors"].Items(5)) data.gateColors.push_back(color.AsColor());
    data.spawnLayer = ReadLayerMask(file["spawnLayer"]);
}

}  // namespace stickworks
