#pragma once

#include <string>
#include <vector>

#include "game/save/BasicSaveData.h"

namespace stickworks {

class Random;

/// How the ranking's rivals are made up. Each deal draws every rival's name from the table without repeating one, and
/// lists all 99 places, the richest first. Rivals of equal money keep the order in which they were dealt.
namespace RankingDeal {

inline constexpr const char* PLAYER_NAME = "YOU";

/// A new game: the rivals go down in even steps from initMoney toward the player, who stands last.
std::vector<RankingData> Init(int initMoney, int lifeTimeMoney, const std::string& playerName,
                              const std::vector<std::string>& names, Random& dice);
/// After a long absence: the player at targetRank, the top rival at 1.5 to 3 times the player's money (but no more
/// than an int holds), and the rivals below the player down to a tenth of it.
std::vector<RankingData> Reset(int targetRank, int lifeTimeMoney, const std::string& playerName,
                               const std::vector<std::string>& names, Random& dice);
/// A stored ranking is of use only with every place and one player.
bool IsWhole(const std::vector<RankingData>& ranking);

}  // namespace RankingDeal
}  // namespace stickworks
