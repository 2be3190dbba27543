// What the file store does when the disk is not on its side: damaged files, unusable paths,
// read-only files, refused writes, two writing processes, and a writer killed mid-stream.
#include "host/prefs/PrefsStore.h"

#include "host/core/Log.h"
#include "host/prefs/SqlitePrefsStore.h"
#include "tests/host/prefs/PrefsTestSupport.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace {

using host::LogCapture;
using host::LogLevel;
using host::PrefsStore;
using prefs_test::readBytes;
using prefs_test::ScratchDir;
using prefs_test::writeBytes;
using prefs_test::fs::path;

// The bytes depend on the seed alone, so a damage case that fails can be repeated exactly.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes)
        b = static_cast<char>(rng() & 0xff);
    return bytes;
}

/// A store of a few pages, closed, so the file alone holds everything.
void writeRealStore(const std::string& file) {
    auto store = PrefsStore::openFile(file);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 300; ++i)
        store->setString("key" + std::to_string(i), "a value of some length " + std::to_string(i));
}

// Keeps the first `size` bytes of a real store. substr clamps, so a size beyond the end would
// leave the store undamaged; writeRealStore has to produce more than the largest cut used here, 3
// * 4096 + 1000 = 13288 bytes.
void truncateStore(const std::string& file, std::size_t size) {
    writeRealStore(file);
    writeBytes(file, readBytes(file).substr(0, size));
}

// Finds one error line holding both texts; two errors naming one each do not count. The result
// points at an entry of the log's lines, and the caller only tests it for null.
const LogCapture::Line* errorNaming(const LogCapture& log, const std::string& a, const std::string& b) {
    for (const auto& line : log.lines()) {
        if (line.level == LogLevel::Error && line.text.find(a) != std::string::npos &&
            line.text.find(b) != std::string::npos) {
            return &line;
        }
    }
    return nullptr;
}

// Runs each kind of damage through the same sequence: damage the file, open it, compare the file
// moved aside with the bytes read beforehand, then use the fresh store that took its place.
TEST(PrefsFileDamage, UnreadableFilesAreMovedAsideIntactAndAFreshStoreBegins) {
    struct Damage {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*make)(const std::string& file);
        bool companions; ///< random -wal and -shm files lie beside it too
    };
    const std::vector<Damage> damages = {
        {"random bytes", [](const std::string& f) { writeBytes(f, randomBytes(3000, 1)); }, true},
        {"a real store truncated to 100 bytes", [](const std::string& f) { truncateStore(f, 100); }, false},
        {"a real store truncated to its first page", [](const std::string& f) { truncateStore(f, 4096); },
         false},
        {"a real store truncated within a page",
         [](const std::string& f) { truncateStore(f, 3 * 4096 + 1000); }, false},
        {"a real store with a page overwritten",
         [](const std::string& f) {
             writeRealStore(f);
             std::string bytes = readBytes(f);
             // Overwrites bytes 8256 to 8767, inside the third 4096-byte block. The database
             // header at the front stays intact, so this damage does not show from the header
             // alone.
             bytes.replace(2 * 4096 + 64, 512, randomBytes(512, 2));
             writeBytes(f, bytes);
         },
         false},
        {"another program's database",
         [](const std::string& f) {
             // Nothing is corrupt here. The database is sound but has no prefs table, and it must
             // be moved aside like a damaged one, not written into.
             ASSERT_EQ(prefs_test::execSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"
                                              "INSERT INTO scores VALUES ('a', 1);"),
                       "");
         },
         false},
        {"a prefs table of another layout",
         [](const std::string& f) {
             // The table has the expected name and a user_version is set, but it has two columns
             // where the store's own rows take three values. A matching name is therefore not
             // enough to accept a file.
             ASSERT_EQ(prefs_test::execSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, val);"
                                              "INSERT INTO prefs VALUES ('PLAYER_CASH', 5);"
                                              "PRAGMA user_version = 1;"),
                       "");
         },
         false},
    };

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A new directory for each case keeps the files moved aside by earlier cases out of the
        // search below.
        ScratchDir dir;
        const std::string file = dir.file("prefs.db");
        damage.make(file);
        if (damage.companions) {
            writeBytes(file + "-wal", randomBytes(5000, 3));
            writeBytes(file + "-shm", randomBytes(32768, 4));
        }
        // Has to be read before the open, which moves this file away and puts a fresh store under
        // the same name.
        const std::string original = readBytes(file);
        const std::string originalWal = readBytes(file + "-wal");

        // Capturing starts after the damage is done and lasts through the second open below, so
        // the count of one covers both opens.
        LogCapture log;
        std::string error;
        auto store = PrefsStore::openFile(file, &error);
        ASSERT_NE(store, nullptr) << error;

        // With companions the prefix also matches the moved -wal and -shm names. Taking the front
        // entry relies on the main file being listed first.
        const auto asides = prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-");
        ASSERT_FALSE(asides.empty());
        const std::string aside = (dir.path() / asides.front()).string();
        // The comparison sits inside EXPECT_TRUE so that a mismatch does not print kilobytes of
        // binary data.
        EXPECT_TRUE(readBytes(aside) == original) << "the damaged file is kept byte for byte";
        if (damage.companions) {
            EXPECT_TRUE(readBytes(aside + "-wal") == originalWal);
            // The -shm holds only SQLite's index of the WAL, which any reader rebuilds: it moves
            // along, but its bytes need not survive.
            EXPECT_TRUE(std::filesystem::exists(aside + "-shm"));
        }
        EXPECT_NE(errorNaming(log, file, aside), nullptr) << "one error names both paths";
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u);

        // The default of -1 tells a missing key from a stored one. In the last case the old table
        // held 5 under this very key, so -1 also shows that nothing was carried over.
        EXPECT_EQ(store->getInt("PLAYER_CASH", -1), -1) << "the fresh store is empty";
        store->setInt("PLAYER_CASH", 1000);
        // Closing the store first means that the integrity check and the reopened store see what
        // reached the disk.
        store.reset();
        EXPECT_EQ(prefs_test::integrityOf(file), "ok");
        store = PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("PLAYER_CASH"), 1000);
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u) << "the fresh store reopens cleanly";
    }
}

// Adds rows by plain SQL that fit the table but that the store cannot use, then checks that the
// good key beside them still loads.
TEST(PrefsFileDamage, AnUnreadableRowCostsOnlyItsKey) {
    ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    {
        auto store = PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        store->setInt("PLAYER_CASH", 1000);
    }
    // Each row fails in its own way: text under an int type, 5000000000 above the 32-bit maximum
    // of 2147483647, 1e300 above the float maximum of about 3.4e38, and a type name the store does
    // not take.
    ASSERT_EQ(prefs_test::execSql(file, "INSERT INTO prefs VALUES ('textAsInt', 'int', 'ten');"
                                        "INSERT INTO prefs VALUES ('wideInt', 'int', 5000000000);"
                                        "INSERT INTO prefs VALUES ('hugeFloat', 'float', 1e300);"
                                        "INSERT INTO prefs VALUES ('newType', 'double', 1.5);"),
              "");
    LogCapture log;
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("PLAYER_CASH"), 1000);
    // Either getter falls back to its default, as for a missing key, and the log still holds one
    // line per key after both calls.
    for (const char* key : {"textAsInt", "wideInt", "hugeFloat", "newType"}) {
        EXPECT_EQ(store->getInt(key, -1), -1) << key;
        EXPECT_EQ(store->getFloat(key, -1.0f), -1.0f) << key;
        EXPECT_EQ(log.count("ignored key '" + std::string(key) + "'"), 1u) << key;
    }
    EXPECT_TRUE(prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-").empty());
    store->setInt("wideInt", 7);
    // Closes the store so that the 7 read next comes from the file and not from memory.
    store.reset();
    EXPECT_EQ(PrefsStore::openFile(file)->getInt("wideInt"), 7) << "a write mends the row";
}

// SQLite itself takes a zero-byte file for an empty database, so this must neither move the file
// aside nor log a warning.
TEST(PrefsFileDamage, AnEmptyFileIsAFreshStoreNotDamage) {
    ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    writeBytes(file, "");
    LogCapture log;
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    store->setInt("levelTwo", 1);
    EXPECT_TRUE(prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-").empty());
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
}

TEST(PrefsFileDamage, TheAsideNameNeverTakesAnExistingFile) {
    ScratchDir dir;
    const path file = dir.path() / "prefs.db";
    // A fixed time gives every call the same stamp, which forces the name collisions tested below.
    const std::time_t when = 1700000000;
    const path first = host::corruptAsidePath(file, when);
    ASSERT_EQ(first.parent_path(), dir.path());
    EXPECT_TRUE(first.filename().string().starts_with("prefs.db.corrupt-"));
    // Only the length is compared, so the check does not depend on how the local time zone turns
    // the time into digits.
    EXPECT_EQ(first.filename().string().size(), std::string("prefs.db.corrupt-YYYYmmdd-HHMMSS").size());

    writeBytes(first, "taken");
    EXPECT_EQ(host::corruptAsidePath(file, when).string(), first.string() + "-1");
    // The name ending in -1 is itself free here. It still has to be skipped, because SQLite would
    // pair a database moved there with the -wal file already lying beside it.
    writeBytes(first.string() + "-1-wal", "a companion alone takes the name too");
    EXPECT_EQ(host::corruptAsidePath(file, when).string(), first.string() + "-2");
}

// Covers paths where no store can be opened or created: the result is null and the error text
// carries the quoted path.
TEST(PrefsFileErrors, UnusablePathsFailWithTheirReason) {
    struct Unusable {
        const char* what;
        std::string relative;
    };
    const std::vector<Unusable> cases = {
        {"the parent is a regular file", "blocker/prefs.db"},
        {"an ancestor is a regular file", "blocker/sub/dir/prefs.db"},
        {"the store path is a directory", "folder"},
    };
    ScratchDir dir;
    writeBytes(dir.path() / "blocker", "not a directory");
    std::filesystem::create_directory(dir.path() / "folder");
    for (const Unusable& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.file(c.relative);
        LogCapture log;
        std::string error;
        EXPECT_EQ(PrefsStore::openFile(file, &error), nullptr);
        EXPECT_NE(error.find("'" + file + "'"), std::string::npos) << error;
        // The margin of 40 characters makes an error that merely repeats the path fail.
        EXPECT_GT(error.size(), file.size() + 40) << "the reason follows the path: " << error;
    }
    // The failed opens must not have replaced or altered the file that stood in the way.
    EXPECT_EQ(readBytes(dir.path() / "blocker"), "not a directory");
}

/// Failures a child process reports before it exits; the death-test harness shows its stderr.
class ChildChecks {
  public:
    // Does not stop at a failure, so one run can report several. Callers must therefore test a
    // pointer themselves before using it.
    void expect(bool ok, const std::string& what) {
        if (ok) return;
        std::fprintf(stderr, "check failed: %s\n", what.c_str());
        m_failed = true;
    }
    // Turns the recorded failures into the exit status that the parent checks. _Exit skips
    // destructors and exit handlers, so a store still open at this point is not closed in the
    // normal way.
    [[noreturn]] void exit() const { std::_Exit(m_failed ? 1 : 0); }

  private:
    bool m_failed = false;
};

/// Root ignores file modes, so as root the read-only check runs as an unprivileged user.
bool dropRootPrivileges() {
    if (::geteuid() != 0) return true;
    constexpr gid_t nobody = 65534;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

// Runs in the death test's child process, so the dropped privileges never affect the test runner.
[[noreturn]] void useReadOnlyStore(const std::string& file) {
    ChildChecks checks;
    checks.expect(dropRootPrivileges(), "drop root privileges");
    LogCapture log;
    std::string error;
    auto store = PrefsStore::openFile(file, &error);
    checks.expect(store != nullptr, "open a read-only file: " + error);
    if (!store) checks.exit();
    checks.expect(log.count("read-only") == 1 && log.contains(file), "one error says the store is read-only");
    checks.expect(store->getInt("PLAYER_CASH") == 500 && store->getString("playerName") == "Ann",
                  "saved values are served");
    // Three refused writes to one key, of which only the first may be logged; the count below
    // expects one error, not three.
    for (std::int32_t cash : {600, 700, 800})
        store->setInt("PLAYER_CASH", cash);
    store->setString("playerName", "Bob");
    checks.expect(store->getInt("PLAYER_CASH") == 800 && store->getString("playerName") == "Bob",
                  "changes are kept in memory");
    checks.expect(log.count("could not save key 'PLAYER_CASH'") == 1, "one error for the refused key");
    checks.expect(log.count("could not save key 'playerName'") == 1, "one error for the other refused key");
    checks.exit();
}

TEST(PrefsFileDeathTest, AReadOnlyFileIsServedAndChangesStayInMemory) {
    ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    {
        auto store = PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        store->setInt("PLAYER_CASH", 500);
        store->setString("playerName", "Ann");
    }
    // Opens the directory to everyone, so that its mode does not stop the unprivileged child and
    // the file's own mode is what refuses the writes.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);

    // The changes made in memory end with the child, so the parent can then check that the file
    // still holds 500.
    EXPECT_EXIT(useReadOnlyStore(file), testing::ExitedWithCode(0), "");

    // Restores write permission so that the last open is an ordinary one.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("PLAYER_CASH"), 500) << "the file itself is unchanged";
}

[[noreturn]] void writeToAFullDisk(const std::string& file) {
    ChildChecks checks;
    auto store = PrefsStore::openFile(file);
    checks.expect(store != nullptr, "open");
    if (!store) checks.exit();
    // This write goes through before the limit is set, and the -wal file must exist by then
    // because its size is read below.
    store->setInt("a", 1);

    // The file-size limit makes every write past the current WAL end fail, as a full disk does.
    rlimit normal{};
    ::getrlimit(RLIMIT_FSIZE, &normal);
    ::signal(SIGXFSZ, SIG_IGN);
    // Copies the limits and lowers only the soft one, which a process may raise again up to the
    // hard limit. With SIGXFSZ ignored, a write beyond the limit returns an error; by default the
    // signal would end the process.
    rlimit full = normal;
    full.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(file + "-wal"));
    ::setrlimit(RLIMIT_FSIZE, &full);

    LogCapture log;
    for (std::int32_t value : {2, 3, 4})
        store->setInt("a", value);
    store->setFloat("b", 1.5f);
    checks.expect(store->getInt("a") == 4 && store->getFloat("b") == 1.5f,
                  "refused values are kept in memory");
    checks.expect(log.count("could not save key 'a'") == 1,
                  "one error for the refused key, not one per write");
    checks.expect(log.count("could not save key 'b'") == 1, "one error for the other refused key");

    ::setrlimit(RLIMIT_FSIZE, &normal);
    store->setInt("a", 5);
    // The two lines counted are the earlier errors for 'a' and 'b'; the successful write adds
    // none.
    checks.expect(log.countAtLeast(LogLevel::Warning) == 2, "a write after space is back is saved silently");
    store.reset();
    store = PrefsStore::openFile(file);
    checks.expect(store != nullptr && store->getInt("a") == 5, "the write after recovery is saved");
    // Key 'b' was not set again once space was back. Saving 'a' does not write out other refused
    // values, so 'b' is lost on reopening.
    checks.expect(store != nullptr && store->getFloat("b", -1.0f) == -1.0f, "the refused key is not saved");
    checks.exit();
}

TEST(PrefsFileDeathTest, RefusedWritesAreLoggedOncePerKeyAndKeptInMemory) {
    ScratchDir dir;
    EXPECT_EXIT(writeToAFullDisk(dir.file("prefs.db")), testing::ExitedWithCode(0), "");
}

TEST(PrefsFileConcurrency, TwoProcessesWritingAtOnceBothSucceed) {
    constexpr std::int32_t kWrites = 400;
    ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    // The temporary store is closed at the end of this statement, so no open SQLite connection is
    // carried across the fork, which SQLite does not allow.
    ASSERT_NE(PrefsStore::openFile(file), nullptr) << "the file exists before both race to open it";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LogCapture log;
        auto store = PrefsStore::openFile(file);
        if (!store) std::_Exit(2);
        for (std::int32_t i = 0; i < kWrites; ++i)
            store->setInt("child", i);
        // The exit status is the child's only report: 2 for a failed open, 1 for a logged warning
        // or error, 0 for success. _Exit also keeps the child out of the parent's remaining tests,
        // and it leaves the store unclosed, so the last value must already be in the files.
        std::_Exit(log.countAtLeast(LogLevel::Warning) == 0 ? 0 : 1);
    }
    LogCapture log;
    {
        auto store = PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        for (std::int32_t i = 0; i < kWrites; ++i)
            store->setInt("parent", i);
    }
    int status = 0;
    // Waits for the child before the final reads; otherwise its counter might not yet have reached
    // 399.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the other process failed a write: " << status;
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u) << "this process failed a write";

    EXPECT_EQ(prefs_test::integrityOf(file), "ok");
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("child"), kWrites - 1);
    EXPECT_EQ(store->getInt("parent"), kWrites - 1);
}

/// Writes an ever-growing counter until killed, reporting each value after its write returned.
[[noreturn]] void countUntilKilled(const std::string& file, int reportFd) {
    auto store = PrefsStore::openFile(file);
    if (!store) std::_Exit(2);
    // Goes on from the stored value, so successive children extend a single sequence in the same
    // file.
    for (std::int32_t i = store->getInt("counter") + 1;; ++i) {
        // The order carries the test: number, then text, then report. A report of i means that
        // both writes for i returned, while a kill between the two writes leaves the text one
        // behind the number.
        store->setInt("counter", i);
        store->setString("counterText", std::to_string(i));
        // A child that leaves through this exit was not killed, which the parent's check for
        // SIGKILL detects.
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) std::_Exit(3);
    }
}

/// Reads the child's reports until `wanted` have come or the pipe closes; returns the last.
std::int32_t readReports(int fd, int wanted, std::int32_t last) {
    std::int32_t value = 0;
    // A negative `wanted` means no limit: the loop then runs until the pipe closes.
    for (int seen = 0; wanted < 0 || seen < wanted; ++seen) {
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so the four bytes of a value are gathered
        // before it counts.
        while (got < sizeof value) {
            const ssize_t n = ::read(fd, reinterpret_cast<char*>(&value) + got, sizeof value - got);
            // At the end of the pipe or on an error, a partly read value is dropped and the last
            // complete one returned; with no report at all, that is the `last` passed in.
            if (n <= 0) return last;
            got += static_cast<std::size_t>(n);
        }
        last = value;
    }
    return last;
}

TEST(PrefsFileCrash, AKilledWriterLosesAtMostTheWriteInFlight) {
    ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    // The fixed seed repeats the same report counts and delays on each run, though where exactly
    // the kill lands still depends on timing.
    std::mt19937 rng(20240611);
    std::int32_t lastReported = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            countUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        // Waits for 20 to 300 reports, so the writer is well under way; the delay of up to 3 ms
        // that follows spreads the kills over different points of a write.
        lastReported = readReports(fds[0], std::uniform_int_distribution<int>(20, 300)(rng), lastReported);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        ::kill(child, SIGKILL);
        // Drains the reports sent before the kill, without which the bounds below would be too
        // low. The read can reach the end of the pipe only because the parent closed its own copy
        // of the write end.
        lastReported = readReports(fds[0], -1, lastReported);
        ::close(fds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer died early: " << status;

        LogCapture log;
        auto store = PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u) << "the killed writer's file reopens cleanly";
        // Suppose 57 was the last report. If the kill came before 58 was stored, the counter is
        // 57; if it came after that but before the report, it is 58. With 58 stored, the text is
        // "57" or "58", depending on whether its own write was done.
        const std::int32_t counter = store->getInt("counter");
        EXPECT_GE(counter, lastReported) << "a write that returned is never lost";
        EXPECT_LE(counter, lastReported + 1) << "only the write in flight may be ahead of the reports";
        const std::string text = store->getString("counterText");
        EXPECT_TRUE(text == std::to_string(counter) || text == std::to_string(counter - 1)) << text;
        store.reset();
        EXPECT_EQ(prefs_test::integrityOf(file), "ok");
        // Takes the stored value, which may be one ahead of the reports, as the base for the next
        // round, whose child continues from there.
        lastReported = counter;
    }
    // After six kills, no reopening may have treated the file as damaged.
    EXPECT_TRUE(prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-").empty());
}

} // namespace
