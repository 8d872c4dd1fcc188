/*
 * Reads the human generator: its meter, its effects and the box from which humans are drawn.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadHumanGeneratorConfig(const ConfigNode& file, ResourcesData& data) {
    data.humanGeneratorMeterIncreaseAmount = file["humanGeneratorMeterIncreaseAmount"].Positive();
    data.humanGeneratableCount = file["humanGeneratableCount"].Int(1);
    data.buttonFlushMaterial = file["buttonFlushMaterial"].AsAsset<Material>();

    auto& box = data.NewRecord<GachaBoxType>();
    box.typeName = file["gachaBoxType"]["typeName"].String();
    for (const ConfigNode& item : file["gachaBoxType"]["gachaData"].Items(1)) {
        // Each entry pairs a positive rate with a level counted from 0, unlike the daily rewards,
        // which count from 1.
        box.gachaData.rateDict.push_back({item["rate"].Positive(), ReadHumanLevel(item["level"], data)});
    }
    // Only a pointer is kept; the record belongs to the data.
    data.gachaBoxType = &box;

    data.fluidSplashEffectTemplate = file["fluidSplashEffectTemplate"].AsTemplate();
    data.floatingHumanTemplate = file["floatingHumanTemplate"].AsTemplate();
    data.floatingHumanMovePower = file["floatingHumanMovePower"].Float();
}

}  // namespace stickworks
