#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/components/HumanComponents.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using ContentTest = WorkshopTest;

TEST_F(ContentTest, EveryNamedAssetCanBeMadeAndEveryShaderThatItNamesExists) {
    Play();
    Catalog& catalog = Engine::Current().catalog;
    const auto expectShader = [](const Material& material) {
        EXPECT_TRUE(exists(Engine::Current().assetFolder / "shaders/surface" / (material.shader + ".glsl")))
            << material.shader;
    };

    for (const std::string& name : catalog.Names<Template>()) {
        for (const auto& object : Asset<Template>(name)->Prototype().GetScene().Objects()) {
            object->ForEach<Renderer>([&](const Renderer& renderer) {
                for (const MaterialRef& material : renderer.materials) expectShader(*material);
            });
        }
    }
    for (const std::string& name : catalog.Names<Material>()) expectShader(*Asset<Material>(name));
    for (const std::string& name : catalog.Names<Mesh>()) EXPECT_FALSE(Asset<Mesh>(name)->indices.empty()) << name;
    for (const std::string& name : catalog.Names<Sprite>())
        EXPECT_THAT(Asset<Sprite>(name)->svg, testing::HasSubstr("</svg>"));
}

TEST_F(ContentTest, AHumanHasTheWorkStateOfEveryGeneratorKind) {
    Play();
    const Animator& animator = *Bus().onSpawnHuman(nullptr, HumanSpawn::RESTED, HumanSpawn::PLACED).animator;
    for (const GeneratorType* kind : Resources().implementedGenerators) {
        EXPECT_TRUE(animator.HasState(kind->workerAnimationName)) << kind->generatorName;
    }
}

// Taps and boosts lift the workers' pace above what it is at rest, or the player would see nothing come of them.
TEST_F(ContentTest, TapsAndBoostsSpeedTheWorkersUp) {
    Play();
    const ResourcesData& data = Resources();
    EXPECT_GT(data.workerMaxOverLimitSpeed, data.workerBaseMaxSpeed);
    EXPECT_GT(data.workerSpeedMaxLimitOnAdsBoost, data.workerBaseMaxSpeed);
    EXPECT_GT(data.workerAnimationMultiplyMaxPower, 1);
    EXPECT_GT(data.workerSpeedLimitRisePower, 0);
}

}  // namespace
}  // namespace stickworks
