/*
 * Reads the ad identifiers and the table of attribution events into ResourcesData; the table is
 * kept as the text of a separate file.
 */
#include "boot/config/ConfigReaders.h"
#include "engine/storage/Files.h"

namespace stickworks {

void ReadServicesConfig(const ConfigNode& file, ResourcesData& data) {
    const ConfigNode units = file["adUnits"];
    data.adUtils.sdkKey = file["sdkKey"].String();
    data.adUtils.androidUnits.interstitialAdUnitId = units["interstitialAdUnitId"].String();
    data.adUtils.androidUnits.rewardedAdUnitId = units["rewardedAdUnitId"].String();
    data.adUtils.androidUnits.bannerAdUnitId = units["bannerAdUnitId"].String();

    const ConfigNode tableName = file["attributionEventMasterData"];
    const auto table = ReadFile(Engine::Current().assetFolder / "config" / tableName.String());
    // Fail throws, so the table is not dereferenced when the file could not be read.
    if (!table) tableName.Fail("names no file beside this one");
    data.attributionEventMasterData = *table;
}

}  // namespace stickworks
