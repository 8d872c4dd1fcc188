#include "game/state/Singleton.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/util/Storage.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"

namespace stickworks {
namespace {

constexpr std::int64_t LEAST_FREE_BYTES = 30;

// The store tells of the first failure of a row only, and tries again until a write is in place.
void ReportFailedSave(const std::system_error& error) {
    Log::Error("セーブが正常に完了しませんでした:{}", error.what());
}

/// Whether the backup has something where the record holds a list or a dictionary stored as null.
bool BackupHoldsMore(const std::vector<std::string>& nullLists) {
    const auto backup = Engine::Current().preferences.Backup(Singleton::SaveDataPath);
    const auto json = nlohmann::json::parse(backup.value_or(""), nullptr, false);
    return std::ranges::any_of(nullLists, [&](const std::string& path) {
        const nlohmann::json::json_pointer pointer(path);
        if (json.is_discarded() || !json.contains(pointer)) return false;
        const nlohmann::json& member = json.at(pointer);
        return member.is_object() ? !member.value("elementList", nlohmann::json()).empty() : !member.empty();
    });
}

}  // namespace

void Singleton::Init() {
    if (std::exchange(loaded, true)) return;
    LoadSave();
    const bool found = LoadBasicSave();
    PutRecordsInStep(found);
}

void Singleton::LoadSave() {
    Engine::Current().preferences.Read(SaveDataPath, [this](std::string_view text) {
        SaveDataFormatter::Damage damage;
        SaveData record = SaveDataFormatter::Deserialize(text, &damage);
        // A list that is gone is a loss when the backup still has it, and the backup stands in.
        if (!damage.nullLists.empty() && BackupHoldsMore(damage.nullLists)) {
            Log::Info("[Singleton] {} of the saved game is null, and its backup holds more.", damage.nullLists[0]);
            return false;
        }
        for (const std::string& path : damage.unreadable) {
            Log::Warning("[Singleton] The saved {} cannot be read, and is left as a new game has it.", path);
        }
        for (const std::string& path : damage.nullLists) Log::Warning("[Singleton] The saved {} is null.", path);
        // A record that was written is no new game, whatever its version says: a new one would replace it all.
        if (std::ranges::count(damage.unreadable, "/saveDataVersion") > 0) {
            record.saveDataVersion = SaveData::SAVEDATA_VERSION;
        }
        saveData = std::move(record);
        return true;
    });
}

bool Singleton::LoadBasicSave() {
    return Engine::Current().files.Read(BasicSaveDataPath, [this](std::string_view bytes) {
        basicSaveData = BasicSaveDataFormatter::Deserialize(bytes);
        return true;
    });
}

// The large record is written first, and the small one after it at the end of the frame, and not at all while the
// large one cannot be written: so the small record is never ahead of the large. A small record that is behind, or
// lost, is the large one's copy, which holds what both took last.
void Singleton::PutRecordsInStep(bool basicFound) {
    const std::optional<BasicSaveData> copy = std::exchange(saveData.basicSaveCopy, std::nullopt);
    const std::optional<std::uint64_t> before = std::exchange(saveData.basicSaveBefore, std::nullopt);
    if (!copy || basicSaveData == *copy) return;
    // Still the file from before the large record's last write, or an older one from a backup: play time goes on by
    // the second, and is written with the small record.
    const auto placed = Engine::Current().files.Placed(BasicSaveDataPath);
    const bool isBehind = !basicFound || (placed && placed == before) || basicSaveData.playTime < copy->playTime;
    if (!isBehind) return;
    if (basicFound) Log::Info("[Singleton] {} is behind the saved game, and is put back in step.", BasicSaveDataPath);
    basicSaveData = *copy;
    BasicSave();
}

void Singleton::Save() {
    Preferences& preferences = Engine::Current().preferences;
    saveData.basicSaveCopy = basicSaveData;
    saveData.basicSaveBefore = Engine::Current().files.Placed(BasicSaveDataPath);
    preferences.Set(SaveDataPath, SaveDataFormatter::Serialize(saveData));
    // Only the stored record has them: in play the small record is its own.
    saveData.basicSaveCopy.reset();
    saveData.basicSaveBefore.reset();
    preferences.Flush();
}

void Singleton::BasicSave() {
    FileStore& files = Engine::Current().files;
    try {
        std::filesystem::create_directories(files.folder);
        if (Storage::GetFreeBytes(files.folder) < LEAST_FREE_BYTES) return;
        // Saved after most gains of money: the file work is left to the writer, so that it does not hold the frame,
        // and waits for the end of the frame, so that it follows what the large record took in it.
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
