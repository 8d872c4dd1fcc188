/*
 * Drives an EntityManager that keeps a single group through joining, leaving, walking and picking.
 * The tests fill it through Spawn and look at it through walks and queries, whose order shows
 * which record an entity was given.
 */
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/EntityManager.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;

struct Number : IComponent {
    static constexpr int ID = 0;
    int value = 0;
};

struct Extra : IComponent {
    static constexpr int ID = 40;
};

struct NumberGroup : ComponentGroupOf<Number, Extra> {
    static constexpr int SLOT = 0;
};

int ValueOf(const NumberGroup& group) {
    return group.data1->value;
}

class EntityManagerTest : public EngineTest {
protected:
    Entity& Spawn(int value) {
        auto& made = scene.CreateObject("Entity").Add<EntityComponent>();
        // The component and its value are in place before the manager is handed the entity.
        made.Add<Number>().value = value;
        manager.AddEntity(made.ToEntity());
        return made.ToEntity();
    }

    std::vector<int> Values() const {
        std::vector<int> values;
        manager.Foreach<NumberGroup>([&](auto& group) { values.push_back(ValueOf(group)); });
        return values;
    }

    EntityManager manager{TypeList<NumberGroup>{}};
};

TEST_F(EntityManagerTest, OnlyTheFirstMemberDecidesWhoJoins) {
    auto& stranger = scene.CreateObject("Stranger").Add<EntityComponent>();
    stranger.Add<Extra>();
    manager.AddEntity(stranger.ToEntity());
    EXPECT_EQ(manager.GetFirst<NumberGroup>(), nullptr);

    Spawn(-3);
    // The group's second member may be missing: its pointer is then null, and callbacks have to
    // allow for that.
    EXPECT_EQ(manager.Count<NumberGroup>([](auto& group) { return group.data2 == nullptr; }), 1);
    // With -3 as the only value the result is 0, so the largest value is never reported below 0
    // here.
    EXPECT_EQ(manager.Max<NumberGroup>(ValueOf), 0);
}

TEST_F(EntityManagerTest, ReusesTheLastFreedRecordAndIgnoresAStaleRemoval) {
    Entity& first = Spawn(1);
    Spawn(2);
    Entity& third = Spawn(3);
    manager.RemoveEntity(first);
    manager.RemoveEntity(third);
    manager.RemoveEntity(third);
    Spawn(4);
    Spawn(5);
    // The record that third had now belongs to 4, which this removal must leave alone.
    manager.RemoveEntity(third);

    // Records 0 and 2 were freed in that order, so 4 takes record 2 and 5 takes record 0.
    EXPECT_THAT(Values(), ElementsAre(5, 2, 4));
}

TEST_F(EntityManagerTest, AWalkMeetsNeitherNewcomersNorThoseRemovedAhead) {
    Spawn(1);
    Entity& second = Spawn(2);
    int visits = 0;
    manager.Foreach<NumberGroup>([&](auto&) {
        ++visits;
        Spawn(3);
        manager.RemoveEntity(second);
    });
    EXPECT_EQ(visits, 1);
}

TEST_F(EntityManagerTest, GetMaxReplacesTheFirstLowerPick) {
    for (const int value : {2, 1, 3}) Spawn(value);
    const auto picks = [this](int count) {
        std::vector<int> values;
        for (auto* group : manager.GetMax<NumberGroup>(ValueOf, count)) values.push_back(ValueOf(*group));
        return values;
    };
    // The picks start as 2 and 1; then 3 meets 2 first and takes its place, which leaves 3 and 1,
    // not the two largest.
    EXPECT_THAT(picks(2), ElementsAre(3, 1));
    EXPECT_THAT(picks(9), ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace stickworks
