/*
 * Reads the kinds of ship and the look of the battery stack into the ship station's part of
 * ResourcesData.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadShipConfig(const ConfigNode& file, ResourcesData& data) {
    ShipStationSystemResources& ships = data.systemResources_ShipStation;
    // The kinds are an object and not a list: the key is the name of the kind, and its node holds
    // the rest.
    for (const std::string& name : file["kinds"].Keys()) {
        const ConfigNode node = file["kinds"][name];
        auto& kind = data.NewRecord<ShipType>();
        kind = {name, node["template"].AsTemplate(), node["getMoneyAmount"].Int(0), node["getScrewAmount"].Int(0)};
        ships.shipTemplates.push_back(&kind);
    }
    // Keys takes no least number as Items does, so an empty object has to be caught here.
    if (ships.shipTemplates.empty()) file["kinds"].Fail("must hold a kind");

    ships.coinSpreadEffect_Ship = file["coinSpreadEffect_Ship"].AsTemplate();
    ships.stackBatteryTemplate = file["stackBatteryTemplate"].AsTemplate();
    ships.stackEffectInitScale = file["stackEffectInitScale"].AsVector3();
    ships.stackEffectWidth = file["stackEffectWidth"].Positive();
    ships.stackEffectHeight = file["stackEffectHeight"].Positive();
    ships.stackEffectLength = file["stackEffectLength"].Positive();
}

}  // namespace stickworks
