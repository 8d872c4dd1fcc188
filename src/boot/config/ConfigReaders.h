#pragma once

#include "framework/util/ConfigNode.h"
#include "game/data/ResourcesData.h"

namespace stickworks {

// One reader for each file of assets/config.

void ReadBalloonsConfig(const ConfigNode& file, ResourcesData& data);
void ReadFeedbackConfig(const ConfigNode& file, ResourcesData& data);
void ReadLoopConfig(const ConfigNode& file, ResourcesData& data);
void ReadStationsConfig(const ConfigNode& file, ResourcesData& data);
void ReadGameConfig(const ConfigNode& file, ResourcesData& data);
void ReadPlanetsConfig(const ConfigNode& file, ResourcesData& data);
void ReadRocketConfig(const ConfigNode& file, ResourcesData& data);
void ReadServicesConfig(const ConfigNode& file, ResourcesData& data);
void ReadShipConfig(const ConfigNode& file, ResourcesData& data);
void ReadHumanGeneratorConfig(const ConfigNode& file, ResourcesData& data);
void ReadHumansConfig(const ConfigNode& file, ResourcesData& data);
void ReadGeneratorsConfig(const ConfigNode& file, ResourcesData& data);
void ReadEconomyConfig(const ConfigNode& file, ResourcesData& data);
void ReadHudConfig(const ConfigNode& file, ResourcesData& data);
void ReadShopConfig(const ConfigNode& file, ResourcesData& data);
void ReadSpinConfig(const ConfigNode& file, ResourcesData& data);
void ReadDailyConfig(const ConfigNode& file, ResourcesData& data);
void ReadRankingConfig(const ConfigNode& file, ResourcesData& data);
void ReadSkinsConfig(const ConfigNode& file, ResourcesData& data);

// Values that several files hold.

/// A list of layer names.
LayerMask ReadLayerMask(const ConfigNode& node);
/// `identifyName` is its key in the save.
UpgradeInfo ReadUpgradeInfo(const ConfigNode& node, std::string identifyName);
/// A level's index, counted from 0.
const MergeAbleCharacterType* ReadHumanLevel(const ConfigNode& node, const ResourcesData& data);
/// A skin by its name, of a file read after skins.json.
const SkinData& ReadSkinName(const ConfigNode& node, const ResourcesData& data);
/// The same, for a skin that is a planet's reward, so that taking it costs nothing.
const SkinData& ReadMapSkin(const ConfigNode& node, const ResourcesData& data);
/// A list of at least so many amounts, none of them negative.
std::vector<int> ReadAmounts(const ConfigNode& node, std::size_t atLeast = 1);

/// What a table of (name, value) pairs holds under the name that the node gives.
const auto& ReadByName(const ConfigNode& node, const auto& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(entry.first);
    return table[node.OneOf(names)].second;
}

}  // namespace stickworks
