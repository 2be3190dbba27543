#pragma once
// The command line of truckgame.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string prefsPath;          ///< the saved-data store file
    std::string contentRoot;        ///< folder with build.json, scenes/, prefabs/, data/
    std::string scene;              ///< start here instead of build index 0
    long long frames = -1;          ///< stop after this many frames (-1: no limit)
    double seconds = -1;            ///< stop after this many seconds of frames (-1: no limit)
    bool fullscreen = false;        ///< borderless fullscreen at the desktop's size (F11 toggles)
    int width = 1280, height = 720; ///< window size in pixels (--size WxH)
    std::string screenshot;         ///< write a PNG of the frame drawn at `screenshotAt`, then stop
    double screenshotAt = 0;        ///< seconds of frames before the screenshot
    std::string script;             ///< play script to run (checked whole before the run)
    std::string record;             ///< write every frame's inputs here
    std::string replay;             ///< play a recorded run back
    bool autopilot = false;         ///< drive the route of the level being played automatically
    int level = 0;                  ///< 1..15: start that level with the first truck; 0: the menus
    std::optional<bool> online;     ///< override the network reachability the game reads
    std::uint32_t seed = 0;         ///< random source seed; 0: from the system
    std::string ads = "none";       ///< sandbox adverts: none, fill or nofill
};

/// Fills `options` from the arguments. Returns an exit code when the program should stop now
/// (--help, --version: 0; a bad option: 2, after printing what was wrong).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

} // namespace app
