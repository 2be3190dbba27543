// The executable's command line, run as a player would run it.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    // The exit code, or -1 when the command could not be started or did not exit normally.
    int status;
    std::string output;
};

GameRun runGame(const std::string& args) {
    // popen captures standard output only, so standard error is merged into it for the message
    // checks. The shell splits args into words.
    const std::string cmd = std::string(TRUCKGAME_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    std::array<char, 512> buf{};
    // Reads to the end of the output before pclose, so the game is not cut off while still
    // printing. A line longer than 511 characters arrives in pieces that join up again in out.
    while (std::fgets(buf.data(), buf.size(), p))
        out += buf.data();
    const int raw = pclose(p);
    // pclose returns a wait status, not the exit code itself, so it has to be unpacked; death by a
    // signal gives -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

class Cli : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time from sharing a store.
    std::string prefs =
        (std::filesystem::temp_directory_path() / ("cli-prefs-" + std::to_string(::getpid()) + ".db"))
            .string();
    void TearDown() override {
        // The store may leave companion files with these suffixes; removing one that does not
        // exist is not an error.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(prefs + suffix);
    }
};

TEST_F(Cli, BadOptionsExitTwoWithTheReason) {
    // Each pair holds the arguments and a text the output must contain.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--frames abc", "--frames"},
        {"--frames -3", "--frames: expected a whole number >= 0"},
        {"--seconds nan", "--seconds"},
        {"--bogus", "--bogus"},
        {"--content /nonexistent-dir", "/nonexistent-dir"},
    };
    for (const auto& [args, says] : cases) {
        const GameRun r = runGame(args + " --prefs " + prefs);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find(says), std::string::npos) << args << "\n" << r.output;
    }
}

TEST_F(Cli, HelpAndVersionExitZero) {
    EXPECT_EQ(runGame("--help").status, 0);
    const GameRun v = runGame("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_NE(v.output.find("truckgame"), std::string::npos);
}

TEST_F(Cli, HeadlessRunStopsAfterTheFramesAsked) {
    const GameRun r = runGame("--headless --frames 30 --prefs " + prefs);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 30 frames"), std::string::npos) << r.output;
}

TEST_F(Cli, ScriptsAreCheckedBeforeTheRunAndFailedExpectationsExitOne) {
    const std::string script = prefs + ".play";
    { std::ofstream(script) << "wait 0.1\nexpect pref PLAYER_CASH 5\n"; }
    // The script stream is closed by its own block, so the text is on disk before the game reads
    // it. The store is new, hence "found 0", and the failing command is on the script's second
    // line, hence ":2:".
    const GameRun failed = runGame("--headless --script " + script + " --prefs " + prefs);
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find(script + ":2: expect pref PLAYER_CASH 5: expected 5, found 0"),
              std::string::npos)
        << failed.output;
    { std::ofstream(script) << "wait 0.1\npress gas\n"; }
    const GameRun malformed = runGame("--headless --script " + script + " --prefs " + prefs);
    EXPECT_EQ(malformed.status, 2) << malformed.output;
    EXPECT_NE(malformed.output.find(script + ":2: unknown control 'gas'"), std::string::npos)
        << malformed.output;
    // The first line of this script is valid, so the missing end-of-run message shows that the
    // script was rejected as a whole before any frame ran.
    EXPECT_EQ(malformed.output.find("stopped after"), std::string::npos) << "nothing may run";
    // TearDown only removes the store and its companions, not the script.
    std::filesystem::remove(script);
}

TEST_F(Cli, UnusableStoreOrSceneRefusesToStart) {
    // Directories cannot be created under /proc, even by root, so opening this store fails whoever
    // runs the test.
    const GameRun store = runGame("--headless --frames 1 --prefs /proc/no/such/dir/prefs.db");
    EXPECT_EQ(store.status, 1);
    EXPECT_NE(store.output.find("cannot open the saved-data store"), std::string::npos) << store.output;
    const GameRun scene = runGame("--headless --frames 1 --scene ../etc --prefs " + prefs);
    EXPECT_EQ(scene.status, 1);
    EXPECT_NE(scene.output.find("no scene named \"../etc\""), std::string::npos) << scene.output;
}

} // namespace
