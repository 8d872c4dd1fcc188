#include "game/state/Singleton.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/util/Storage.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"

namespace stickworks {
namespace {

constexpr std::int64_t LEAST_FREE_BYTES = 30;

void ReportFailedSave(const std::system_error& error) {
    Log::Error("セーブが正常に完了しませんでした:{}", error.what());
}

}  // namespace

void Singleton::Init() {
    if (std::exchange(loaded, true)) return;
    LoadSave();
    LoadBasicSave();
}

void Singleton::LoadSave() {
    Engine::Current().preferences.Read(SaveDataPath, [this](std::string_view text) {
        saveData = SaveDataFormatter::Deserialize(text);
        return true;
    });
}

void Singleton::LoadBasicSave() {
    Engine::Current().files.Read(BasicSaveDataPath, [this](std::string_view bytes) {
        basicSaveData = BasicSaveDataFormatter::Deserialize(bytes);
        return true;
    });
}

void Singleton::Save() {
    Preferences& preferences = Engine::Current().preferences;
    preferences.Set(SaveDataPath, SaveDataFormatter::Serialize(saveData));
    preferences.Flush();
}

void Singleton::BasicSave() {
    FileStore& files = Engine::Current().files;
    try {
        std::filesystem::create_directories(files.folder);
        if (Storage::GetFreeBytes(files.folder) < LEAST_FREE_BYTES) return;
        // Saved after most gains of money: the file work is left to the writer, so that it does not hold the frame.
        files.WriteBehind(BasicSaveDataPath, BasicSaveDataFormatter::Serialize(basicSaveData),
                          [](std::error_code error) { ReportFailedSave(std::system_error(error)); });
    } catch (const std::system_error& error) {
        ReportFailedSave(error);
    }
}

double Singleton::RenewOfflineStamp() {
    const Clock& clock = Engine::Current().clock;
    const DateStamp last = std::exchange(basicSaveData.offlineStartTime, clock.Now());
    BasicSave();
    // A fresh record has no stamp, and a clock may be put back.
    return last == 0 ? 0 : std::max(0.0, clock.SecondsSince(last));
}

}  // namespace stickworks
