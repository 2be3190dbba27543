#pragma once
// The device the game runs on: back key, network reachability, application identifier, quality
// levels, screen metrics, clock, random numbers, quitting, opening links and sharing text.
//
// One Device module per engine. The app adds it at start-up with its settings; anything asking
// through Device::of before that gets one with the defaults below (headless runs, tests). The
// clock, the random source, the reachability probe and the link opener are all injectable so
// tests can fix them.
#include "host/core/Engine.h"
#include "host/device/DateTime.h"
#include "host/device/NetworkReachability.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace host {

struct DeviceConfig {
    std::string applicationIdentifier = "com.truckgame.app"; ///< the store package name
    /// Forces the reachability the game reads (a setting or command-line flag); unset: ask the OS.
    std::optional<NetworkReachability> reachabilityOverride;
    /// Program started to open a link, looked up on PATH; it receives the URL as its only argument.
    std::string urlOpener = "xdg-open";
    std::vector<std::string> qualityLevels{"Low", "Medium", "High"};
    int qualityLevel = 0;
    std::uint32_t randomSeed = 0;               ///< 0: seeded from the OS entropy source
    int screenWidth = 1280, screenHeight = 720; ///< pixels
    int safeAreaWidth = 1280;                   ///< pixels; the window sets it to its width
    float deviceScale = 1;                      ///< physical pixels per density-independent pixel
};

class Device : public EngineModule {
public:
    using Clock = std::function<DateTime()>;
    using ReachabilityProbe = std::function<NetworkReachability()>;

    explicit Device(Engine& engine, DeviceConfig config = {});
    ~Device() override;

    /// The engine's Device, added with the default configuration if there is none yet. Not to be
    /// called from another module's frame hooks (the module list is being walked then).
    static Device& of(Engine& engine);

    // Back key. The app's input (or a test) reports the key's state before each frame.
    void setBackKeyDown(bool down) { m_backDown = down; }
    bool backKeyDown() const { return m_backDown; }
    /// Held down this frame.
    bool backKeyHeld() const { return m_backHeld; }
    /// Went down this frame (true for exactly one frame per press).
    bool backKeyPressed() const { return m_backPressed; }

    // Network
    /// The override if one is set, else what the probe reads from the OS now (every call asks).
    NetworkReachability internetReachability() const;
    void setReachabilityOverride(std::optional<NetworkReachability> r) { m_config.reachabilityOverride = r; }
    /// Replaces the OS probe (tests); an empty function restores it.
    void setReachabilityProbe(ReachabilityProbe probe);
    /// The OS's state: a non-loopback interface that is up and has an address means the local
    /// network (a desktop cannot tell carrier data apart); none means not reachable.
    static NetworkReachability probeOperatingSystem();

    // Application and quality
    const std::string& applicationIdentifier() const { return m_config.applicationIdentifier; }
    const std::vector<std::string>& qualityLevels() const { return m_config.qualityLevels; }
    int qualityLevel() const { return m_config.qualityLevel; }
    /// Clamps `index` into the list (a stored setting may hold any number). The renderer reads
    /// the level when it draws; `applyExpensiveChanges` is accepted for the game's call and
    /// changes nothing here.
    void setQualityLevel(int index, bool applyExpensiveChanges = true);

    // Screen
    int screenWidth() const { return m_config.screenWidth; }
    int screenHeight() const { return m_config.screenHeight; }
    int safeAreaWidth() const { return m_config.safeAreaWidth; }
    float deviceScale() const { return m_config.deviceScale; }
    /// Set by the window when it opens or resizes.
    void setScreen(int width, int height, int safeWidth, float scale);

    // Clock and random numbers
    /// Local date and time from the clock (the system's local time unless replaced).
    DateTime now() const;
    void setClock(Clock clock);
    /// A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is
    /// empty (max <= min).
    int randomRange(int minInclusive, int maxExclusive);
    /// A uniformly drawn float in [minInclusive, maxInclusive]; min when max <= min.
    float randomRange(float minInclusive, float maxInclusive);
    void seedRandom(std::uint32_t seed) { m_random.seed(seed); }

    // Leaving the game and the outside world
    /// Asks the engine to stop after this frame.
    void quit();
    /// Starts the opener with the URL as its single argument, never through a shell, so quotes,
    /// spaces and semicolons reach it untouched. An empty URL, one holding a NUL byte and one
    /// starting with '-' (the opener would read it as an option) are logged and ignored. True if
    /// the opener was started (not whether it managed to show the page).
    bool openURL(std::string_view url);
    void setUrlOpener(std::string program) { m_config.urlOpener = std::move(program); }
    /// Waits for the openers started so far to exit (tests, shutdown); returns how many did.
    int waitForOpeners();
    /// Shares a text as the phone's share plugin does with its one string; the desktop logs it.
    void share(std::string_view text);

    void frameBegin() override;

private:
    void reapOpeners();

    Engine& m_engine;
    DeviceConfig m_config;
    ReachabilityProbe m_probe;
    Clock m_clock;
    std::mt19937 m_random;
    bool m_backDown = false, m_backHeld = false, m_backPressed = false;
    std::vector<pid_t> m_openers; ///< started openers not yet reaped
};

} // namespace host
