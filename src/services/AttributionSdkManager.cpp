#include "services/AttributionSdkManager.h"

#include "engine/core/Log.h"
#include "framework/util/CSVReader.h"

namespace stickworks {

void AttributionSdkManager::Init(const std::string& eventRawData) {
    eventMasterData.clear();
    const auto rows = CSVReader::LoadCSV(eventRawData);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() < 2 || !eventMasterData.try_emplace(rows[i][0], rows[i][1]).second) {
            Log::Warning("[AttributionSdkManager] Line {} of the event table is short or repeated.", i + 1);
        }
    }
}

void AttributionSdkManager::SendEvent(const std::string& eventName) {
    const auto found = eventMasterData.find(eventName);
    if (found == eventMasterData.end()) {
        Log::Warning("[AttributionSdkManager] Failed send event : {}", eventName);
        return;
    }
    try {
        attribution.TrackEvent(found->second);
    } catch (const std::exception& fault) {
        Log::Warning("[AttributionSdkManager] {} could not be tracked: {}", eventName, fault.what());
    }
}

}  // namespace stickworks
