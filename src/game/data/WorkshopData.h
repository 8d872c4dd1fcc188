#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "framework/util/Gacha.h"
#include "game/data/UpgradeInfo.h"

// The kinds of things that stand in the workshop. The configuration owns the records; they are compared by address.
namespace stickworks {

class AGeneratorFunc;
class Template;

/// One human level.
struct MergeAbleCharacterType {
    const Template* template_ = nullptr;
    MeshRef mesh;
    MaterialRef material;
    SpriteRef iconTexture;
    /// What its template gives each human's WorkerComponent.
    float baseSpeed = 1;
    float maxStamina = 1;
    float baseAnimationSpeed = 1;
};

struct UpgradableGenerator {
    SpriteRef icon;
    UpgradeInfo info;
};

struct GeneratorType {
    std::string generatorName;
    /// The animator state of the humans who work on it.
    std::string workerAnimationName;
    std::shared_ptr<const AGeneratorFunc> generatorFunc;
    bool upgradable = false;
    UpgradableGenerator upgradeData;
};

/// The humans that a culture tank holds.
struct GachaBoxType {
    std::string typeName;
    Gacha<const MergeAbleCharacterType*> gachaData;
};

struct RocketType {
    std::string typeName;
    const Template* template_ = nullptr;
    /// Paid at the launch.
    int getMoneyAmount = 0;
};

struct ShipType {
    std::string typeName;
    const Template* template_ = nullptr;
    /// Paid at the departure.
    int getMoneyAmount = 0;
    /// Brought at the arrival.
    int getScrewAmount = 0;
};

struct StageData {
    /// Its root carries the GameEnvironment.
    const Template* stageTemplate = nullptr;
    UpgradeInfo upgradeInfo_AddHuman;
    UpgradeInfo upgradeInfo_BatteryIncome;
    /// The money of a new game and of every new planet.
    int initMoney = 250;
    /// What a battery pays at the first income level, and what each further level adds.
    int initBatterySold = 100;
    int batterySoldIncreaseAmount = 100;
};

}  // namespace stickworks
