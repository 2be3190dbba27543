#pragma once
// Runs a parsed play script against the engine, one step before each frame: commands run until
// one needs frames to pass (a wait, a hold, a wait-until). Waits count frames at the run's frame
// delta, so they go on while the game is paused.
#include "app/ScriptHost.h"
#include "app/ScriptParser.h"

#include <cstdint>
#include <string>

namespace host {
class Engine;
}

namespace app {

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed, Quit };

    ScriptRunner(Script script, ScriptHost& host, host::Engine& engine, float frameDelta);

    /// Call before each frame. Running means: run a frame, then call again.
    Status beforeFrame();
    /// For Failed: "<file>:<line>: <command>: expected ..., found ...".
    const std::string& failure() const { return m_failure; }

private:
    Status fail(const ScriptCommand& c, const std::string& what);
    /// Runs one command; true when the script may go straight on to the next one.
    bool execute(const ScriptCommand& c, Status& status);
    bool untilMet(const ScriptCommand& c) const;

    Script m_script;
    ScriptHost& m_host;
    host::Engine& m_engine;
    float m_frameDelta;
    std::size_t m_next = 0;
    std::int64_t m_framesLeft = 0; ///< of the running wait / hold
    bool m_holding = false;
    Control m_held = Control::Throttle;
    const ScriptCommand* m_waitingUntil = nullptr;
    std::int64_t m_untilFramesLeft = 0; ///< before a wait-until times out
    std::string m_failure;
};

} // namespace app
