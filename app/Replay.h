#pragma once
// Recorded runs. A replay file holds every input of a run, frame by frame: the frame's delta, the
// driver input, the back key and the buttons clicked (by object path). Played back on the same
// start (scene, options, saved data) with the same frame deltas, the run is the same run.
//
//   truckgame-replay 1
//   f <delta> <throttle> <brake> <steer> <handbrake> <nitro> <reverse> <back> [click "<path>"]...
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

/// Writes frames as they happen; each line is flushed so a killed run keeps what it recorded.
class ReplayWriter {
public:
    /// nullptr and `error` when the file cannot be written.
    static std::unique_ptr<ReplayWriter> open(const std::string& path, std::string& error);
    /// Starts noting every button click (until this writer goes).
    explicit ReplayWriter(std::ofstream out);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    /// The inputs in force for the frame about to run, with the clicks noted since the last one.
    void writeFrame(const host::Engine& engine, float delta);

private:
    std::ofstream m_out;
    std::vector<std::string> m_clicks;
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
