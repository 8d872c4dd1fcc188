#include "content/stage/generators/Generators.h"

#include "content/stage/generators/Rig.h"
#include "game/data/WorkshopData.h"

namespace stickworks {
namespace {

struct GeneratorModel {
    std::string_view kind;
    void (*build)(const Generators::Rig&);
    int minSeats;
    int maxSeats;
};

constexpr GeneratorModel GENERATOR_MODELS[] = {
    {"Bicycle", Generators::BuildBicycles, 1, 3},  {"RoomRunner", Generators::BuildTreadmills, 1, 3},
    {"Pump", Generators::BuildPumps, 1, 3},        {"HamsterCauge", Generators::BuildHamsterWheels, 1, 2},
    {"Seesaw", Generators::BuildSeesaw, 2, 2},     {"RotateFurnace", Generators::BuildFurnace, 2, 4},
    {"Blanco", Generators::BuildSwings, 1, 3},     {"HandleCrank", Generators::BuildHandCranks, 1, 3},
    {"Windmill", Generators::BuildWindmill, 1, 3}, {"ConveyorHandle", Generators::BuildBeltHandles, 1, 2},
};

}  // namespace

void BuildGenerator(Part root, PowerGeneratorComponent& generator, int seats) {
    const std::string& kind = generator.generatorType->generatorName;
    const auto* model = std::ranges::find(GENERATOR_MODELS, kind, &GeneratorModel::kind);
    if (model == std::end(GENERATOR_MODELS) || seats < model->minSeats || seats > model->maxSeats) {
        throw FatalError("The generator \"{}\" cannot be built: there is no {} with {} seats.", generator.idenfityName,
                         kind, seats);
    }
    model->build({root, generator, seats});
}

}  // namespace stickworks
