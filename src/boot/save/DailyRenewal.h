#pragma once

#include "game/data/ResourcesData.h"
#include "game/save/SaveData.h"

namespace stickworks {

inline constexpr int LOGIN_REWARD_DAYS = 7;

/// Gives a new record its first day: today's missions, and a log-in streak with nothing taken.
void InitializeDailyData(SaveData& save, const ResourcesData& data);
/// On the first start of a calendar day: moves the streak on, draws new missions and allows the spin again. Answers
/// whether it did.
bool LoadDailyData(SaveData& save, const ResourcesData& data);

}  // namespace stickworks
