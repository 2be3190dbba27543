/*
 * Checks the play scripts in two stages: the parser turns text into commands or into an error with
 * file and line, and the runner carries those commands out frame by frame. A fake host stands in
 * for the game and notes clicks and control changes, so the run tests need no scene files. The
 * fixture's `run` calls the runner before each engine frame and stops at the first status other
 * than Running. Seconds in a script become frame counts through the fixed delta, which is what
 * lets the tests expect exact frame numbers.
 */
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"

#include <gtest/gtest.h>

namespace {

constexpr float kDelta = 1.0f / 60.0f;

TEST(ScriptParse, MalformedScriptsAreRejectedWithLineAndReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\nclik Canvas/Play\n", "s.txt:2: unknown command 'clik'"},
        {"# comment\n\nwait soon\n", "s.txt:3: SECONDS: expected a number, got 'soon'"},
        {"wait -1", "s.txt:1: SECONDS: -1 is outside"},
        {"frames 2.5", "s.txt:1: N: expected a whole number, got '2.5'"},
        {"press gas", "s.txt:1: unknown control 'gas'"},
        {"tilt 3", "s.txt:1: X: 3 is outside"},
        {"expect text Canvas/Title \"unclosed", "s.txt:1: unclosed quote"},
        {"click", "s.txt:1: usage: click PATH"},
        {"wait-until soon X", "s.txt:1: wait-until: expected 'active' or 'scene'"},
        {"expect colour X red", "s.txt:1: expect: expected pref, active, text or scene"},
        {"quit now", "s.txt:1: usage: quit"},
    };
    for (const auto& [text, error] : cases) {
        const auto r = app::parseScript(text, "s.txt");
        EXPECT_FALSE(r.script) << text;
        // True only when the message begins with the expected text, so a case may stop before the
        // end of a longer message, as the "is outside" ones do.
        EXPECT_EQ(r.error.rfind(error, 0), 0u) << "got: " << r.error;
    }
}

// A quoted argument stays one argument despite its spaces, the outer quotes are dropped, and a
// backslashed quote becomes a plain one.
TEST(ScriptParse, QuotedArgumentsKeepSpacesAndEscapes) {
    const auto r = app::parseScript("expect text \"Main Menu/Title\" \"say \\\"hi\\\"\"\n", "s.txt");
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->commands[0].path, "Main Menu/Title");
    EXPECT_EQ(r.script->commands[0].value, "say \"hi\"");
}

// Answers the runner without any real controls. Clicks succeed and are logged, dropdowns are
// refused with a reason, and sliders, tilts and screenshots are accepted without a trace.
class FakeHost : public app::ScriptHost {
public:
    std::vector<std::string> events;
    // The text reported for whatever object is asked about, whatever the store holds.
    std::string shown = "0";
    bool click(host::SceneObject& o, bool& fired, std::string&) override {
        events.push_back("click " + o.name());
        fired = true;
        return true;
    }
    bool setDropdown(host::SceneObject&, int, std::string& why) override {
        why = "no dropdown";
        return false;
    }
    bool setSlider(host::SceneObject&, float, std::string&) override { return true; }
    std::optional<std::string> text(host::SceneObject&) override { return shown; }
    void setControl(app::Control c, bool down) override {
        // Stamps the event with the frame number that `ScriptRun::run` keeps in `frame`, giving
        // entries such as "press throttle@30".
        events.push_back(std::string(down ? "press " : "release ") + app::controlName(c) + "@" +
                         std::to_string(frame));
    }
    void setTilt(float) override {}
    bool screenshot(const std::string&, std::string&) override { return true; }
    int frame = 0;
};

class ScriptRun : public ::testing::Test {
protected:
    // Returns the first status other than Running, or Running itself if `maxFrames` pass first, so
    // a script that hangs fails its test instead of blocking it. The engine and store carry over
    // between calls within one test.
    app::ScriptRunner::Status run(const std::string& text, int maxFrames = 1000) {
        auto parsed = app::parseScript(text, "play.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        // Replaces the previous runner, so `failure()` afterwards speaks of the latest script.
        runner.emplace(*parsed.script, host, engine, kDelta);
        // The host's own counter drives the loop, which keeps the stamps in `events` equal to the
        // number of frames already run.
        for (host.frame = 0; host.frame < maxFrames; ++host.frame) {
            const auto s = runner->beforeFrame();
            if (s != app::ScriptRunner::Status::Running) return s;
            engine.frame(kDelta);
        }
        return app::ScriptRunner::Status::Running;
    }
    // Must stay above `engine`, which takes a pointer to this store when it is constructed.
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{"", prefs.get()}};
    FakeHost host;
    std::optional<app::ScriptRunner> runner;
};

TEST_F(ScriptRun, WaitsAndHoldsCountFramesAtTheRunDelta) {
    engine.createObject("Play");
    EXPECT_EQ(run("wait 0.5\nhold throttle 0.25\nclick Play\n"), app::ScriptRunner::Status::Finished);
    // At 60 frames a second, 0.5 s is 30 frames, so the press lands at frame 30; 0.25 s is 15
    // more, so the release lands at 45. The click waits for the hold to end.
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"press throttle@30", "release throttle@45", "click Play"}));
}

TEST_F(ScriptRun, FailedExpectationsNameTheLineWhatWasExpectedAndWhatWasFound) {
    engine.createObject("Cash");
    prefs->setInt("PLAYER_CASH", 1000);
    EXPECT_EQ(run("expect pref PLAYER_CASH 1000\nexpect text Cash 1000\n"),
              app::ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->failure(), "play.txt:2: expect text Cash 1000: expected \"1000\", found \"0\"");

    EXPECT_EQ(run("expect pref PLAYER_CASH 999\n"), app::ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->failure(), "play.txt:1: expect pref PLAYER_CASH 999: expected 999, found 1000");

    EXPECT_EQ(run("click Nowhere/Button\n"), app::ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->failure(),
              "play.txt:1: click Nowhere/Button: expected an object at \"Nowhere/Button\", found none");

    EXPECT_EQ(run("dropdown Cash 1\n"), app::ScriptRunner::Status::Failed);
    // The reason comes straight from `FakeHost::setDropdown`, which shows that the host's
    // explanation is carried into the failure message.
    EXPECT_EQ(runner->failure(), "play.txt:1: dropdown Cash 1: no dropdown");
}

TEST_F(ScriptRun, WaitUntilSeesActivationAndTimesOut) {
    auto& panel = engine.createObject("Panel");
    panel.setActive(false);
    auto parsed = app::parseScript("wait-until active Panel 1\nquit\n", "play.txt");
    ASSERT_TRUE(parsed.script);
    // Driven by hand rather than through `run`, because the panel has to be switched on between
    // two frames.
    app::ScriptRunner r(*parsed.script, host, engine, kDelta);
    // Ten frames are about 0.17 s, well inside the one-second limit, so the wait must still be
    // pending.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(r.beforeFrame(), app::ScriptRunner::Status::Running);
        engine.frame(kDelta);
    }
    panel.setActive(true);
    // One call both ends the wait and goes on to `quit`: a condition that holds costs no extra
    // frame.
    EXPECT_EQ(r.beforeFrame(), app::ScriptRunner::Status::Quit);

    panel.setActive(false);
    EXPECT_EQ(run("wait-until active Panel 0.5\n"), app::ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->failure(),
              "play.txt:1: wait-until active Panel 0.5: timed out after 0.500000 s; found it inactive");
    // 0.5 s at 60 frames a second is 30 frames, so the timeout is reported on the call made after
    // 30 frames have run.
    EXPECT_EQ(host.frame, 30);
}

} // namespace
