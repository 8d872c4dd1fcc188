/*
 * Exercises the saving of small records in a temporary folder: a record goes to its file, a backup
 * beside it follows later, and a damaged file is set aside under a third name. OnDisk looks at the
 * folder directly, while Load plays a restart by reading through a new store. Trouble comes from
 * child processes killed at a system call, from a file size limit, or from telling the store how
 * much room it has. Write returns an error code, which is false on success.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Runs the work in a process of its own, which is killed at the given entry to or return from a system call.
/// False when the work ended before that.
bool KillAtSystemCall(int stop, const std::function<void()>& work) {
    // The child works on its own copy of memory, so the store and the fixture of the caller stay
    // as they were; the files are what both share.
    const pid_t child = fork();
    if (child == 0) {
        // Once traced, the child halts itself, which gives the parent a first stop before the work
        // begins. If tracing is refused it runs through, and the function returns false even for
        // stop 0.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) raise(SIGSTOP);
        work();
        _exit(0);
    }
    // Stop 0 is the halt before the work. With stop 2 the child is let on twice, into a system
    // call and out again, and killed there. A child that ends by itself is reaped by this waitpid.
    for (int status = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status); --stop) {
        if (stop == 0) return kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child;
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
    return false;
}

class StorageTest : public testing::Test {
protected:
    StorageTest() { Log::SetPrintedLevel(Log::Level::Error); }

    void Put(const std::string& name, const std::string& bytes) { std::ofstream(folder.path / name) << bytes; }
    std::string OnDisk(const std::string& name) { return ReadFile(folder.path / name).value_or("missing"); }

    /// A record is sound when it ends in a full stop.
    std::string Load() {
        loaded = "fresh";
        // A new store knows nothing of what earlier ones did, as after a restart; "fresh" remains
        // when the reader accepts nothing.
        FileStore(folder.path).Read("save", reader);
        return loaded;
    }

    // Declared before the store, which is built from its path and has to be destroyed first.
    TempFolder folder;
    FileStore store{folder.path};
    LogCapture log;
    std::string loaded;
    // Refuses in two ways, by throwing on no bytes and by returning false, and the store has to
    // take both for damage.
    FileStore::Reader reader = [this](std::string_view bytes) {
        if (bytes.empty()) throw std::runtime_error("empty");
        if (bytes.ends_with('.')) loaded = bytes;
        return bytes.ends_with('.');
    };
};

TEST_F(StorageTest, AKillAtAnyStepOfASaveLeavesTheOldRecordOrTheNew) {
    std::set<std::pair<std::string, std::string>> outcomes;
    const auto save = [&] {
        if (!store.Write("save", "new.")) store.Sync();
    };
    int stop = 0;
    // The kill moves one stop further each round until a save runs to its end; the outcome of that
    // last round counts too.
    for (bool killed = true; killed; ++stop) {
        Put("save", "old.");
        Put("save.bak", "old.");
        killed = KillAtSystemCall(stop, save);
        outcomes.emplace(Load(), OnDisk("save.bak"));
    }
    // A first round without a kill means that the child could not be traced; otherwise stop is at
    // least 2 here.
    if (stop == 1) GTEST_SKIP() << "This system lets no process trace another.";
    using testing::Pair;
    // The set is sorted, hence this order. An old file with a new backup is absent: the backup may
    // lag behind the file but not run ahead of it.
    EXPECT_THAT(outcomes, ElementsAre(Pair("new.", "new."), Pair("new.", "old."), Pair("old.", "old.")));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StorageTest, AKillAtAnyStepOfARecoveryLosesNothing) {
    for (int stop = 0, killed = true; killed; ++stop) {
        Put("save", "torn");
        Put("save.bak", "old.");
        // The recovery breaks off in the child, and the next load in this process has to complete
        // it.
        killed = KillAtSystemCall(stop, [&] { Load(); });
        ASSERT_EQ(Load(), "old.") << stop;
        ASSERT_EQ(OnDisk("save.damaged"), "torn") << stop;
    }
}

TEST_F(StorageTest, ADamagedFileIsKeptAndWarnedOfOnce) {
    const struct {
        std::string file, backup, expected;
    } cases[] = {{"torn", "old.", "old."}, {"", "old.", "old."}, {"torn", "torn too", "fresh"}};
    for (const auto& [file, backup, expected] : cases) {
        log.warnings.clear();
        Put("save", file);
        Put("save.bak", backup);
        EXPECT_EQ(Load(), expected);
        EXPECT_EQ(Load(), expected);
        EXPECT_EQ(OnDisk("save.damaged"), file);
        EXPECT_THAT(log.warnings, SizeIs(1));
    }
}

TEST_F(StorageTest, AMissingFileIsTakenFromItsBackupAndNeverStartsAfresh) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> remove;
    } cases[] = {
        {"deleted", [](const fs::path&) {}},
        {"a link to nowhere", [](const fs::path& file) { fs::create_symlink("gone", file); }},
        {"a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
    };
    for (const auto& [what, remove] : cases) {
        log.warnings.clear();
        fs::remove(folder.path / "save");
        remove(folder.path / "save");
        Put("save.bak", "old.");
        EXPECT_EQ(Load(), "old.") << what;
        EXPECT_EQ(OnDisk("save"), "old.") << what;
        // symlink_status does not follow links, so this shows that a regular file has taken the
        // link's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "save"))) << what;
        EXPECT_THAT(log.warnings, SizeIs(1)) << what;
    }
    // A new game has neither, and says nothing.
    log.warnings.clear();
    fs::remove(folder.path / "save");
    fs::remove(folder.path / "save.bak");
    EXPECT_EQ(Load(), "fresh");
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StorageTest, AWriteFindsATemporaryNameThatItCanUse) {
    namespace fs = std::filesystem;
    // A folder with something in it holds the first name and a link the second; writing through
    // that link would create "elsewhere".
    fs::create_directories(folder.path / "save.tmp" / "obstacle");
    fs::create_symlink("elsewhere", folder.path / "save.tmp1");
    ASSERT_FALSE(store.Write("save", "new."));
    EXPECT_EQ(OnDisk("save"), "new.");
    EXPECT_TRUE(fs::exists(folder.path / "save.tmp" / "obstacle"));
    EXPECT_EQ(OnDisk("elsewhere"), "missing");
}

TEST_F(StorageTest, BacksUpOncePerPeriod) {
    ASSERT_FALSE(store.Write("save", "first."));
    store.Step(FileStore::SYNC_PERIOD);
    ASSERT_FALSE(store.Write("save", "second."));
    store.Step(FileStore::SYNC_PERIOD / 2);
    EXPECT_EQ(OnDisk("save.bak"), "first.");
    store.Step(FileStore::SYNC_PERIOD / 2);
    EXPECT_EQ(OnDisk("save.bak"), "second.");
}

TEST_F(StorageTest, BacksUpOneFileAFrameWithWhatTheFileHoldsByThen) {
    ASSERT_FALSE(store.Write("a", "a."));
    ASSERT_FALSE(store.Write("b", "b."));
    // Both files are due, but one step backs up one of them; b waits for the next step and is
    // copied as it is then.
    store.Step(FileStore::SYNC_PERIOD);
    EXPECT_EQ(OnDisk("a.bak"), "a.");
    EXPECT_EQ(OnDisk("b.bak"), "missing");
    ASSERT_FALSE(store.Write("b", "b again."));
    store.Step(0);
    EXPECT_EQ(OnDisk("b.bak"), "b again.");
    ASSERT_FALSE(store.Write("b", "b once more."));
    store.Sync();
    EXPECT_EQ(OnDisk("b.bak"), "b once more.");
}

TEST_F(StorageTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
    ASSERT_FALSE(store.Write("save", "old."));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Eight bytes are enough for the 4 of the old record and its backup, but not for the 13 of the
    // new one. The hard limit stays, since an ordinary process could not raise it again.
    const rlimit tight{8, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = store.Write("save", "far too long.");
    store.Sync();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(error);
    EXPECT_EQ(Load(), "old.");
    EXPECT_EQ(OnDisk("save.bak"), "old.");
    EXPECT_EQ(OnDisk("save.tmp"), "missing");
    // And once there is room, it is written.
    store.Sync();
    EXPECT_EQ(Load(), "far too long.");
}

TEST_F(StorageTest, AWriteLeftToTheWriterIsInPlaceBeforeAnythingElseTheStoreDoes) {
    std::vector<std::error_code> failures;
    const auto report = [&failures](std::error_code error) { failures.push_back(error); };
    store.WriteBehind("save", "behind.", report);
    ASSERT_FALSE(store.Write("save", "after."));
    EXPECT_EQ(OnDisk("save"), "after.");

    store.WriteBehind("save", "behind.", report);
    store.Sync();
    EXPECT_EQ(OnDisk("save.bak"), "behind.");

    // The backup of a period takes the write that was under way when it ended.
    store.WriteBehind("save", "second.", report);
    store.Step(FileStore::SYNC_PERIOD);
    EXPECT_EQ(OnDisk("save.bak"), "second.");

    {
        FileStore ending{folder.path};
        // The store goes out of scope right after the call, so its destructor has to see the write
        // through.
        ending.WriteBehind("save", "last.", report);
    }
    EXPECT_EQ(Load(), "last.");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(StorageTest, AWriteLeftToTheWriterThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
    ASSERT_FALSE(store.Write("save", "old."));
    std::vector<std::error_code> failures;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.WriteBehind("save", "far too long.", [&failures](std::error_code error) { failures.push_back(error); });
    // Lets the first write fail before the second is handed over, so the single report below
    // stands for two failures in a row.
    store.Settle();
    store.WriteBehind("save", "still too long.", [&failures](std::error_code error) { failures.push_back(error); });
    store.Sync();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(failures, SizeIs(1));
    EXPECT_EQ(Load(), "old.");
    EXPECT_EQ(OnDisk("save.bak"), "old.");
    EXPECT_EQ(OnDisk("save.tmp"), "missing");
    store.Sync();
    EXPECT_EQ(Load(), "still too long.");
}

/// Two files that change together, as the two save records do: `large` is written at once, `small` left to the writer.
TEST_F(StorageTest, OnAFullDiskFilesThatChangeTogetherStayInStep) {
    const auto change = [this](const std::string& version) {
        // 107 bytes against 8 for the small record, so a room of 50 holds one and not the other.
        // The error is dropped because two of the three changes expect it.
        std::ignore = store.Write("large", "large " + version + std::string(100, '.'));
        store.WriteBehind("small", "small " + version + ".", {});
        store.Step(0);
        store.Settle();
        return std::pair(OnDisk("large").substr(0, 8), OnDisk("small"));
    };
    using testing::Pair;
    EXPECT_THAT(change("1"), Pair("large 1.", "small 1."));
    // There is room for the small file, but not for the large one.
    store.SetRoom(50);
    EXPECT_THAT(change("2"), Pair("large 1.", "small 1."));
    store.Step(FileStore::RETRY_PERIOD);
    EXPECT_THAT(change("3"), Pair("large 1.", "small 1."));
    EXPECT_EQ(OnDisk("large.tmp"), "missing");

    // Saving resumes when room comes back, with the latest of each.
    store.SetRoom(std::nullopt);
    // Version 2 reaches neither file; the retry writes what was asked for last.
    store.Step(FileStore::RETRY_PERIOD);
    store.Settle();
    EXPECT_EQ(OnDisk("large").substr(0, 8), "large 3.");
    EXPECT_EQ(OnDisk("small"), "small 3.");
}

TEST_F(StorageTest, PreferencesKeepWhatWasFlushed) {
    Preferences preferences(store);
    preferences.Set("name", "棒\"人間\"");
    preferences.Flush();
    preferences.Set("name", "never flushed");
    // A second object reads while the first still lives, so the value has to come from the store.
    EXPECT_EQ(Preferences(store).Get("name"), "棒\"人間\"");
}

TEST_F(StorageTest, DamagedPreferencesFallBackToTheBackup) {
    // Ranges from text cut short through wrong types to well-formed JSON whose value the reader
    // itself refuses.
    for (const char* damaged : {R"({"game":"ne)", R"({"game":7})", "[]", "null", R"({"game":"torn"})"}) {
        Put("preferences.json", damaged);
        Put("preferences.json.bak", R"({"game":"old."})");
        EXPECT_TRUE(Preferences(store).Read("game", reader)) << damaged;
        EXPECT_EQ(std::exchange(loaded, ""), "old.");
        EXPECT_EQ(OnDisk("preferences.json.damaged"), damaged);
    }
}

TEST_F(StorageTest, AnUnreadableValueLeavesTheOtherKeysAlone) {
    Put("preferences.json", R"({"game":"torn","language":"ja"})");
    // With no backup to turn to, the refused key is dropped from the file and the rest stays.
    EXPECT_FALSE(Preferences(store).Read("game", reader));
    EXPECT_EQ(OnDisk("preferences.json"), R"({"language":"ja"})");
}

}  // namespace
}  // namespace stickworks
