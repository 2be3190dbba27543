/*
 * Writes the inputs of a run as text lines and puts them back frame by frame. The recorder
 * collects clicks through the button observer and writes them with the inputs in frameBegin();
 * parseReplay() turns such lines into frames, and the player hands them one at a time to
 * applyReplayFrame(). Writer and parser must agree on the header line, the field order and the
 * quoting, so a change to one needs the same change in the other.
 */
#include "app/Replay.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Button.h"
#include "host/vehicle/VehicleSettings.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace app {
namespace {

// Escapes the way std::quoted expects, which parseReplay() uses to read the path: a "b" is written
// as "a \"b\"".
std::string quote(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

/// Shortest text that reads back as the same float.
std::string exact(float v) {
    // Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001 and reads
    // back unchanged.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

} // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::open(host::Engine& engine, const std::string& path,
                                                     std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write the replay file " + path;
        return nullptr;
    }
    out << "truckgame-replay 1\n";
    return std::make_unique<ReplayRecorder>(engine, std::move(out));
}

ReplayRecorder::ReplayRecorder(host::Engine& engine, std::ofstream out)
    : m_engine(engine), m_out(std::move(out)) {
    // The observer is one static slot that holds this object's address, so only one recorder can
    // listen at a time, and the destructor must empty the slot before a later click calls into a
    // dead object.
    host::Button::clickObserver = [this](host::Button& b) { m_clicks.push_back(b.object().path()); };
}

ReplayRecorder::~ReplayRecorder() {
    host::Button::clickObserver = nullptr;
}

void ReplayRecorder::frameBegin() {
    // Either module may be absent; neutral inputs and a released back key are written then, which
    // keeps the number of fields fixed.
    const host::VehicleSettings* vehicles = m_engine.module<host::VehicleSettings>();
    const host::DriverInput in = vehicles ? vehicles->input : host::DriverInput{};
    const host::Device* device = m_engine.module<host::Device>();
    m_out << "f " << exact(m_engine.time().unscaledDeltaTime) << ' ' << exact(in.throttle) << ' '
          << exact(in.brake) << ' ' << exact(in.steer) << ' ' << in.handbrake << ' ' << in.nitro << ' '
          << in.reverseGear << ' ' << (device && device->backKeyDown());
    for (const std::string& c : m_clicks)
        m_out << " click " << quote(c);
    m_out << '\n' << std::flush;
    m_clicks.clear();
}

ReplayReadResult parseReplay(const std::string& text, const std::string& file) {
    ReplayReadResult r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        r.error = file + ":" + std::to_string(number) + ": " + why;
        return r;
    };
    if (!std::getline(in, line) || (++number, line != "truckgame-replay 1"))
        return fail("not a replay file (expected the first line \"truckgame-replay 1\")");
    std::vector<ReplayFrame> frames;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines are skipped but still counted, so that error messages name the right line.
        if (line.empty()) continue;
        std::istringstream ls(line);
        std::string tag;
        ReplayFrame f;
        int handbrake = 0, nitro = 0, reverse = 0, back = 0;
        ls >> tag >> f.delta >> f.input.throttle >> f.input.brake >> f.input.steer >> handbrake >> nitro >>
            reverse >> back;
        // A missing or malformed field leaves the stream failed, so one test after reading them
        // all is enough.
        if (tag != "f" || !ls || !std::isfinite(f.delta) || f.delta < 0)
            return fail(
                "expected \"f DELTA THROTTLE BRAKE STEER HANDBRAKE NITRO REVERSE BACK [click PATH]...\"");
        f.input.handbrake = handbrake != 0;
        f.input.nitro = nitro != 0;
        f.input.reverseGear = reverse != 0;
        f.back = back != 0;
        std::string word;
        while (ls >> word) {
            std::string path;
            if (word != "click" || !(ls >> std::quoted(path))) return fail("expected click \"PATH\"");
            f.clicks.push_back(std::move(path));
        }
        frames.push_back(std::move(f));
    }
    // Set only after the whole text has parsed; after an error `frames` stays empty, and no
    // partial run is returned.
    r.frames = std::move(frames);
    return r;
}

ReplayReadResult readReplay(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": cannot open the replay file"};
    std::ostringstream ss;
    ss << in.rdbuf();
    return parseReplay(ss.str(), path);
}

ReplayPlayer::ReplayPlayer(host::Engine& engine, std::vector<ReplayFrame> frames)
    : m_engine(engine), m_frames(std::move(frames)) {}

std::optional<float> ReplayPlayer::nextDelta() const {
    // Only looks at the frame; frameBegin() is what moves on. The loop must therefore ask for the
    // delta first, or it would get that of the following frame.
    if (m_next >= m_frames.size()) return std::nullopt;
    return m_frames[m_next].delta;
}

void ReplayPlayer::frameBegin() {
    if (m_next < m_frames.size()) applyReplayFrame(m_engine, m_frames[m_next++]);
}

void applyReplayFrame(host::Engine& engine, const ReplayFrame& frame) {
    // Inputs go in before the clicks, so a button handler that reads them sees this frame's
    // values.
    host::VehicleSettings::of(engine).input = frame.input;
    host::Device::of(engine).setBackKeyDown(frame.back);
    for (const std::string& path : frame.clicks) {
        host::SceneObject* o = engine.findPath(path);
        host::Button* b = o ? o->getComponent<host::Button>() : nullptr;
        // A failed click is logged and the remaining clicks are still performed.
        if (!b || !b->click())
            host::logError("replay: the recorded click on \"" + path +
                           "\" found no button to press; the replay "
                           "no longer matches this run");
    }
}

} // namespace app
