// The executable's command line, run as a player would run it.
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    int status;
    std::string output;
};

GameRun runGame(const std::string& args) {
    const std::string cmd = std::string(TRUCKGAME_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        out += buf.data();
    const int raw = pclose(p);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

class Cli : public ::testing::Test {
protected:
    std::string prefs =
        (std::filesystem::temp_directory_path() / ("cli-prefs-" + std::to_string(::getpid()) + ".db"))
            .string();
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(prefs + suffix);
    }
};

TEST_F(Cli, BadOptionsExitTwoWithTheReason) {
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

TEST_F(Cli, UnusableStoreOrSceneRefusesToStart) {
    const GameRun store = runGame("--headless --frames 1 --prefs /proc/no/such/dir/prefs.db");
    EXPECT_EQ(store.status, 1);
    EXPECT_NE(store.output.find("cannot open the saved-data store"), std::string::npos) << store.output;
    const GameRun scene = runGame("--headless --frames 1 --scene ../etc --prefs " + prefs);
    EXPECT_EQ(scene.status, 1);
    EXPECT_NE(scene.output.find("no scene named \"../etc\""), std::string::npos) << scene.output;
}

} // namespace
