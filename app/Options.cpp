#include "app/Options.h"

#include "host/prefs/PrefsStore.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#ifndef TRUCKGAME_VERSION
#define TRUCKGAME_VERSION "0"
#endif

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"truckgame: a 3D truck-driving game"};
    cli.set_version_flag("--version", std::string("truckgame ") + TRUCKGAME_VERSION);
    options.prefsPath = host::PrefsStore::defaultPath();
    options.contentRoot = TRUCKGAME_CONTENT_DIR;
    cli.add_flag("--headless", options.headless, "run without a window or audio");
    cli.add_option("--prefs", options.prefsPath, "saved-data store file")->capture_default_str();
    cli.add_option("--content", options.contentRoot, "content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", options.scene, "start in this scene instead of build index 0");
    auto* frames = cli.add_option("--frames", options.frames, "stop after N frames");
    auto* seconds = cli.add_option("--seconds", options.seconds, "stop after S seconds of frames");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }
    if (frames->count() && options.frames < 0) {
        std::fprintf(stderr, "--frames: expected a whole number >= 0, got %lld\n", options.frames);
        return 2;
    }
    if (seconds->count() && !(options.seconds >= 0)) {
        std::fprintf(stderr, "--seconds: expected a number >= 0, got %g\n", options.seconds);
        return 2;
    }
    if (options.prefsPath.empty()) {
        std::fprintf(stderr, "--prefs: the store file name must not be empty\n");
        return 2;
    }
    return std::nullopt;
}

} // namespace app
