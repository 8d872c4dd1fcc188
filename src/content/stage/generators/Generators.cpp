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
    /// Of its bubble.
    Vector3 bubble;
};

/// A bubble stands a little before the middle of a machine, in front of what is tall there.
constexpr GeneratorModel GENERATOR_MODELS[] = {
    {"Bicycle", Generators::BuildBicycles, 1, 3, {0, 2.45f, 0.3f}},
    {"RoomRunner", Generators::BuildTreadmills, 1, 3, {0, 2.3f, 0.3f}},
    {"Pump", Generators::BuildPumps, 1, 3, {0, 1.95f, 0.3f}},
    {"HamsterCauge", Generators::BuildHamsterWheels, 1, 2, {0, 3.05f, 0.3f}},
    {"Seesaw", Generators::BuildSeesaw, 2, 2, {0, 2.75f, 0.3f}},
    {"RotateFurnace", Generators::BuildFurnace, 2, 4, {0, 3.05f, 0.3f}},
    {"Blanco", Generators::BuildSwings, 1, 3, {0, 3.25f, 0.3f}},
    {"HandleCrank", Generators::BuildHandCranks, 1, 3, {0, 2.5f, 0.3f}},
    // Over it, the bubble would stand so high above the blades that it stands beside them, to the player's right.
    {"Windmill", Generators::BuildWindmill, 1, 3, {-1.75f, 1.1f, 0.3f}},
    // A belt has one bubble for all its modules, over the belt itself.
    {"ConveyorHandle", Generators::BuildBeltHandles, 1, 2, {}},
};

const GeneratorModel& ModelOf(const std::string& kind) {
    const auto* model = std::ranges::find(GENERATOR_MODELS, kind, &GeneratorModel::kind);
    if (model == std::end(GENERATOR_MODELS)) throw FatalError("There is no generator of the kind \"{}\".", kind);
    return *model;
}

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

Vector3 BubblePlace(const std::string& kind) {
    return ModelOf(kind).bubble;
}

}  // namespace stickworks
