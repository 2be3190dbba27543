// Saved progress survives the game being killed at any moment: the automatic driver plays level 1
// over and over on one store while the test kills the process with SIGKILL at random times. Every
// completion the game reported before a kill must be in the store, with its cash, and the store
// must always open.
#include "host/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs one automatic level on `store`, killed after `killAfter`; true when it printed the
/// completion line before it died (or finished).
bool runUntilKilled(const std::string& store, std::chrono::milliseconds killAfter) {
    std::vector<std::string> args{TRUCKGAME_EXE, "--headless", "--level", "1",
                                  "--autopilot", "--prefs",    store};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    std::string printed;
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    char buf[256];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break; // it finished on its own
        printed.append(buf, static_cast<std::size_t>(n));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(out[0]);
    return printed.find("level 1 completed") != std::string::npos;
}

TEST(CrashSafety, ProgressReportedBeforeAKillIsAlwaysThereAndTheStoreAlwaysOpens) {
    const fs::path dir = fs::temp_directory_path() / ("crash-safety-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.db").string();
    // One whole run first: it must complete, and its length sets the window the kills fall in, so
    // they land before, during and after the save on a fast machine and a slow one alike.
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntilKilled(store, std::chrono::milliseconds(120000)))
        << "an uninterrupted run must complete";
    const auto runMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> killAfterMs(0, static_cast<int>(runMs.count() * 3 / 2));
    int reported = 1; // the whole run
    constexpr int kKills = 50;
    for (int i = 0; i < kKills; ++i) {
        if (runUntilKilled(store, std::chrono::milliseconds(killAfterMs(random)))) ++reported;
        std::string error;
        auto reopened = host::PrefsStore::openFile(store, &error);
        ASSERT_NE(reopened, nullptr) << "after kill " << i << ": " << error;
        const int cash = reopened->getInt("PLAYER_CASH");
        // Every reported completion is saved; one more may have been saved just before the kill.
        EXPECT_GE(cash, 1000 * reported) << "after kill " << i;
        EXPECT_LE(cash, 1000 * (i + 2)) << "after kill " << i;
        EXPECT_EQ(cash % 1000, 0) << "after kill " << i;
        EXPECT_EQ(reopened->getInt("levelTwo"), 1);
    }
    std::printf("%d kills survived; %d runs reported their completion before the kill\n", kKills, reported);
    EXPECT_GT(reported, 5) << "too few runs got to the end of the level to prove anything";
    const auto corrupt =
        std::count_if(fs::directory_iterator(dir), fs::directory_iterator(),
                      [](const auto& e) { return e.path().string().find(".corrupt-") != std::string::npos; });
    EXPECT_EQ(corrupt, 0) << "no kill may leave a store that must be moved aside";
    fs::remove_all(dir);
}

} // namespace
