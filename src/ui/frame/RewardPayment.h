#pragma once

#include "game/data/DailyData.h"

namespace stickworks {

struct GameEvent;
struct GameStat;
struct MainGameCanvasItems;

/// Pays one reward of the daily windows, which is not shown on its way. Humans fall onto the tray, the HUD shows the
/// screws at once, and diamonds are credited without a word: the caller flies them to a counter, which tells of them
/// when they arrive.
void PayDailyReward(RewardType type, int getNumbers, int humanLevel, GameEvent& gameEvent, const GameStat& gameStat,
                    MainGameCanvasItems& hud);

}  // namespace stickworks
