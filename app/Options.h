#pragma once
// The command line of truckgame.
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
};

/// Fills `options` from the arguments. Returns an exit code when the program should stop now
/// (--help, --version: 0; a bad option: 2, after printing what was wrong).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

} // namespace app
