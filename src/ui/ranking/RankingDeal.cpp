/*
 * Builds ranking lists of made-up rivals around the player's lifetime money. Both deals draw names
 * through NameDraw, step the money down in 64-bit whole numbers, narrow it with ToMoney and end
 * with a stable sort. The table of names has to hold at least one for each rival, since every draw
 * uses one up.
 */
#include "ui/ranking/RankingDeal.h"

#include <limits>

#include "engine/core/Random.h"
#include "framework/util/Lists.h"
#include "game/data/ResourcesData.h"

namespace stickworks::RankingDeal {
namespace {

constexpr int PLACES = ResourcesData::RANKING_PLACES;
constexpr int RIVALS = ResourcesData::RANKING_RIVALS;
/// How many times the player's money the top rival of a re-deal holds, at the least and at the most.
constexpr float minMag = 1.5f;
constexpr float maxMag = 3.0f;

/// Hands out names without repeating one.
class NameDraw {
public:
    NameDraw(std::vector<std::string> names, Random& dice) : names(std::move(names)), dice(dice) {}

    std::string Next() {
        const auto drawn = names.begin() + dice.Integer(0, CountOf(names));
        std::string name = std::move(*drawn);
        names.erase(drawn);
        return name;
    }

private:
    std::vector<std::string> names;
    Random& dice;
};

int ToMoney(std::int64_t money) {
    return static_cast<int>(std::clamp<std::int64_t>(money, 0, std::numeric_limits<int>::max()));
}

void SortByMoney(std::vector<RankingData>& ranking) {
    std::ranges::stable_sort(ranking, std::greater(), &RankingData::money);
}

}  // namespace

std::vector<RankingData> Init(int initMoney, int lifeTimeMoney, const std::string& playerName,
                              const std::vector<std::string>& names, Random& dice) {
    NameDraw draw(names, dice);
    std::vector<RankingData> ranking;
    ranking.reserve(PLACES);
    // With 9800 to start, a player at 0 and 98 rivals, the step is 100 and the last rival holds
    // 100. A player richer than initMoney makes the step negative, and the rivals climb toward him
    // instead.
    const std::int64_t step = (std::int64_t{initMoney} - lifeTimeMoney) / RIVALS;
    std::int64_t money = initMoney;
    for (int rival = 0; rival < RIVALS; ++rival) {
        ranking.push_back({draw.Next(), ToMoney(money)});
        money = std::max<std::int64_t>(money - step, 0);
    }
    ranking.push_back({playerName, lifeTimeMoney, true});
    // A player who is richer than the rivals of a new deal is ranked among them at once.
    SortByMoney(ranking);
    return ranking;
}

std::vector<RankingData> Reset(int targetRank, int lifeTimeMoney, const std::string& playerName,
                               const std::vector<std::string>& names, Random& dice) {
    NameDraw draw(names, dice);
    const std::int64_t life = lifeTimeMoney;
    const std::int64_t top = ToMoney(static_cast<std::int64_t>(static_cast<double>(life) * dice.Range(minMag, maxMag)));
    // A player with 1000 at place 31 under a top of 2000 gives steps of 1000 / 30 = 33 above and
    // 900 / 68 = 13 below: place 30 holds 1043, place 32 holds 987 and place 99 holds 116. At the
    // first and last place one side is empty, and the checks avoid a division by 0.
    const std::int64_t stepAbove = targetRank == 1 ? 0 : (top - life) / (targetRank - 1);
    const std::int64_t stepBelow = targetRank == PLACES ? 0 : (life - life / 10) / (PLACES - targetRank);

    std::vector<RankingData> ranking;
    ranking.reserve(PLACES);
    std::int64_t money = top;
    for (int rank = 1; rank <= PLACES; ++rank) {
        if (rank == targetRank) {
            ranking.push_back({playerName, lifeTimeMoney, true});
            money = life - stepBelow;
            continue;
        }
        ranking.push_back({draw.Next(), ToMoney(money)});
        money = std::max<std::int64_t>(money - (rank < targetRank ? stepAbove : stepBelow), 0);
    }
    // As long as lifeTimeMoney is not negative, the rounded-down steps carry no rival past the
    // player, and equal amounts keep their dealt order. He therefore stays at targetRank even with
    // no money at all.
    SortByMoney(ranking);
    return ranking;
}

bool IsWhole(const std::vector<RankingData>& ranking) {
    return CountOf(ranking) == PLACES && std::ranges::count(ranking, true, &RankingData::isPlayer) == 1;
}

}  // namespace stickworks::RankingDeal
