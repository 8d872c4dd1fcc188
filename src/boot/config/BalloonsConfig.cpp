/*
 * Reads how balloon workers look, which layers they use, and when and how far they act; the
 * distance and the period must be positive.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadBalloonsConfig(const ConfigNode& file, ResourcesData& data) {
    // Replaces the whole struct, so a field not named here gets its default.
    data.systemResources_BalloonWorkerEffect = {
        .balloonWorkerTemplate = file["balloonWorkerTemplate"].AsTemplate(),
        .balloonDiamondWorkerTemplate = file["balloonDiamondWorkerTemplate"].AsTemplate(),
        .balloonWorkerLayer = ReadLayerMask(file["balloonWorkerLayer"]),
        .maxDistance = file["maxDistance"].Positive(),
        .spawnLevel = file["spawnLevel"].Int(1),
        .spawnEffectPeriod = file["spawnEffectPeriod"].Positive(),
    };
}

}  // namespace stickworks
