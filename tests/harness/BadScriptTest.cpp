// Play scripts with bad lines, in the forms tests/app/ScriptTest.cpp leaves out: numbers out of
// any range, missing arguments of each command, line endings, NUL bytes, and script files that
// are not files. The whole script is refused at the first bad line, naming it.
#include "app/ScriptParser.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(BadScript, EachBadLineIsRefusedWithItsLineAndReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1e400", "s.txt:1: SECONDS: expected a number, got '1e400'"},
        {"wait inf", "s.txt:1: SECONDS: expected a number, got 'inf'"},
        {"wait nan", "s.txt:1: SECONDS: expected a number, got 'nan'"},
        {"wait 2s", "s.txt:1: SECONDS: expected a number, got '2s'"},
        {"wait 0x10", "s.txt:1: SECONDS: expected a number, got '0x10'"},
        {"frames 1e8", "s.txt:1: N: 1e8 is outside"},
        {"frames -1", "s.txt:1: N: -1 is outside"},
        {"dropdown Canvas/Quality 1.5", "s.txt:1: INDEX: expected a whole number, got '1.5'"},
        {"dropdown Canvas/Quality", "s.txt:1: usage: dropdown PATH INDEX"},
        {"slider Canvas/Volume", "s.txt:1: usage: slider PATH VALUE"},
        {"slider Canvas/Volume loud", "s.txt:1: VALUE: expected a number, got 'loud'"},
        {"hold throttle", "s.txt:1: usage: hold CONTROL SECONDS"},
        {"hold gas 1", "s.txt:1: unknown control 'gas'"},
        {"release", "s.txt:1: usage: press|release CONTROL"},
        {"tilt", "s.txt:1: usage: tilt X"},
        {"tilt -1.01", "s.txt:1: X: -1.01 is outside"},
        {"wait-until scene garage soon", "s.txt:1: TIMEOUT: expected a number, got 'soon'"},
        {"wait-until active", "s.txt:1: usage: wait-until"},
        {"expect", "s.txt:1: usage: expect pref|active|text|scene"},
        {"expect pref PLAYER_CASH", "s.txt:1: usage: expect pref KEY VALUE"},
        {"expect text Canvas/Title", "s.txt:1: usage: expect text PATH TEXT"},
        {"expect scene", "s.txt:1: usage: expect scene NAME"},
        {"screenshot", "s.txt:1: usage: screenshot FILE"},
        {"screenshot a.png b.png", "s.txt:1: usage: screenshot FILE"},
        {"click \"Canvas/Play", "s.txt:1: unclosed quote"},
        {"click \"Canvas/Play\\\"", "s.txt:1: unclosed quote"},
        {"wait 1\r\nframes 2\r\nclick\r\n", "s.txt:3: usage: click PATH"},
        {"\n\n  \t\n# wait soon\nwait soon", "s.txt:5: SECONDS: expected a number"},
        {"press gas\nwait soon\n", "s.txt:1: unknown control 'gas'"},
        {std::string("wait 1\0", 7), "s.txt:1: SECONDS: expected a number"},
        {std::string("quit\0", 5), "s.txt:1: unknown command 'quit"},
        {"\xEF\xBB\xBFwait 1", "s.txt:1: unknown command '\xEF\xBB\xBFwait'"},
    };
    for (const auto& [text, error] : cases) {
        const app::ScriptParseResult r = app::parseScript(text, "s.txt");
        EXPECT_FALSE(r.script) << text;
        EXPECT_EQ(r.error.rfind(error, 0), 0u)
            << "for: " << text << "\nwanted: " << error << "\ngot: " << r.error;
    }
}

TEST(BadScript, AMissingScriptFileIsRefusedNamingIt) {
    testing_support::TestContent dir;
    const std::string path = (dir.root() / "missing.txt").string();
    const app::ScriptParseResult r = app::parseScriptFile(path);
    EXPECT_FALSE(r.script);
    EXPECT_EQ(r.error, path + ": cannot open the script");
}

// An ifstream opens a folder on Linux (only the read fails), so a folder must be refused by name
// rather than taken as an empty script that passes at once.
TEST(BadScript, AFolderGivenAsTheScriptIsRefused) {
    testing_support::TestContent dir;
    const std::string path = (dir.root() / "play.txt").string();
    std::filesystem::create_directories(path);
    const app::ScriptParseResult r = app::parseScriptFile(path);
    EXPECT_FALSE(r.script) << "a script of " << (r.script ? r.script->commands.size() : 0) << " commands";
    EXPECT_EQ(r.error.rfind(path + ": ", 0), 0u) << r.error;
}

} // namespace
