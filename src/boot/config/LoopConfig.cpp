/*
 * Reads what belongs to the journey from planet to planet: screw amounts, the ufo, the map and the
 * rewards of the loops. ReadLoopConfig fills the record from top to bottom and leaves the rewards
 * to ReadLoopRewardData, which has ReadLoopReward turn an entry into the reward class of its kind.
 * Skins and human levels are looked up in the record, so the files that define them must have been
 * read before.
 */
#include "boot/config/ConfigReaders.h"
#include "game/data/LoopRewardInfos.h"

namespace stickworks {
namespace {

// The "kind" of the node is compared with the type names of the reward classes themselves, so the
// file and the classes share one spelling.
std::shared_ptr<const ALoopRewardInfo> ReadLoopReward(const ConfigNode& node, const ResourcesData& data) {
    constexpr int MOST_HUMANS = 100;
    const std::string kind = node["kind"].String();
    if (kind == LoopRewardInfo_Money::rewardTypeName)
        return std::make_shared<LoopRewardInfo_Money>(node["amount"].Int(1));
    if (kind == LoopRewardInfo_LoopDiamond::rewardTypeName)
        return std::make_shared<LoopRewardInfo_LoopDiamond>(node["amount"].Int(1));
    if (kind == LoopRewardInfo_Skin::rewardTypeName)
        return std::make_shared<LoopRewardInfo_Skin>(ReadMapSkin(node["skin"], data));
    // The test is turned round for the last kind: Fail throws, so whatever gets past this line is
    // a human reward.
    if (kind != LoopRewardInfo_Human::rewardTypeName) node["kind"].Fail("is no kind of planet reward");
    return std::make_shared<LoopRewardInfo_Human>(ReadHumanLevel(node["level"], data),
                                                  node["amount"].Int(1, MOST_HUMANS));
}

LoopRewardData ReadLoopRewardData(const ConfigNode& node, const ResourcesData& data) {
    LoopRewardData rewards{.coinImage = node["coinImage"].AsAsset<Sprite>(),
                           .loopDiamondImage = node["loopDiamondImage"].AsAsset<Sprite>()};
    for (const ConfigNode& step : node["loopDiamondGetInfos"].Items(2)) {
        // A step may not start before the one ahead of it, which keeps the list in ascending
        // order. Starts of 0, 5, 5 are accepted; with 0, 5, 3 the last is below its minimum of 5.
        const int earliest =
            rewards.loopDiamondGetInfos.empty() ? 0 : rewards.loopDiamondGetInfos.back().applyStartLoopCount;
        rewards.loopDiamondGetInfos.push_back({step["applyStartLoopCount"].Int(earliest), step["getAmount"].Int(1)});
    }
    for (const ConfigNode& reward : node["loopRewardInfos"].Items()) {
        rewards.loopRewardInfos.push_back({reward["getLoopIndex"].Int(2), ReadLoopReward(reward, data)});
    }
    return rewards;
}

}  // namespace

void ReadLoopConfig(const ConfigNode& file, ResourcesData& data) {
    data.requireScrewAmountList = ReadAmounts(file["requireScrewAmountList"]);
    for (const ConfigNode& material : file["ufoGrassMaterial"].Items(2)) {
        data.ufoGrassMaterial.push_back(material.AsAsset<Material>());
    }
    data.ufoStandLocalPosition = file["ufoStandLocalPosition"].AsVector3();
    // The file gives angles, and Euler turns them into the rotation that the record holds.
    data.ufoStandLocalRotation = Euler(file["ufoStandLocalRotation"].AsVector3());
    data.metalSparkEffectTemplate = file["metalSparkEffectTemplate"].AsTemplate();
    data.ufoStarTemplate = file["ufoStarTemplate"].AsTemplate();

    data.stageMap = file["stageMap"].AsTemplate();
    data.planetBaseTemplate = file["planetBaseTemplate"].AsTemplate();
    data.mapSkybox = file["mapSkybox"].AsAsset<Material>();
    data.cameraMovePower = file["cameraMovePower"].Positive();
    data.cameraMoveMinThreshold = file["cameraMoveMinThreshold"].Positive();
    data.loopRewardData = ReadLoopRewardData(file["loopRewardData"], data);
}

}  // namespace stickworks
