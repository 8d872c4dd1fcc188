#include "boot/config/ConfigReaders.h"
#include "production/generators/GeneratorFunc_Bicycle.h"

namespace stickworks {
namespace {

template <class Func>
std::shared_ptr<const AGeneratorFunc> Make() {
    return std::make_shared<Func>();
}

constexpr std::pair<std::string_view, std::shared_ptr<const AGeneratorFunc> (*)()> GENERATOR_FUNCS[] = {
    {"GeneratorFunc_Bicycle", Make<GeneratorFunc_Bicycle>},
};

void ReadKind(const ConfigNode& node, const std::string& name, GeneratorType& kind) {
    kind.generatorName = name;
    kind.workerAnimationName = node["workerAnimationName"].String();
    kind.generatorFunc = ReadByName(node["generatorFunc"], GENERATOR_FUNCS)();
    kind.upgradable = node.Has("upgrade");
    if (!kind.upgradable) return;
    kind.upgradeData.icon = node["upgrade"]["icon"].AsAsset<Sprite>();
    kind.upgradeData.info = ReadUpgradeInfo(node["upgrade"], name);
    kind.upgradeData.info.targetType = &kind;
}

}  // namespace

void ReadGeneratorsConfig(const ConfigNode& file, ResourcesData& data) {
    for (const std::string& name : file["kinds"].Keys()) {
        auto& kind = data.NewRecord<GeneratorType>();
        ReadKind(file["kinds"][name], name, kind);
        data.implementedGenerators.push_back(&kind);
    }
    data.upgradeAmountOfChargePower = file["upgradeAmountOfChargePower"].Positive();

    data.energyLineEffectTemplate = file["energyLineEffectTemplate"].AsTemplate();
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
