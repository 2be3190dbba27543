#pragma once
// The engine's clocks. All game-time values stand still at time scale 0.
#include <cstdint>

namespace host {

struct Time {
    float deltaTime = 0;            ///< seconds of game time this frame: min(real, maximumDeltaTime) * timeScale
    float unscaledDeltaTime = 0;    ///< real seconds this frame
    float fixedDeltaTime = 0.02f;   ///< game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f; ///< longest real frame counted, so a stall cannot explode physics
    float timeScale = 1;            ///< any value >= 0; the last writer wins
    double time = 0;                ///< game clock, seconds since start
    double unscaledTime = 0;        ///< real seconds since start
    double fixedTime = 0;           ///< game clock at the current or last physics step
    std::uint64_t frameCount = 0;   ///< number of the current frame: 1 in the first, 0 before it
    bool inFixedStep = false;       ///< a physics step is being run
};

} // namespace host
