// The saved-data store where the disk works against it, in the cases its own tests leave out
// (tests/host/prefs/PrefsStoreFailureTest.cpp covers damaged, truncated and foreign files, a
// read-only file, paths blocked by files, refused writes that recover, and a killed writer):
// folders that cannot be made or written, and a disk that is full at start-up or stays full
// until the process dies. In every case nothing already saved is lost.
#include "host/core/Log.h"
#include "host/prefs/PrefsStore.h"
#include "tests/harness/HarnessSupport.h"
#include "tests/host/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

namespace {

using host::PrefsStore;
using prefs_test::ScratchDir;
namespace fs = std::filesystem;

constexpr int kSavedKeys = 40;

/// A closed store holding kSavedKeys ints "k<i>" = i * 10 and one string.
void saveProgress(const std::string& file) {
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kSavedKeys; ++i)
        store->setInt("k" + std::to_string(i), i * 10);
    store->setString("playerName", "Ann");
}

void expectProgressIntact(const std::string& file) {
    EXPECT_EQ(prefs_test::integrityOf(file), "ok");
    auto store = PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kSavedKeys; ++i)
        EXPECT_EQ(store->getInt("k" + std::to_string(i), -1), i * 10) << "k" << i;
    EXPECT_EQ(store->getString("playerName"), "Ann");
    EXPECT_TRUE(prefs_test::namesStartingWith(fs::path(file).parent_path(), "prefs.db.corrupt-").empty())
        << "a sound store was moved aside";
}

void readOnlyFolder(const fs::path& dir) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

/// Opening at `file` either fails naming the file, or serves the saved values; never a crash,
/// never a store that silently starts empty.
void expectServedOrRefused(std::vector<std::string>& failures, const std::string& file) {
    std::string error;
    auto store = PrefsStore::openFile(file, &error);
    if (!store) {
        if (error.find("'" + file + "'") == std::string::npos)
            failures.push_back("error names the file: " + error);
        return;
    }
    if (store->getInt("k1", -1) != 10 || store->getString("playerName") != "Ann")
        failures.push_back("an opened store serves the saved values");
    store->setInt("k1", 11); // may be refused; must not damage anything
}

TEST(BadStoreFolder, AFolderThatCannotBeMadeOrWrittenRefusesWithTheReason) {
    ScratchDir scratch;
    const fs::path locked = scratch.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(scratch.path(), fs::perms::all);
    readOnlyFolder(locked);
    const int status = harness::inChild([&](std::vector<std::string>& failures) {
        if (!harness::becomeNobody()) failures.push_back("drop root privileges");
        for (const fs::path& file : {locked / "sub" / "prefs.db", locked / "prefs.db"}) {
            std::string error;
            if (PrefsStore::openFile(file.string(), &error) != nullptr) {
                failures.push_back("a store opened in a read-only folder: " + file.string());
                continue;
            }
            const bool saysWhy = error.find("ermission denied") != std::string::npos ||
                                 error.find("unable to open") != std::string::npos;
            if (error.find("'" + file.string() + "'") == std::string::npos || !saysWhy)
                failures.push_back("the error names the file and why: " + error);
        }
    });
    EXPECT_EQ(status, 0);
    fs::permissions(locked, fs::perms::all);
    EXPECT_TRUE(fs::is_empty(locked)) << "nothing was left behind";
}

TEST(BadStoreFolder, AStoreInAFolderTurnedReadOnlyKeepsEverySavedValue) {
    ScratchDir scratch;
    const fs::path dir = scratch.path() / "saves";
    fs::create_directory(dir);
    fs::permissions(scratch.path(), fs::perms::all);
    const std::string file = (dir / "prefs.db").string();
    saveProgress(file);
    fs::permissions(file, fs::perms::all);
    const std::string before = prefs_test::readBytes(file);
    readOnlyFolder(dir);

    const int status = harness::inChild([&](std::vector<std::string>& failures) {
        if (!harness::becomeNobody()) failures.push_back("drop root privileges");
        expectServedOrRefused(failures, file);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(dir, fs::perms::all);
    EXPECT_TRUE(prefs_test::readBytes(file) == before) << "the store file is untouched";
    expectProgressIntact(file);
}

/// In a child: the file-size limit makes every write past `bytes` fail with EFBIG, as a full
/// disk refuses writes with ENOSPC (SIGXFSZ ignored, so writes fail instead of killing).
void fillDiskAt(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(BadStoreFullDisk, AFullDiskAtStartUpLosesNothingAndLeavesNoDebris) {
    ScratchDir scratch;
    const std::string file = scratch.file("prefs.db");
    const std::string fresh = scratch.file("new/prefs.db");
    saveProgress(file);
    const std::string before = prefs_test::readBytes(file);

    const int status = harness::inChild([&](std::vector<std::string>& failures) {
        fillDiskAt(0);
        expectServedOrRefused(failures, file);
        std::string error;
        if (auto store = PrefsStore::openFile(fresh, &error)) {
            store->setInt("PLAYER_CASH", 5); // kept in memory at most; checked below as absent
        } else if (error.find("'" + fresh + "'") == std::string::npos) {
            failures.push_back("the error names the new store: " + error);
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prefs_test::readBytes(file) == before) << "the store file is untouched";
    expectProgressIntact(file);

    // Space is back: whatever the failed start left at the new path opens as a fresh store.
    host::LogCapture log;
    auto store = PrefsStore::openFile(fresh);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("PLAYER_CASH", -1), -1);
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Warning), 0u) << "debris taken for a damaged store";
}

TEST(BadStoreFullDisk, ADiskThatFillsAndStaysFullUntilTheGameDiesLosesNothingSaved) {
    ScratchDir scratch;
    const std::string file = scratch.file("prefs.db");
    saveProgress(file);

    const int status = harness::inChild([&](std::vector<std::string>& failures) {
        host::LogCapture log;
        auto store = PrefsStore::openFile(file);
        if (!store) {
            failures.push_back("open");
            return;
        }
        store->setInt("PLAYER_CASH", 100);
        fillDiskAt(static_cast<rlim_t>(fs::file_size(file + "-wal")));
        for (int round = 0; round < 20; ++round)
            for (int i = 0; i < kSavedKeys; ++i)
                store->setInt("k" + std::to_string(i), -round);
        store->setString("playerName", std::string(100000, 'x'));
        if (log.count("could not save key") != kSavedKeys + 1u)
            failures.push_back("one error per refused key, got " +
                               std::to_string(log.count("could not save key")));
        if (store->getInt("k3") != -19) failures.push_back("refused values are kept for the run");
        ::raise(SIGKILL);
    });
    EXPECT_EQ(status, -1) << "the child dies by the kill, not before";
    expectProgressIntact(file);
    EXPECT_EQ(PrefsStore::openFile(file)->getInt("PLAYER_CASH"), 100) << "the write before the disk filled";
}

} // namespace
