#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadLoopConfig(const ConfigNode& file, ResourcesData& data) {
    data.requireScrewAmountList = ReadAmounts(file["requireScrewAmountList"]);
    for (const ConfigNode& material : file["ufoGrassMaterial"].Items(2)) {
        data.ufoGrassMaterial.push_back(material.AsAsset<Material>());
    }
    data.ufoStandLocalPosition = file["ufoStandLocalPosition"].AsVector3();
    data.ufoStandLocalRotation = Euler(file["ufoStandLocalRotation"].AsVector3());
    data.metalSparkEffectTemplate = file["metalSparkEffectTemplate"].AsTemplate();
    data.ufoStarTemplate = file["ufoStarTemplate"].AsTemplate();
}

}  // namespace stickworks
