#pragma once

#include "game/data/ResourcesData.h"
#include "game/save/BasicSaveData.h"
#include "game/save/SaveData.h"
#include "game/state/SharedRecords.h"

namespace stickworks {

/// What outlives every run: the configuration, the two save records and the link to the spin scene. The Application
/// owns it; everything else reaches it through Instance().
class Singleton {
public:
    static constexpr const char* ResourceDataPath = "ResourcesData";
    static constexpr const char* SaveDataPath = "GameSave";

    explicit Singleton(std::shared_ptr<const ResourcesData> resourceData);
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton();

    static Singleton& Instance();

    const std::shared_ptr<const ResourcesData> resourceData;
    SaveData saveData;
    BasicSaveData basicSaveData;
    SceneConnectData sceneConnectData;

    /// Each rewrites one whole record at once. A write that fails is logged, and the game goes on.
    void Save();
    void BasicSave();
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
