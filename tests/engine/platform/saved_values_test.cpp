/*
 * Checks that saved values survive failed, interrupted and damaged writes. The tests change values
 * through the shared stores, then read the files back separately, so what is in memory and what is
 * on disk can be told apart. Expected faults are claimed by their text, and a restart makes a
 * store load its file anew.
 */
#include "engine/platform/saved_values.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>

#include "engine/platform/files.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

class Saves : public GameTest {
protected:
    // Reads through a fresh SavedValues, so nothing held in memory by the shared store can hide a
    // missing write. A missing key gives -1, which no test here saves.
    std::pair<int, int> OnDisk() const {
        SavedValues read(file);
        return {read.Get("a", -1), read.Get("b", -1)};
    }

    const fs::path file = DataFolder() / "save.json";
    const fs::path temporary = DataFolder() / "save.json.new";
};

TEST_F(Saves, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    Storage::Saves().SetTogether({{"a", 1}, {"b", 1}});
    // A folder in the temporary file's place cannot be opened; a file size limit stops the write.
    const std::vector<std::function<void()>> obstacles = {
        [this] { fs::create_directories(temporary / "in the way"); },
        [] {
            // By default this signal ends the process; ignored, it lets the write past the limit
            // fail with an error instead.
            signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit drops, so the process may raise it again afterwards.
            const rlimit small{.rlim_cur = 4, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
        }};
    for (size_t obstacle = 0; obstacle < obstacles.size(); ++obstacle) {
        obstacles[obstacle]();
        // On the second round memory already holds these values, yet the write must be tried again
        // because the first one failed.
        Storage::Saves().SetTogether({{"a", 2}, {"b", 2}});
        const rlimit unlimited{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        signal(SIGXFSZ, SIG_DFL);
        fs::remove_all(temporary);
        EXPECT_EQ(ClaimFaults("Could not save"), 1) << obstacle;
        EXPECT_EQ(OnDisk(), std::pair(1, 1)) << obstacle;
        EXPECT_EQ(Storage::Saves().Get("a", 0), 2);
    }
    // Memory already holds 2, but the disk still has 1, so this must write both values.
    Storage::Saves().Set("a", 2);
    EXPECT_EQ(OnDisk(), std::pair(2, 2));
}

TEST_F(Saves, AWriteReplacesALinkInThePlaceOfItsFilesAndLeavesWhatItPointsAt) {
    const fs::path target = DataFolder() / "elsewhere";
    const std::vector<std::pair<fs::path, std::function<void()>>> writes = {
        {DataFolder() / "save.json.damaged",
         [this] {
             ASSERT_TRUE(Files::WriteAtomically(file, "{\"a"));
             Restart();
             EXPECT_EQ(ClaimFaults("is damaged"), 1);
         }},
        {file, [] { Storage::Saves().Set("a", 1); }},
        {temporary, [] { Storage::Saves().Set("a", 2); }},
        {DataFolder() / "preferences.json", [] { Storage::Preferences().Set("a", 3); }},
        {DataFolder() / "preferences.json.new", [] { Storage::Preferences().Set("a", 4); }},
        {DataFolder() / "journal", [this] { Files::AppendTo(DataFolder() / "journal", "5\n"); }},
    };
    for (const auto& [link, write] : writes) {
        ASSERT_TRUE(Files::WriteAtomically(target, "untouched"));
        // A link cannot be created over an existing file, such as one left by an earlier write.
        fs::remove(link);
        fs::create_symlink(target, link);
        write();
        EXPECT_EQ(Files::Read(target), "untouched") << link;
        EXPECT_FALSE(fs::is_symlink(link)) << link;
    }
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(OnDisk().first, 2);
    EXPECT_EQ(SavedValues(DataFolder() / "preferences.json").Get("a", 0), 4);
    EXPECT_EQ(Files::Read(DataFolder() / "journal"), "5\n");
}

TEST_F(Saves, ARenameThatFailsIsReportedAndLeavesNoLitter) {
    // A file cannot be renamed over a folder, so only the last step fails.
    fs::create_directories(file / "in the way");
    EXPECT_FALSE(Files::WriteAtomically(file, "{}"));
    EXPECT_EQ(ClaimFaults("Could not save"), 1);
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(Saves, AKilledWriterLeavesTheOldValuesOrTheNew) {
    Storage::Saves().SetTogether({{"a", 0}, {"b", 0}});
    for (int attempt = 0; attempt < 25; ++attempt) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int i = 1;; ++i) Storage::Saves().SetTogether({{"a", i}, {"b", i}});
        }
        // The wait grows from 1000 to 8608 microseconds, so that the kill lands at different
        // points of the writing.
        usleep(1000 + attempt * 317);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto [a, b] = OnDisk();
        // Two missing values would be equal too, at -1, hence the check against 0.
        EXPECT_TRUE(a >= 0 && a == b) << a << " and " << b;
    }
}

TEST_F(Saves, AnUnchangedValueWritesNothing) {
    Storage::Saves().Set("list", SavedValues::Strings{"x"});
    Restart();
    // With the file gone, any write would show by bringing it back.
    fs::remove(file);
    Storage::Saves().Set("list", SavedValues::Strings{"x"});
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Saves, ADamagedFileIsKeptAsideAndTheDefaultsApply) {
    // Well-formed JSON of the wrong shape counts as damaged too, such as a list or a quoted
    // number.
    for (const char* contents :
         {"", "{\"a\": 5, \"b", "\x89PNG\xff", "[5]", "{\"a\": \"5\"}", "{\"a\": {}}"}) {
        ASSERT_TRUE(Files::WriteAtomically(file, contents));
        Restart();
        EXPECT_EQ(Storage::Saves().Get("a", 7), 7) << contents;
        EXPECT_EQ(ClaimFaults("is damaged"), 1) << contents;
        EXPECT_EQ(Files::Read(DataFolder() / "save.json.damaged"), contents);
    }
}

}  // namespace
