#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace stickworks {

struct RankingData {
    std::string name;
    int money = 0;
    bool isPlayer = false;

    bool operator==(const RankingData&) const = default;
};

/// The small save record, for the values that change all the time. The fields are stored in this order.
struct BasicSaveData {
    int money = -1;
    /// In seconds.
    int playTime = 0;
    /// Time away is counted from here.
    DateStamp offlineStartTime = 0;
    int screw = 0;
    int lifeTimeMoney = -1;
    /// The richest first.
    std::vector<RankingData> rankingDatas;

    bool operator==(const BasicSaveData&) const = default;
};

}  // namespace stickworks
