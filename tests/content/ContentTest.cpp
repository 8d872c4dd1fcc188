/*
 * Starts the game in each test and holds its real content against what the code expects of it.
 * Assets are made by name from the catalog, the workers' animations and pace come from the
 * resources, and the bundles come from the shop's product lists. The loops run over what the game
 * itself lists, so content added later is covered without a change here.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "support/WorkshopTest.h"
#include "ui/shop/PurchaseUIManager.h"

namespace stickworks {
namespace {

using ContentTest = WorkshopTest;

TEST_F(ContentTest, EveryNamedAssetCanBeMadeAndEveryShaderThatItNamesExists) {
    Play();
    Catalog& catalog = Engine::Current().catalog;
    // Looks only for the file: a material whose shader is "x" needs shaders/surface/x.glsl under
    // the asset folder. The shader is not compiled here.
    const auto expectShader = [](const Material& material) {
        EXPECT_TRUE(exists(Engine::Current().assetFolder / "shaders/surface" / (material.shader + ".glsl")))
            << material.shader;
    };

    // Renderers are asked as well as the catalog's materials further down, so a material that only
    // a renderer holds is checked too.
    for (const std::string& name : catalog.Names<Template>()) {
        for (const auto& object : Asset<Template>(name)->Prototype().GetScene().Objects()) {
            object->ForEach<Renderer>([&](const Renderer& renderer) {
                for (const MaterialRef& material : renderer.materials) expectShader(*material);
            });
        }
    }
    for (const std::string& name : catalog.Names<Material>()) expectShader(*Asset<Material>(name));
    // A mesh without indices would draw nothing. The closing tag asked of a sprite catches a text
    // that is empty or cut short.
    for (const std::string& name : catalog.Names<Mesh>()) EXPECT_FALSE(Asset<Mesh>(name)->indices.empty()) << name;
    for (const std::string& name : catalog.Names<Sprite>())
        EXPECT_THAT(Asset<Sprite>(name)->svg, testing::HasSubstr("</svg>"));
}

TEST_F(ContentTest, AHumanHasTheWorkStateOfEveryGeneratorKind) {
    Play();
    const Animator& animator = *Bus().onSpawnHuman(nullptr, HumanSpawn::RESTED, HumanSpawn::PLACED).animator;
    // The state's name is data of the generator kind, so renaming a state on one side alone shows
    // up here and not when a worker first takes up the job.
    for (const GeneratorType* kind : Resources().implementedGenerators) {
        EXPECT_TRUE(animator.HasState(kind->workerAnimationName)) << kind->generatorName;
    }
}

// Taps and boosts lift the workers' pace above what it is at rest, or the player would see nothing come of them.
TEST_F(ContentTest, TapsAndBoostsSpeedTheWorkersUp) {
    Play();
    const ResourcesData& data = Resources();
    // The comparisons are strict because a limit equal to the base speed, or a factor of 1, would
    // change nothing.
    EXPECT_GT(data.workerMaxOverLimitSpeed, data.workerBaseMaxSpeed);
    EXPECT_GT(data.workerSpeedMaxLimitOnAdsBoost, data.workerBaseMaxSpeed);
    EXPECT_GT(data.workerAnimationMultiplyMaxPower, 1);
    EXPECT_GT(data.workerSpeedLimitRisePower, 0);
}

// The shop sorts its bundles into kinds by what they hold: a bundle of no kind is never sold, and a level that lacks a
// bundle of some kind leaves its card empty.
TEST_F(ContentTest, TheShopSellsEveryBundleAndHasOneOfEachKindForEveryLevelThatItOffers) {
    Play();
    const GameStat& stat = Stat();
    std::vector<std::pair<std::string, const ProductList*>> levelKeyed = {
        {"no ads", &stat.removeAds_ProductList}, {"no ads off", &stat.removeAds_ProductList_PriceOff},
        {"three", &stat.stickMan3_ProductList},  {"three off", &stat.stickMan3_ProductList_PriceOff},
        {"two", &stat.stickMan2_ProductList},    {"four", &stat.stickMan4_ProductList}};
    // A new game has every skin still to win.
    for (const ProductList& skin : stat.skin_ProductList)
        levelKeyed.emplace_back(skin.elementList[0].value->key, &skin);
    // With no skins the loop above adds no list, and the checks below would pass without having
    // looked at one.
    ASSERT_FALSE(stat.skin_ProductList.empty());

    std::set<std::string> sold;
    for (const auto& [kind, list] : levelKeyed) {
        // Starts at the level the shop aims at for this new game and ends at the last mergeable
        // type, so gaps at lower levels are allowed.
        for (int level = PurchaseUIManager::TargetLevel(stat); level < CountOf(Resources().stickManMergeAbleTypes);
             ++level) {
            EXPECT_NE(list->ValueOr(level, nullptr), nullptr) << kind << " at level " << level;
        }
        // Takes in the bundles of all levels, including those below the target. One that stands in
        // several lists counts once.
        for (const auto& [level, product] : list->elementList) sold.insert(product->key);
    }
    for (const Product* boost : {stat.hyperBoost_Product, stat.hyperBoost_Product_PriceOff}) {
        // Asserted and not merely expected, since the next line reads through the pointer.
        ASSERT_NE(boost, nullptr);
        sold.insert(boost->key);
    }
    // The reverse check: whatever can be purchased must have turned up in one of the lists or as a
    // boost.
    for (const Product& product : Resources().purchaseSetting.purchaseItems.elementList) {
        EXPECT_TRUE(sold.contains(product.key)) << product.key;
    }
}

}  // namespace
}  // namespace stickworks
