/*
 * Turns the command line into an Options record in two passes. CLI11 first parses the arguments
 * into the bound fields, then the checks below refuse values that parse but make no sense, each
 * with a message on stderr and exit code 2. Most of these checks look at count() first, because
 * several defaults, such as -1 for no limit, would fail the test meant for a given value.
 */
#include "app/Options.h"

#include "host/prefs/PrefsStore.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#ifndef TRUCKGAME_VERSION
// Used when the build does not define a version; --version then prints "truckgame 0".
#define TRUCKGAME_VERSION "0"
#endif

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"truckgame: a 3D truck-driving game"};
    cli.set_version_flag("--version", std::string("truckgame ") + TRUCKGAME_VERSION);
    // The defaults must be in place before the options are added, because capture_default_str()
    // copies the current value into the help text.
    options.prefsPath = host::PrefsStore::defaultPath();
    options.contentRoot = TRUCKGAME_CONTENT_DIR;
    cli.add_flag("--headless", options.headless, "run without a window or audio");
    cli.add_option("--prefs", options.prefsPath, "saved-data store file")->capture_default_str();
    cli.add_option("--content", options.contentRoot, "content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", options.scene, "start in this scene instead of build index 0");
    auto* frames = cli.add_option("--frames", options.frames, "stop after N frames");
    auto* seconds = cli.add_option("--seconds", options.seconds, "stop after S seconds of frames");
    auto* fullscreen =
        cli.add_flag("--fullscreen", options.fullscreen, "borderless fullscreen window (F11 toggles)");
    bool windowed = false;
    auto* windowedFlag = cli.add_flag("--windowed", windowed, "a window of --size (the default)");
    // Giving both flags is a parse error; the same goes for --record with --replay below.
    fullscreen->excludes(windowedFlag);
    std::string size;
    auto* sizeOption = cli.add_option("--size", size, "window size in pixels, WxH (default 1280x720)");
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the frame drawn at --at, then stop");
    auto* at =
        cli.add_option("--at", options.screenshotAt, "seconds of frames before the screenshot (default 0)");
    cli.add_option("--script", options.script, "run this play script (see app/ScriptParser.h)");
    auto* record = cli.add_option("--record", options.record, "record every frame's inputs to FILE");
    auto* replay = cli.add_option("--replay", options.replay, "play back a recorded run from FILE");
    record->excludes(replay);
    cli.add_flag("--autopilot", options.autopilot, "drive the route of the level being played automatically");
    auto* level = cli.add_option("--level", options.level, "start level N (1 to 15) with the first truck");
    // Read as text, so that anything other than exactly 0 or 1 can be refused, and options.online
    // stays unset when the option is absent.
    std::string online;
    auto* onlineOption = cli.add_option("--online", online, "network reachability the game sees: 0 or 1");
    auto* seed = cli.add_option("--seed", options.seed, "seed of the random source (a whole number >= 1)");
    auto* ads = cli.add_option("--ads", options.ads, "sandbox adverts: none, fill or nofill (default none)");
    try {
        // Help and version requests are exceptions derived from ParseError, so they have to be
        // caught before it. Their exit() prints the text and returns 0, while for real errors
        // CLI11's own code is replaced by 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }
    // CLI11 reads an empty value as 0 and a number past the range as its largest value.
    for (CLI::Option* number : {frames, seconds, level, seed}) {
        if (!number->count()) continue;
        const std::string text = number->as<std::string>();
        // Eighteen digits always fit a 64-bit count, whose limit is about 9.22e18, so a longer
        // text is turned away before its value is used.
        if (text.empty() || text.size() > 18) {
            std::fprintf(stderr, "%s: expected a number, got \"%s\"\n", number->get_name().c_str(),
                         text.c_str());
            return 2;
        }
    }
    // Not given, the level stays 0 and means the menus, which this range would reject.
    if (level->count() && (options.level < 1 || options.level > 15)) {
        std::fprintf(stderr, "--level: expected a level number from 1 to 15, got %d\n", options.level);
        return 2;
    }
    if (onlineOption->count()) {
        if (online != "0" && online != "1") {
            std::fprintf(stderr, "--online: expected 0 or 1, got \"%s\"\n", online.c_str());
            return 2;
        }
        options.online = online == "1";
    }
    // Zero is reserved for taking the seed from the system, so it cannot be asked for by number.
    if (seed->count() && options.seed == 0) {
        std::fprintf(stderr, "--seed: expected a whole number >= 1, got 0\n");
        return 2;
    }
    if (ads->count() && options.ads != "none" && options.ads != "fill" && options.ads != "nofill") {
        std::fprintf(stderr, "--ads: expected none, fill or nofill, got \"%s\"\n", options.ads.c_str());
        return 2;
    }
    if (frames->count() && options.frames < 0) {
        std::fprintf(stderr, "--frames: expected a whole number >= 0, got %lld\n", options.frames);
        return 2;
    }
    // Written as a negated comparison because NaN fails every comparison and is caught this way;
    // isfinite() adds infinity.
    if (seconds->count() && !(options.seconds >= 0 && std::isfinite(options.seconds))) {
        std::fprintf(stderr, "--seconds: expected a number >= 0, got %g\n", options.seconds);
        return 2;
    }
    if (sizeOption->count()) {
        int w = 0, h = 0;
        char tail = 0;
        // At most five digits a side, so the numbers cannot overflow while they are read.
        const bool shaped = size.size() <= 11 && size.find_first_not_of("0123456789x") == std::string::npos;
        // The result must be exactly 2: "1280x" reads one number, and "1280x720x" also fills
        // `tail` and gives 3.
        if (!shaped || std::sscanf(size.c_str(), "%5dx%5d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 ||
            w > 16384 || h > 16384) {
            std::fprintf(
                stderr,
                "--size: expected WIDTHxHEIGHT in pixels, each 64 to 16384 (e.g. 1280x720), got \"%s\"\n",
                size.c_str());
            return 2;
        }
        options.width = w;
        options.height = h;
    }
    if (at->count() && !(options.screenshotAt >= 0)) {
        std::fprintf(stderr, "--at: expected a number of seconds >= 0, got %g\n", options.screenshotAt);
        return 2;
    }
    if (at->count() && options.screenshot.empty()) {
        std::fprintf(stderr, "--at: only means something with --screenshot FILE\n");
        return 2;
    }
    // Tested without count(), so an empty default path is refused as well as an empty argument.
    if (options.prefsPath.empty()) {
        std::fprintf(stderr, "--prefs: the store file name must not be empty\n");
        return 2;
    }
    return std::nullopt;
}

} // namespace app
