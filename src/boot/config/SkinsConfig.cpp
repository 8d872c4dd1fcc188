/*
 * Reads the wearing points and the skins, and lets other readers find a skin by its name.
 * ReadSkinsConfig stores the points first, because ReadSkin looks up the point of a skin among
 * them. Skins are then added one by one under names that must differ, and at the end a point
 * without a skin is refused. ReadSkinName and ReadMapSkin serve the files that come later and give
 * references to the stored records.
 */
#include "boot/config/ConfigReaders.h"
#include "framework/util/Lists.h"
#include "game/data/SkinUnlockRequireInfos.h"

namespace stickworks {
namespace {

constexpr int MOST_ADS = 20;

// Makes the condition that unlocks a skin from its "kind". Loop diamonds and ads carry a number of
// at least 1, and a map result carries none.
std::shared_ptr<ASkinUnlockRequireInfo> ReadSkinRequire(const ConfigNode& node) {
    const std::string kind = node["kind"].String();
    if (kind == SkinUnlockRequireInfo_LoopDiamond::TYPE_NAME) {
        return std::make_shared<SkinUnlockRequireInfo_LoopDiamond>(node["amount"].Int(1));
    }
    if (kind == SkinUnlockRequireInfo_Ads::TYPE_NAME) {
        return std::make_shared<SkinUnlockRequireInfo_Ads>(node["count"].Int(1, MOST_ADS));
    }
    if (kind != SkinUnlockRequireInfo_MapResult::TYPE_NAME) node["kind"].Fail("is no way to unlock a skin");
    return std::make_shared<SkinUnlockRequireInfo_MapResult>();
}

/// A skin sits where its mesh was modelled unless the file moves it.
SkinData ReadSkin(const ConfigNode& node, const ResourcesData& data) {
    std::vector<std::string> points;
    // OneOf answers with an index into the names, so they must stand in the same order as the
    // points they were taken from.
    for (const WearingPointType* point : data.wearingPoints) points.push_back(point->pointName);
    SkinData skin{.skinName = node["skinName"].String(),
                  .sprite = node["sprite"].AsAsset<Sprite>(),
                  .wearingPointType = data.wearingPoints[node["point"].OneOf(points)],
                  .mesh = node["mesh"].AsAsset<Mesh>(),
                  .skinUnlockRequireInfo = {ReadSkinRequire(node["require"])}};
    for (const ConfigNode& material : node["materials"].Items(1))
        skin.materials.push_back(material.AsAsset<Material>());
    if (node.Has("localPosition")) skin.localPosition = node["localPosition"].AsVector3();
    if (node.Has("localRotation")) skin.localRotation = Euler(node["localRotation"].AsVector3());
    if (node.Has("localScale")) skin.localScale = node["localScale"].AsVector3();
    return skin;
}

}  // namespace

// Turns a name into the stored skin by way of its index. The reference points into a record of
// data and is good for as long as that record lives.
const SkinData& ReadSkinName(const ConfigNode& node, const ResourcesData& data) {
    std::vector<std::string> names;
    for (const SkinData* skin : data.skinDatas) names.push_back(skin->skinName);
    return *data.skinDatas[node.OneOf(names)];
}

// Narrows ReadSkinName to skins with the map result condition, so that a planet cannot reward a
// skin that is unlocked by diamonds or ads.
const SkinData& ReadMapSkin(const ConfigNode& node, const ResourcesData& data) {
    const SkinData& skin = ReadSkinName(node, data);
    if (skin.skinUnlockRequireInfo.data->RequireTypeName() != SkinUnlockRequireInfo_MapResult::TYPE_NAME) {
        node.Fail("is a skin that is not won on the map");
    }
    return skin;
}

void ReadSkinsConfig(const ConfigNode& file, ResourcesData& data) {
    data.emptyButtonSprite = file["emptyButtonSprite"].AsAsset<Sprite>();
    for (const ConfigNode& point : file["wearingPoints"].Items(1)) {
        data.wearingPoints.push_back(&(data.NewRecord<WearingPointType>() = {point.String()}));
    }
    std::vector<std::string> names;
    for (const ConfigNode& node : file["skins"].Items(1)) {
        SkinData& skin = data.NewRecord<SkinData>() = ReadSkin(node, data);
        // Names are how other files and the save refer to skins, so two alike could not be told
        // apart.
        if (Contains(names, skin.skinName)) node["skinName"].Fail("is the name of an earlier skin");
        names.push_back(skin.skinName);
        data.skinDatas.push_back(&skin);
    }
    for (const WearingPointType* point : data.wearingPoints) {
        // Compares addresses, which works because ReadSkin takes the pointer from this same list.
        if (std::ranges::none_of(data.skinDatas,
                                 [&](const SkinData* skin) { return skin->wearingPointType == point; })) {
            file["wearingPoints"].Fail("has a point \"" + point->pointName + "\" without a skin");
        }
    }
}

}  // namespace stickworks
