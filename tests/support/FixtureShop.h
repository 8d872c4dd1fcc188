#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Configuration.h"

namespace stickworks {

/// A copy of the assets whose shop sells a few bundles of each kind, for the tests of the shop's rules: a designer who
/// changes the shipped bundles breaks only the content test that checks them. The amounts are the fixture's own,
/// except those by which the shop tells the kinds apart.
class FixtureShop : public ChangedAssets {
public:
    /// The human levels at which every level-keyed kind is sold.
    static constexpr int LEVELS[] = {8, 10, 13, 15};
    /// Two more levels at which only the packs of two and of four humans are sold.
    static constexpr int SPARE_LEVELS[] = {5, 12};
    /// The skin that is sold, with humans of the lowest level of a slot.
    static constexpr const char* SKIN = "chefHat";

    FixtureShop() {
        using Json = nlohmann::ordered_json;
        Json bundles = Json::object();
        const auto human = [](int level, int amount) {
            return Json{{"kind", "Human"}, {"level", level}, {"amount", amount}};
        };
        const auto item = [](const char* kind, int amount) { return Json{{"kind", kind}, {"amount", amount}}; };
        // A discounted twin is told apart by its key alone.
        const auto add = [&bundles](const std::string& key, const std::string& image, std::initializer_list<Json> items,
                                    bool discounted = false) {
            Json list = Json::array();
            for (const Json& item : items) list.push_back(item);
            bundles[key] = {{"productImage", image}, {"items", list}};
            if (discounted) bundles[key + ".off"] = bundles[key];
        };
        const auto packs = [&](int level) {
            const std::string at = "." + std::to_string(level);
            add("human2" + at, "humans.2" + at, {human(level, 2), item("LoopDiamond", 2)});
            add("human4" + at, "humans.4" + at,
                {human(level, 4), item("LoopDiamond", 5), item("MaxLevelPlus1Human", 1)});
        };
        for (const int level : SPARE_LEVELS) packs(level);
        for (const int level : LEVELS) {
            const std::string at = "." + std::to_string(level);
            add("noads" + at, "human" + at, {Json{{"kind", "RemoveAds"}}, human(level, 1)}, true);
            add("human3" + at, "humans.3" + at, {human(level, 3)}, true);
            packs(level);
        }
        add("hyperboost", "bolt", {item("HyperBoost", 3600), item("Money", 700), item("Screw", 30)}, true);
        add(std::string("skin.") + SKIN, std::string("skin.") + SKIN,
            {Json{{"kind", "Skin"}, {"skin", SKIN}}, human(LEVELS[0], 1)});
        Set("shop", "/purchaseItems", bundles);
    }
};

}  // namespace stickworks
