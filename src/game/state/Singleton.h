#pragma once

#include "engine/core/SoleInstance.h"
#include "game/data/ResourcesData.h"
#include "game/save/BasicSaveData.h"
#include "game/save/SaveData.h"
#include "game/state/SharedRecords.h"

namespace stickworks {

/// What outlives every run: the configuration, the two save records and the link to the spin scene. The Application
/// owns it; everything else reaches it through Instance().
class Singleton : public SoleInstance<Singleton> {
public:
    static constexpr const char* ResourceDataPath = "ResourcesData";
    static constexpr const char* SaveDataPath = "GameSave";
    static constexpr const char* BasicSaveDataPath = "BasicSave";

    explicit Singleton(std::shared_ptr<const ResourcesData> resourceData) : resourceData(std::move(resourceData)) {}

    const std::shared_ptr<const ResourcesData> resourceData;
    SaveData saveData;
    BasicSaveData basicSaveData;
    SceneConnectData sceneConnectData;

    /// Loads both records, at the first call only. One that is missing, or damaged along with its backup, is fresh.
    void Init();
    /// Each rewrites one whole record, the large one at once and the small one at the end of the frame. A write that
    /// fails is logged, and the game goes on; the small record waits while the large one cannot be written.
    void Save();
    void BasicSave();
    /// Counts the time away from now on, and saves that. Answers the seconds since it was last called, in this process
    /// or an earlier one.
    double RenewOfflineStamp();

private:
    void LoadSave();
    /// False when there is none to be read.
    bool LoadBasicSave();
    void PutRecordsInStep(bool basicFound);

    bool loaded = false;
};

inline const ResourcesData& Resources() {
    return *Singleton::Instance().resourceData;
}
inline SaveData& Saved() {
    return Singleton::Instance().saveData;
}
inline BasicSaveData& BasicSaved() {
    return Singleton::Instance().basicSaveData;
}

}  // namespace stickworks
