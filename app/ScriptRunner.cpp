/*
 * Plays a parsed script against the engine, one call before each frame. A call first settles what
 * an earlier command left pending (a frame count, a held control, a condition), then runs commands
 * until one needs a frame, fails or quits. Object paths are looked up again for each command and
 * each check, so no object pointer is kept between frames. Whatever happens, the caller learns it
 * from the returned status, with the failure text stored alongside.
 */
#include "app/ScriptRunner.h"

#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"

#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// Rounds up to whole frames: at 1/60 s, 0.5 s is 30 frames and 0.01 s (0.6 of a frame) is 1. The
// small subtraction stops tiny rounding noise above a whole count from adding a frame. Zero
// seconds gives 0.
std::int64_t framesFor(double seconds, float delta) {
    return static_cast<std::int64_t>(std::ceil(seconds / static_cast<double>(delta) - 1e-6));
}

/// Compares a saved value with the script's literal, reading the store with the literal's type.
bool prefMatches(const host::PrefsStore& prefs, const std::string& key, const std::string& literal,
                 std::string& found) {
    char* end = nullptr;
    const long asInt = std::strtol(literal.c_str(), &end, 10);
    // The literal counts as an integer only if strtol used all of it: "100" does, "0.5" stops at
    // the point and falls through to the float test. The empty check matters because an empty
    // literal also leaves end at the terminator.
    if (!literal.empty() && *end == '\0') {
        const int v = prefs.getInt(key, 0);
        found = std::to_string(v);
        return v == asInt;
    }
    const float asFloat = std::strtof(literal.c_str(), &end);
    if (!literal.empty() && *end == '\0') {
        const float v = prefs.getFloat(key, 0);
        found = std::to_string(v);
        // The tolerance grows with the literal: 1e-5 for 0.5, about 0.02 for 2000.5.
        return std::fabs(v - asFloat) <= 1e-5f * std::max(1.0f, std::fabs(asFloat));
    }
    found = "\"" + prefs.getString(key, "") + "\"";
    return prefs.getString(key, "") == literal;
}

} // namespace

// Host and engine are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Script script, ScriptHost& host, host::Engine& engine, float frameDelta)
    : m_script(std::move(script)), m_host(host), m_engine(engine), m_frameDelta(frameDelta) {}

ScriptRunner::Status ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
    m_failure = m_script.file + ":" + std::to_string(c.line) + ": " + c.text + ": " + what;
    return Status::Failed;
}

// A missing object only means "not yet" here, whereas expect active fails at once on one.
bool ScriptRunner::untilMet(const ScriptCommand& c) const {
    if (c.op == ScriptOp::WaitUntilScene) return m_engine.scenes().activeSceneName() == c.path;
    const host::SceneObject* o = m_engine.findPath(c.path);
    return o && o->activeInHierarchy();
}

ScriptRunner::Status ScriptRunner::beforeFrame() {
    // With "frames 3", execute() stores 2 and lets the first frame run; the next two calls count
    // down to 0 for frames two and three, and the fourth call moves on.
    if (m_framesLeft > 0) {
        --m_framesLeft;
        return Status::Running;
    }
    // Let go before the next command runs, so a press of the same control right after a hold stays
    // pressed. A hold that ends the script is released here too.
    if (m_holding) {
        m_host.setControl(m_held, false);
        m_holding = false;
    }
    if (m_waitingUntil) {
        const ScriptCommand& c = *m_waitingUntil;
        if (!untilMet(c)) {
            // The condition is tested before the count drops, so one met during the last allowed
            // frame still passes. A timeout of 1 s at 1/60 allows 60 frames.
            if (--m_untilFramesLeft <= 0)
                return fail(
                    c, "timed out after " + std::to_string(c.number) + " s; found " +
                           (c.op == ScriptOp::WaitUntilScene
                                ? "scene \"" + m_engine.scenes().activeSceneName() + "\""
                                : std::string(m_engine.findPath(c.path) ? "it inactive" : "no such object")));
            return Status::Running;
        }
        m_waitingUntil = nullptr;
    }
    while (m_next < m_script.commands.size()) {
        // m_next moves on before the command runs, so a caller must stop on Failed or Quit:
        // calling again would carry on with the following command.
        const ScriptCommand& c = m_script.commands[m_next++];
        Status status = Status::Running;
        if (!execute(c, status)) return status;
    }
    return Status::Finished;
}

// On false, an untouched status means Running: the command needs a frame. A failure or quit
// overwrites it.
bool ScriptRunner::execute(const ScriptCommand& c, Status& status) {
    auto object = [&]() -> host::SceneObject* {
        host::SceneObject* o = m_engine.findPath(c.path);
        if (!o) status = fail(c, "expected an object at \"" + c.path + "\", found none");
        return o;
    };
    std::string why;
    switch (c.op) {
    case ScriptOp::Wait:
    case ScriptOp::Frames: {
        const std::int64_t frames = c.op == ScriptOp::Frames ? static_cast<std::int64_t>(c.number)
                                                             : framesFor(c.number, m_frameDelta);
        // A zero wait takes no frame; going on would store -1 as the count.
        if (frames == 0) return true;
        m_framesLeft = frames - 1; // this call's frame is the first
        return false;
    }
    case ScriptOp::Hold:
        m_host.setControl(c.control, true);
        m_held = c.control;
        m_holding = true;
        // At least one frame, so that "hold nitro 0" still has the control down while a frame
        // runs.
        m_framesLeft = std::max<std::int64_t>(framesFor(c.number, m_frameDelta), 1) - 1;
        return false;
    case ScriptOp::Press:
    case ScriptOp::Release:
        m_host.setControl(c.control, c.op == ScriptOp::Press);
        return true;
    case ScriptOp::Tilt:
        m_host.setTilt(static_cast<float>(c.number));
        return true;
    case ScriptOp::Click: {
        host::SceneObject* o = object();
        if (!o) return false;
        // Not examined afterwards: a tap that does nothing still lets the script go on.
        bool fired = false;
        if (!m_host.click(*o, fired, why)) {
            status = fail(c, why);
            return false;
        }
        return true;
    }
    case ScriptOp::Dropdown:
    case ScriptOp::Slider: {
        host::SceneObject* o = object();
        if (!o) return false;
        const bool ok = c.op == ScriptOp::Dropdown ? m_host.setDropdown(*o, static_cast<int>(c.number), why)
                                                   : m_host.setSlider(*o, static_cast<float>(c.number), why);
        if (!ok) status = fail(c, why);
        return ok;
    }
    case ScriptOp::WaitUntilActive:
    case ScriptOp::WaitUntilScene:
        // Points into m_script.commands, which is not changed after construction, so it stays
        // valid across frames.
        m_waitingUntil = &c;
        m_untilFramesLeft = std::max<std::int64_t>(framesFor(c.number, m_frameDelta), 1);
        if (!untilMet(c)) return false;
        m_waitingUntil = nullptr; // already met: costs no frame
        return true;
    case ScriptOp::ExpectPref: {
        std::string found;
        if (prefMatches(m_engine.prefs(), c.path, c.value, found)) return true;
        status = fail(c, "expected " + c.value + ", found " + found);
        return false;
    }
    case ScriptOp::ExpectActive: {
        host::SceneObject* o = object();
        if (!o) return false;
        if (o->activeInHierarchy()) return true;
        status = fail(c, "expected it active, found it inactive");
        return false;
    }
    case ScriptOp::ExpectText: {
        host::SceneObject* o = object();
        if (!o) return false;
        const auto shown = m_host.text(*o);
        // No text widget is a different failure from an empty text, which can match an expected
        // "".
        if (!shown) {
            status = fail(c, "expected a text widget, found none");
            return false;
        }
        if (*shown == c.value) return true;
        status = fail(c, "expected \"" + c.value + "\", found \"" + *shown + "\"");
        return false;
    }
    case ScriptOp::ExpectScene:
        if (m_engine.scenes().activeSceneName() == c.path) return true;
        status = fail(c, "expected scene \"" + c.path + "\", found \"" + m_engine.scenes().activeSceneName() +
                             "\"");
        return false;
    case ScriptOp::Screenshot:
        if (m_host.screenshot(c.path, why)) return true;
        status = fail(c, why);
        return false;
    case ScriptOp::Quit:
        // Ends the script before another frame; later commands are not run.
        status = Status::Quit;
        return false;
    }
    return true;
}

} // namespace app
