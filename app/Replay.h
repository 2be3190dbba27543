#pragma once
// Recorded runs. A replay file holds every input of a run, frame by frame: the frame's delta, the
// driver input, the back key and the buttons clicked (by object path). Played back on the same
// start (scene, options, saved data) with the same frame deltas, the run is the same run.
//
//   truckgame-replay 1
//   f <delta> <throttle> <brake> <steer> <handbrake> <nitro> <reverse> <back> [click "<path>"]...
#include "host/core/Engine.h"
#include "host/vehicle/DriverInput.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Engine;
}

namespace app {

struct ReplayFrame {
    float delta = 0;
    host::DriverInput input;
    bool back = false;
    std::vector<std::string> clicks; ///< object paths, in click order
};

/// Writes every frame as it begins: its delta, the inputs in force for it (after the window's
/// input module, which it must be added after) and the clicks since the last frame. Each line is
/// flushed, so a killed run keeps what it recorded.
class ReplayRecorder : public host::EngineModule {
public:
    /// nullptr and `error` when the file cannot be written.
    static std::unique_ptr<ReplayRecorder> open(host::Engine& engine, const std::string& path,
                                                std::string& error);
    /// Starts noting every button click (until this recorder goes).
    ReplayRecorder(host::Engine& engine, std::ofstream out);
    ~ReplayRecorder() override;

    void frameBegin() override;

private:
    host::Engine& m_engine;
    std::ofstream m_out;
    std::vector<std::string> m_clicks;
};

/// Plays frames back: before each frame the loop takes the next recorded delta (`nextDelta`), and
/// as the frame begins the recorded inputs are put in place and its clicks performed.
class ReplayPlayer : public host::EngineModule {
public:
    ReplayPlayer(host::Engine& engine, std::vector<ReplayFrame> frames);
    /// The delta of the frame about to run; nullopt once every recorded frame has run.
    std::optional<float> nextDelta() const;
    void frameBegin() override;

private:
    host::Engine& m_engine;
    std::vector<ReplayFrame> m_frames;
    std::size_t m_next = 0;
};

struct ReplayReadResult {
    std::optional<std::vector<ReplayFrame>> frames;
    std::string error; ///< "<file>:<line>: <reason>"
};

ReplayReadResult readReplay(const std::string& path);
ReplayReadResult parseReplay(const std::string& text, const std::string& file);

/// Puts the frame's inputs in place and performs its clicks, before the frame runs. A click whose
/// button is not there any more is logged (the replay no longer matches the run).
void applyReplayFrame(host::Engine& engine, const ReplayFrame& frame);

} // namespace app
