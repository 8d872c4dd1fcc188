#include "boot/config/ConfigReaders.h"
#include "framework/util/Lists.h"

namespace stickworks {

void ReadRankingConfig(const ConfigNode& file, ResourcesData& data) {
    data.minInitMoney = file["minInitMoney"].Int(0);
    data.maxInitMoney = file["maxInitMoney"].Int(data.minInitMoney + 1);
    // The ranking has 98 rivals, and a re-deal draws them all anew.
    for (const ConfigNode& name : file["enemyNames"].Items(ResourcesData::RANKING_RIVALS)) {
        if (name.String().empty() || Contains(data.enemyNames, name.String())) name.Fail("must be a new name");
        data.enemyNames.push_back(name.String());
    }
}

}  // namespace stickworks
