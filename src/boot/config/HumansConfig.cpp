/*
 * Reads the levels of the workers and the numbers that govern their stamina, speed and handling
 * into the shared ResourcesData. The levels go in first, because the default level is then looked
 * up with ReadHumanLevel in the same record. ReadBoosts takes the speed and animation limits and
 * checks them against one another. A bad value ends the reading with an exception.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {
namespace {

MergeAbleCharacterType ReadLevel(const ConfigNode& level) {
    return {
        .template_ = level["template"].AsTemplate(),
        .mesh = level["mesh"].AsAsset<Mesh>(),
        .material = level["material"].AsAsset<Material>(),
        .iconTexture = level["iconTexture"].AsAsset<Sprite>(),
        .baseSpeed = level["baseSpeed"].Positive(),
        .maxStamina = level["maxStamina"].Positive(),
        .baseAnimationSpeed = level["baseAnimationSpeed"].Positive(),
    };
}

void ReadBoosts(const ConfigNode& file, ResourcesData& data) {
    data.workerSpeedLimitRisePower = file["workerSpeedLimitRisePower"].Positive();
    data.workerSpeedLimitFixPowerPerTime = file["workerSpeedLimitFixPowerPerTime"].Positive();
    data.workerStaminaHealingPower = file["workerStaminaHealingPower"].Positive();
    data.workerBaseMaxSpeed = file["workerBaseMaxSpeed"].Positive();
    data.workerMaxOverLimitSpeed = file["workerMaxOverLimitSpeed"].Positive();
    data.workerSpeedMaxLimitOnAdsBoost = file["workerSpeedMaxLimitOnAdsBoost"].Positive();
    data.workerAnimationMultiplyMaxPower = file["workerAnimationMultiplyMaxPower"].Positive();
    data.workerAnimSpeedMaxPowerOnAdsBoost = file["workerAnimSpeedMaxPowerOnAdsBoost"].Positive();
    // A cap at or below the pace at rest would make taps and boosts slow the workers down.
    for (const char* cap : {"workerMaxOverLimitSpeed", "workerSpeedMaxLimitOnAdsBoost"}) {
        // Equality fails too: with workerBaseMaxSpeed at 3, a cap of 3 is refused and one of 3.5
        // passes. The base speed has to be stored before this loop.
        if (file[cap].Positive() <= data.workerBaseMaxSpeed) file[cap].Fail("must be above workerBaseMaxSpeed");
    }
    for (const char* cap : {"workerAnimationMultiplyMaxPower", "workerAnimSpeedMaxPowerOnAdsBoost"}) {
        // These two are measured against 1 and not against a speed, since a factor of 1 changes
        // nothing.
        if (file[cap].Positive() <= 1) file[cap].Fail("must be above 1");
    }
}

}  // namespace

void ReadHumansConfig(const ConfigNode& file, ResourcesData& data) {
    // INIT_HUMAN_MAXLEVEL is an index counted from 0, so the list needs one entry more than that
    // for it to exist.
    for (const ConfigNode& level : file["levels"].Items(ResourcesData::INIT_HUMAN_MAXLEVEL + 1)) {
        // The place in this list is the index by which a level is known, so the order in the file
        // matters. The list holds the address of the record, not a copy.
        data.stickManTypes.push_back(&(data.NewRecord<MergeAbleCharacterType>() = ReadLevel(level)));
    }
    // Copies the pointers, so that both lists share the same records at the same indexes.
    data.stickManMergeAbleTypes = data.stickManTypes;
    data.humanDefaultTemplates = ReadHumanLevel(file["defaultLevel"], data)->template_;
    data.mergeEffectTemplate = file["mergeEffectTemplate"].AsTemplate();
    data.maxHumanInField = file["maxHumanInField"].Int(1);

    data.consumeStaminaPerSecond = file["consumeStaminaPerSecond"].Positive();
    data.regenerateStaminaPerSecond = file["regenerateStaminaPerSecond"].Positive();
    data.regenerateStaminePerSecOnMergeArea = file["regenerateStaminePerSecOnMergeArea"].Positive();
    data.reRunStaminaThreshold = file["reRunStaminaThreshold"].Positive();
    data.runSpeedUpperRate = file["runSpeedUpperRate"].Positive();
    ReadBoosts(file, data);

    data.onlyHuman = ReadLayerMask(file["onlyHuman"]);
    data.putableArea = ReadLayerMask(file["putableArea"]);
    data.humanHoldPosOffset = file["humanHoldPosOffset"].AsVector3();
    data.stickManHoldedColliderSize = file["stickManHoldedColliderSize"].AsVector3();
}

}  // namespace stickworks
