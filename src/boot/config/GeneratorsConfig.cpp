/*
 * Turns the generator file into one record for each kind, followed by the settings of charging and
 * its effects. The behaviour of a kind is chosen by name from GENERATOR_FUNCS, whose makers build
 * it from the node of that kind. Records are made first and filled in place, because upgrades and
 * the list of kinds keep pointers to them.
 */
#include "boot/config/ConfigReaders.h"
#include "production/generators/GeneratorFunc_Bicycle.h"
#include "production/generators/GeneratorFunc_Blanco.h"
#include "production/generators/GeneratorFunc_ConveyorHandle.h"
#include "production/generators/GeneratorFunc_HamsterCauge.h"
#include "production/generators/GeneratorFunc_HandleCrank.h"
#include "production/generators/GeneratorFunc_Pump.h"
#include "production/generators/GeneratorFunc_RoomRunner.h"
#include "production/generators/GeneratorFunc_RotateFurnace.h"
#include "production/generators/GeneratorFunc_Seesaw.h"
#include "production/generators/GeneratorFunc_Windmill.h"

namespace stickworks {
namespace {

using GeneratorFuncRef = std::shared_ptr<const AGeneratorFunc>;

// For behaviours without settings of their own. The unused parameter gives it the same signature
// as the other makers, so that all fit into one table.
template <class Func>
GeneratorFuncRef Make(const ConfigNode&) {
    return std::make_shared<Func>();
}

// The speed is read with the kind, so two kinds may share this behaviour and turn at different
// speeds. No sign is demanded of it.
GeneratorFuncRef MakeHamsterCauge(const ConfigNode& kind) {
    return std::make_shared<GeneratorFunc_HamsterCauge>(kind["hamsterCaugeRotateSpeed"].Float());
}

GeneratorFuncRef MakeRotateFurnace(const ConfigNode& kind) {
    return std::make_shared<GeneratorFunc_RotateFurnace>(kind["rotateFurnaceRotateSpeed"].Float());
}

// The names that a file may use for "generatorFunc". A new behaviour needs a line here before a
// kind can name it; the order does not matter, since the lookup goes by name.
constexpr std::pair<std::string_view, GeneratorFuncRef (*)(const ConfigNode&)> GENERATOR_FUNCS[] = {
    {"GeneratorFunc_Bicycle", Make<GeneratorFunc_Bicycle>},
    {"GeneratorFunc_RoomRunner", Make<GeneratorFunc_RoomRunner>},
    {"GeneratorFunc_Pump", Make<GeneratorFunc_Pump>},
    {"GeneratorFunc_HamsterCauge", MakeHamsterCauge},
    {"GeneratorFunc_Seesaw", Make<GeneratorFunc_Seesaw>},
    {"GeneratorFunc_RotateFurnace", MakeRotateFurnace},
    {"GeneratorFunc_Blanco", Make<GeneratorFunc_Blanco>},
    {"GeneratorFunc_HandleCrank", Make<GeneratorFunc_HandleCrank>},
    {"GeneratorFunc_Windmill", Make<GeneratorFunc_Windmill>},
    {"GeneratorFunc_ConveyorHandle", Make<GeneratorFunc_ConveyorHandle>},
};

void ReadKind(const ConfigNode& node, const std::string& name, GeneratorType& kind) {
    kind.generatorName = name;
    kind.workerAnimationName = node["workerAnimationName"].String();
    // The lookup returns a maker, which is then called with the whole node, so that it can read
    // settings standing beside "generatorFunc".
    kind.generatorFunc = ReadByName(node["generatorFunc"], GENERATOR_FUNCS)(node);
    // The presence of the node alone decides. Without it the upgrade data keep their defaults, so
    // readers have to ask `upgradable` first, as the loading of a save does.
    kind.upgradable = node.Has("upgrade");
    if (!kind.upgradable) return;
    kind.upgradeData.icon = node["upgrade"]["icon"].AsAsset<Sprite>();
    // The name of the kind is also its key in the save: after a renaming, the level stored under
    // the old name is no longer found.
    kind.upgradeData.info = ReadUpgradeInfo(node["upgrade"], name);
    // Points back at the record itself, which must therefore stay where it is and not be copied to
    // another place.
    kind.upgradeData.info.targetType = &kind;
}

}  // namespace

void ReadGeneratorsConfig(const ConfigNode& file, ResourcesData& data) {
    for (const std::string& name : file["kinds"].Keys()) {
        auto& kind = data.NewRecord<GeneratorType>();
        ReadKind(file["kinds"][name], name, kind);
        // The list has the kinds in the order in which Keys gives them.
        data.implementedGenerators.push_back(&kind);
    }
    // What each level after the first adds to the speed of a generator when a save is loaded.
    data.upgradeAmountOfChargePower = file["upgradeAmountOfChargePower"].Positive();

    data.energyLineEffectTemplate = file["energyLineEffectTemplate"].AsTemplate();
    // Zero is allowed here, while the base power of charging further down must be positive.
    data.maxChargeLineEffect = file["maxChargeLineEffect"].Int(0);
    data.chargeLineEffectSizeFactor = file["chargeLineEffectSizeFactor"].Float();
    data.chargeLineEffectSpeedFactor = file["chargeLineEffectSpeedFactor"].Float();

    data.chargeBasePower = file["chargeBasePower"].Positive();
    data.lampActiveColor = file["lampActiveColor"].AsColor();
    data.lampDisActiveColor = file["lampDisActiveColor"].AsColor();
    data.chargedBatterySpreadEffectTemplate = file["chargedBatterySpreadEffectTemplate"].AsTemplate();
    data.bringBatteryTemplate = file["bringBatteryTemplate"].AsTemplate();
}

}  // namespace stickworks
