/*
 * Reads the kinds of rocket, in file order, and the settings of the flight and its effects into
 * ResourcesData.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadRocketConfig(const ConfigNode& file, ResourcesData& data) {
    for (const ConfigNode& node : file["rocketTemplates"].Items(1)) {
        auto& kind = data.NewRecord<RocketType>();
        // Fills the fields by position, so their order in RocketType must match this list. A kind
        // may earn 0 money but not less.
        kind = {node["typeName"].String(), node["template"].AsTemplate(), node["getMoneyAmount"].Int(0)};
        data.rocketTemplates.push_back(&kind);
    }
    data.rocketMiniMeterIncreaseAmount = file["rocketMiniMeterIncreaseAmount"].Positive();
    data.coinSpreadEffect_Rocket = file["coinSpreadEffect_Rocket"].AsTemplate();
    data.humanLookPointOffset = file["humanLookPointOffset"].AsVector3();
    data.flightPrepareTime = file["flightPrepareTime"].Positive();
}

}  // namespace stickworks
