/*
 * Builds the configuration record by running a table of readers, one for a file, over a single
 * ResourcesData. DefineResourcesData registers a function with the catalog that makes the record,
 * passes it through the readers in table order and hands it back filled.
 */
#include "boot/config/ResourcesLoader.h"

#include "boot/config/ConfigReaders.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

// Pairs the name of a file with the function that reads it.
struct ConfigFile {
    const char* name;
    void (*read)(const ConfigNode& file, ResourcesData& data);
};

/// A file may refer to what the files before it have defined.
constexpr ConfigFile CONFIG_FILES[] = {
    // clang-format off
    {"game", ReadGameConfig},
    {"services", ReadServicesConfig},
    {"humans", ReadHumansConfig},
    {"generators", ReadGeneratorsConfig},
    {"rocket", ReadRocketConfig},
    {"economy", ReadEconomyConfig},
    {"hud", ReadHudConfig},
    {"feedback", ReadFeedbackConfig},
    {"balloons", ReadBalloonsConfig},
    {"stations", ReadStationsConfig},
    {"ship", ReadShipConfig},
    {"humanGenerator", ReadHumanGeneratorConfig},
    {"skins", ReadSkinsConfig},
    {"loop", ReadLoopConfig},
    // clang-format on
    {"planets", ReadPlanetsConfig},
    {"shop", ReadShopConfig},
    {"spin", ReadSpinConfig},
    {"daily", ReadDailyConfig},
    {"ranking", ReadRankingConfig},
};

}  // namespace

void DefineResourcesData(Catalog& catalog) {
    catalog.Define<ResourcesData>(Singleton::ResourceDataPath, [] {
        auto data = std::make_shared<ResourcesData>();
        // The order counts: "loop" looks up skins that "skins" has stored. If a reader throws, the
        // half-filled record is dropped and not returned.
        for (const auto& [name, read] : CONFIG_FILES) read(ConfigNode::File(name), *data);
        return data;
    });
}

}  // namespace stickworks
