// Every command-line option given a bad value, in the forms tests/app/CliTest.cpp leaves out.
// Each run stops with a line naming the option and what it wants, and leaves the player's store
// exactly as it was: a bad option stops the game before it touches the store at all.
#include "host/prefs/PrefsStore.h"
#include "tests/host/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1; ///< exit code; -1 when killed by a signal
    std::string output;
};

/// Runs the game with exactly these arguments (no shell), stdout and stderr together. A run
/// still going after 20 s is killed and reported as status -1, so a bad value that the game
/// takes and then runs on with fails the test instead of hanging it.
GameRun runGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv{TRUCKGAME_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0) return {-1, "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (err != 0) {
        ::close(fds[0]);
        return {-1, "cannot start the game"};
    }
    GameRun r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::array<char, 4096> buf{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) {
            ::kill(pid, SIGKILL);
            r.output += "\n(killed: still running after 20 s)";
            break;
        }
        const ssize_t n = ::read(fds[0], buf.data(), buf.size());
        if (n <= 0) break;
        r.output.append(buf.data(), static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CliBadValues : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = host::PrefsStore::openFile(prefs);
        ASSERT_NE(store, nullptr);
        store->setInt("PLAYER_CASH", 1000);
        store->setString("playerName", "Ann");
        store.reset();
        saved = prefs_test::readBytes(prefs);
        prefs_test::writeBytes(dir.path() / "plain-file", "not a folder");
        fs::create_directory(dir.path() / "folder.db");
    }
    void expectStoreUntouched(const std::string& args) {
        EXPECT_TRUE(prefs_test::readBytes(prefs) == saved) << args << ": the store file changed";
        EXPECT_FALSE(fs::exists(prefs + "-wal")) << args << ": the store was opened";
        EXPECT_TRUE(prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-").empty()) << args;
    }
    prefs_test::ScratchDir dir;
    std::string prefs = dir.file("prefs.db");
    std::string saved;
};

std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += (s.empty() ? "'" : " '") + a + "'";
    return s;
}

TEST_F(CliBadValues, EachBadValueStopsWithTheOptionNamedAndTheStoreUntouched) {
    const std::string file = (dir.path() / "plain-file").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds: expected a number >= 0, got -1"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds"}, "--seconds"},
        {{"--size", "big"},
         "--size: expected WIDTHxHEIGHT in pixels, each 64 to 16384 (e.g. 1280x720), got \"big\""},
        {{"--size", "10x10"}, "got \"10x10\""},
        {{"--size", "1280"}, "got \"1280\""},
        {{"--size", "1280x"}, "got \"1280x\""},
        {{"--size", "1280x720x"}, "got \"1280x720x\""},
        {{"--size", "1280x720 "}, "got \"1280x720 \""},
        {{"--size", "99999x720"}, "got \"99999x720\""},
        {{"--size", "-1280x720"}, "got \"-1280x720\""},
        {{"--size", ""}, "--size"},
        {{"--at", "-1", "--screenshot", "shot.png"}, "--at: expected a number of seconds >= 0, got -1"},
        {{"--at", "nan", "--screenshot", "shot.png"}, "--at: expected a number of seconds >= 0"},
        {{"--at", "later", "--screenshot", "shot.png"}, "--at"},
        {{"--at", "2"}, "--at: only means something with --screenshot FILE"},
        {{"--screenshot"}, "--screenshot"},
        {{"--content", file}, file},
        {{"--content", ""}, "--content"},
        {{"--scene"}, "--scene"},
        {{"--fullscreen", "--windowed"}, "--fullscreen excludes --windowed"},
        {{"--headless=maybe"}, "--headless"},
        {{"--frames", "1", "--frames", "2"}, "--frames"},
        {{"level1"}, "level1"},
        {{"-x"}, "-x"},
    };
    for (const Case& c : cases) {
        // The option under test comes last, so one that wants a value finds none after it.
        std::vector<std::string> args{"--headless", "--prefs", prefs};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun r = runGame(args);
        EXPECT_EQ(r.status, 2) << joined(c.args) << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos)
            << joined(c.args) << " should say: " << c.says << "\n"
            << r.output;
        expectStoreUntouched(joined(c.args));
    }
    const GameRun empty = runGame({"--prefs", ""});
    EXPECT_EQ(empty.status, 2) << empty.output;
    EXPECT_NE(empty.output.find("--prefs: the store file name must not be empty"), std::string::npos)
        << empty.output;
}

// Values CLI11 2.1 would take: an empty --frames as 0, a number past the 64-bit range as its
// largest value; and --size numbers too long to read without overflowing. Each run also asks to
// stop at once, so an accepted value ends it.
TEST_F(CliBadValues, ValuesOutOfRangeOrEmptyAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "0", "--frames", ""},
        {"--seconds", "0", "--frames", "99999999999999999999"},
        {"--frames", "0", "--size", "4294968576x720"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "--prefs", prefs};
        args.insert(args.end(), c.begin(), c.end());
        const GameRun r = runGame(args);
        EXPECT_EQ(r.status, 2) << joined(c) << "\n" << r.output;
        EXPECT_NE(r.output.find(c[2]), std::string::npos) << joined(c) << "\n" << r.output;
    }
}

TEST_F(CliBadValues, AStoreOrSceneThatCannotBeUsedStopsTheStartAndKeepsTheSavedValues) {
    const std::string folder = (dir.path() / "folder.db").string();
    const GameRun store = runGame({"--headless", "--frames", "1", "--prefs", folder});
    EXPECT_EQ(store.status, 1) << store.output;
    EXPECT_NE(store.output.find("cannot open the saved-data store"), std::string::npos) << store.output;
    EXPECT_NE(store.output.find(folder), std::string::npos) << store.output;

    for (const std::string scene : {"nowhere", "/etc/passwd", "main\\..\\x"}) {
        const GameRun r = runGame({"--headless", "--frames", "1", "--scene", scene, "--prefs", prefs});
        EXPECT_EQ(r.status, 1) << scene << "\n" << r.output;
        EXPECT_NE(r.output.find("no scene named \"" + scene + "\""), std::string::npos) << r.output;
    }
    auto reopened = host::PrefsStore::openFile(prefs);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("PLAYER_CASH"), 1000);
    EXPECT_EQ(reopened->getString("playerName"), "Ann");
}

} // namespace
