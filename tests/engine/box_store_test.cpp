/*
 * Tests that saved progress outlasts locks, damage, failed writes and a killed process. A test
 * writes through one BoxStore and reads back with onDisk(), which opens another on the same file
 * and so sees only what was really saved. The stores report trouble to the shared `console`, and
 * an empty one means that nothing went wrong. meddle() stands in for another program that changes
 * or locks the database.
 */
#include "engine/box_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/handle.h"
#include "support/temp_folder.h"

namespace kestrune {
namespace {

using testing::HasSubstr;

class Boxes : public testing::Test {
protected:
    std::optional<Box::Value> onDisk(std::string_view key, std::string_view box = "box") {
        return BoxStore(file, console).open(box).read(key);
    }

    /// Runs `sql` as another program would, and holds its locks for as long as the result is kept.
    Handle<sqlite3, sqlite3_close> meddle(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        return Handle<sqlite3, sqlite3_close>(database);
    }

    std::filesystem::path aside(int number) const {
        return file.string() + ".damaged-" + std::to_string(number);
    }

    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path file = folder.path() / "progress.db";
    std::ostringstream console;
};

TEST_F(Boxes, KeepWhatWasSavedByItsRule) {
    BoxStore store(file, console);
    Box& box = store.open("box");
    // The order 5, 9, 2 tells the rules apart: a plain store() ends with the last value, 2,
    // IfAbsent with the first, 5, and IfHigher with the greatest, 9.
    for (const Box::Value value : {5, 9, 2}) {
        box.store("always", value);
        box.store("absent", value, Write::IfAbsent);
        box.store("higher", value, Write::IfHigher);
        box.save();
    }
    // Never saved, and the keep() on the other box must not carry it along. That box also reuses
    // the key "always", to show that boxes do not share keys.
    box.store("unsaved", 1);
    store.open("other").keep("always", 7);

    EXPECT_EQ(onDisk("always"), 2);
    EXPECT_EQ(onDisk("absent"), 5);
    EXPECT_EQ(onDisk("higher"), 9);
    EXPECT_EQ(onDisk("unsaved"), std::nullopt);
    EXPECT_EQ(onDisk("always", "other"), 7);
    EXPECT_EQ(console.str(), "");
}

TEST_F(Boxes, SavingAnUnchangedBoxDoesNotTouchTheFile) {
    BoxStore store(file, console);
    store.open("box").keep("key", 1);
    // While this lock is held, an attempt to write would fail and be reported on the console.
    const auto lock = meddle("BEGIN EXCLUSIVE");
    store.open("box").keep("key", 1);
    EXPECT_EQ(console.str(), "");
}

TEST_F(Boxes, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    // In turn: no database at all, one cut short, one with 4096 bytes overwritten behind an intact
    // beginning, and a valid one whose table has the wrong column. The second needs a file of at
    // least 5000 bytes, or the unsigned subtraction would wrap.
    const std::vector<std::function<void()>> damages{
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { resize_file(file, file_size(file) - 5000); },
        [&] { std::fstream(file, std::ios::in | std::ios::out).seekp(4096) << std::string(4096, '\x7f'); },
        [&] { meddle("DROP TABLE progress; CREATE TABLE progress(something_else)"); },
    };
    BoxStore(file, console).open("box").keep("key", 1);
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        damage();
        // Copied before a new store opens the file, to compare with what is set aside.
        damaged.push_back(contentOf(file));
        console.str("");
        BoxStore store(file, console);
        EXPECT_THAT(console.str(), HasSubstr("is damaged"));
        EXPECT_EQ(store.open("box").read("key"), std::nullopt);
        // Also leaves a working file for the next damage to spoil.
        store.open("box").keep("key", 1);
        EXPECT_EQ(onDisk("key"), 1);
    }
    // Damage 0 is in ".damaged-1". Checking all copies at the end shows that later rounds did not
    // overwrite earlier ones.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(contentOf(aside(static_cast<int>(i) + 1)) == damaged[i]) << "damage " << i;
    }
}

TEST_F(Boxes, DefaultsMadeUpWhileTheFileIsBusyDoNotReplaceItsProgress) {
    {
        BoxStore earlier(file, console);
        for (const char* key : {"default", "lower", "higher", "setting"}) earlier.open("box").keep(key, 2);
    }
    auto lock = meddle("BEGIN EXCLUSIVE");
    BoxStore store(file, console);
    Box& box = store.open("box");
    // The lock hides the stored 2s from this store, so every key looks absent and takes the 0.
    for (const char* key : {"default", "lower", "higher", "setting"}) box.store(key, 0, Write::IfAbsent);
    box.store("lower", 1, Write::IfHigher);
    box.store("higher", 3, Write::IfHigher);
    box.keep("setting", 0);
    EXPECT_THAT(console.str(), HasSubstr("locked"));

    lock.reset();
    box.save();
    // Once the file can be read, each write is settled against its 2 by its own rule: the default
    // 0 gives way, 1 is not higher, 3 is, and the plain 0 replaces it. The box in memory must end
    // up with the same values as the file.
    for (const auto& [key, value] : {std::pair{"default", 2}, {"lower", 2}, {"higher", 3}, {"setting", 0}}) {
        EXPECT_EQ(onDisk(key), value) << key;
        EXPECT_EQ(box.read(key), value) << key;
    }
    // A busy file must not be taken for a damaged one.
    EXPECT_FALSE(exists(aside(1)));
}

TEST_F(Boxes, AFailedSaveIsReportedAndMadeUpByTheNext) {
    BoxStore store(file, console);
    Box& box = store.open("box");
    box.keep("before", 1);

    // As on a full disk, no file can take another byte.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit, since an ordinary process could not raise the hard one again.
    const rlimit full{0, usual.rlim_max};
    // By default this signal would end the process. Ignored, it lets the write fail with an error
    // instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    box.keep("during", 2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(console.str(), HasSubstr("cannot save"));
    // The value stays in memory, which is what lets the next save() make up for the failure.
    EXPECT_EQ(box.read("during"), 2);
    EXPECT_EQ(onDisk("during"), std::nullopt);
    box.save();
    EXPECT_EQ(onDisk("before"), 1);
    EXPECT_EQ(onDisk("during"), 2);
}

TEST_F(Boxes, AFolderThatCannotBeMadeStopsNothing) {
    // A plain file where a folder is needed fails for every user, while missing permissions would
    // not stop root.
    std::ofstream(file) << "a file in the folder's way";
    BoxStore store(file / "data" / "progress.db", console);
    store.open("box").keep("key", 1);
    EXPECT_EQ(store.open("box").read("key"), 1);
    EXPECT_THAT(console.str(), HasSubstr("cannot save"));
}

TEST_F(Boxes, AKilledProcessLosesNoCompletedSaveAndLeavesNoHalfOne) {
    constexpr int kKills = 60;
    for (int round = 0; round < kKills; ++round) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            BoxStore store(file, console);
            Box& box = store.open("box");
            // Goes on from the count in the file, so the numbers keep rising from round to round.
            for (Box::Value count = box.read("a").value_or(0) + 1;; ++count) {
                // Only stored here and saved together with "z" by the keep() below, so unequal
                // values on disk would mean half a save.
                box.store("a", count);
                box.keep("z", count);
                // Reports a count only after its save has returned. _exit() skips the exit
                // handlers inherited from the parent.
                if (write(pipeEnds[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // With this end still open in the parent, the draining loop below would never see the end
        // of the pipe.
        close(pipeEnds[1]);
        Box::Value completed = 0;
        const auto hearOfASave = [&] { return read(pipeEnds[0], &completed, sizeof completed) > 0; };
        ASSERT_TRUE(hearOfASave());
        // The delay grows from 0 to 5723 microseconds over the 60 rounds.
        usleep(round * 97);  // to die at a different point of a save each time
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Reads the reports left in the pipe, so `completed` ends as the last save that the child
        // told of.
        while (hearOfASave()) {
        }
        close(pipeEnds[0]);

        // The kill can fall between a save and its report: after a reported 41, the file may hold
        // 41 or 42.
        ASSERT_THAT(onDisk("a"), testing::AnyOf(completed, completed + 1));
        ASSERT_EQ(onDisk("z"), onDisk("a"));
    }
    // The child writes to its own copy of `console`, so this speaks for the stores that onDisk()
    // opened after each kill.
    EXPECT_EQ(console.str(), "");
}

}  // namespace
}  // namespace kestrune
