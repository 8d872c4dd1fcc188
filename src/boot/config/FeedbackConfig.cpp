/*
 * Reads the looks of taps and chosen things and the sound of a button click; the speed and
 * distance of the tap effect must be positive.
 */
#include "boot/config/ConfigReaders.h"
#include "engine/audio/Sound.h"

namespace stickworks {

void ReadFeedbackConfig(const ConfigNode& file, ResourcesData& data) {
    data.chosenEffectMaterial = file["chosenEffectMaterial"].AsAsset<Material>();
    data.tapEffectTemplate = file["tapEffectTemplate"].AsTemplate();
    data.tapEffectSpeedPower = file["tapEffectSpeedPower"].Positive();
    data.tapEffectDistanceToCamera = file["tapEffectDistanceToCamera"].Positive();
    data.systemResources_GameSound.buttonClickSound = file["buttonClickSound"].AsAsset<Sound>();
}

}  // namespace stickworks
