// Soak: the automatic driver plays every level, round after round, in one process, and the
// resident memory is printed after each round. Build it with the sanitizers to have leaks and
// memory errors reported as well. Usage: bench_app_soak [ROUNDS] [CONTENT_DIR]
#include "app/Autopilot.h"
#include "app/DirectLevel.h"
#include "app/RegisterAll.h"
#include "host/ads/AdSandbox.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "host/vehicle/VehicleSettings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    const std::string content = argc > 2 ? argv[2] : TRUCKGAME_CONTENT_DIR;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: bench_app_soak [ROUNDS >= 1] [CONTENT_DIR]\n");
        return 2;
    }
    host::setLogLevel(host::LogLevel::Error);
    app::registerAllClasses();
    auto prefs = host::PrefsStore::openInMemory();
    host::Engine engine({content, prefs.get()});
    host::VehicleSettings::of(engine);
    host::Device::of(engine).seedRandom(1);
    host::AdSandboxConfig ads;
    ads.autoCloseSeconds = 1;
    host::AdSandbox::install(engine, ads, false);

    constexpr float delta = 1.0f / 60.0f;
    long first = 0;
    for (int round = 1; round <= rounds; ++round) {
        int completed = 0;
        for (int level = 1; level <= 15; ++level) {
            if (!app::startLevelDirectly(engine, level)) return 1;
            app::Autopilot pilot(engine, level - 1, delta);
            // A level that never ends is given up after ten minutes of game time.
            for (int frame = 0; frame < 60 * 600; ++frame) {
                pilot.beforeFrame();
                engine.frame(delta);
                const app::LevelOutcome outcome = app::levelOutcome();
                if (outcome == app::LevelOutcome::Playing) continue;
                completed += outcome == app::LevelOutcome::Completed;
                break;
            }
        }
        const long rss = residentKiB();
        if (round == 1) first = rss;
        std::printf("round %2d: %2d of 15 levels completed, resident %ld KiB (%+.1f%% against round 1)\n",
                    round, completed, rss,
                    100.0 * static_cast<double>(rss - first) / static_cast<double>(first));
        std::fflush(stdout);
    }
    return 0;
}
