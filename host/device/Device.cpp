/*
 * Answers the game's questions about its surroundings from a stored configuration, replaceable
 * callbacks and the operating system. frameBegin() turns the last reported back-key state into the
 * held and pressed flags, so that state has to be set before the frame starts. Links are opened in
 * child processes whose ids collect in m_openers; frameBegin() and the destructor collect those
 * that have finished without blocking, while waitForOpeners() blocks until they exit. The clock
 * and the probe fall back to system versions whenever an empty function is set.
 */
#include "host/device/Device.h"

#include "host/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

extern char** environ;

namespace host {

namespace {

DateTime systemLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes January
    // 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Interfaces of mobile modems and point-to-point links: data through a carrier.
bool isCarrierInterface(std::string_view name) {
    // Compares the start of the name, so "wwan0" matches; a name shorter than the prefix does not.
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

} // namespace

Device::Device(Engine& engine, DeviceConfig config)
    : m_engine(engine), m_config(std::move(config)), m_probe(&Device::probeOperatingSystem),
      m_clock(&systemLocalTime) {
    // Zero means "no fixed seed", so it cannot itself be chosen for a repeatable run.
    m_random.seed(m_config.randomSeed != 0 ? m_config.randomSeed : std::random_device{}());
    // Sent through the setter so that a configured level outside the list is clamped too.
    setQualityLevel(m_config.qualityLevel);
}

Device::~Device() {
    reapOpeners();
}

Device& Device::of(Engine& engine) {
    if (Device* d = engine.module<Device>()) return *d;
    return engine.addModule(std::make_unique<Device>(engine));
}

void Device::frameBegin() {
    // Must run before m_backHeld is updated, as it compares with the previous frame. With the key
    // down for two frames, pressed is true and then false, while held is true in both.
    m_backPressed = m_backDown && !m_backHeld;
    m_backHeld = m_backDown;
    reapOpeners();
}

NetworkReachability Device::internetReachability() const {
    if (m_config.reachabilityOverride) return *m_config.reachabilityOverride;
    return m_probe();
}

void Device::setReachabilityProbe(ReachabilityProbe probe) {
    // Calling an empty std::function throws, so m_probe is never left empty.
    m_probe = probe ? std::move(probe) : ReachabilityProbe(&Device::probeOperatingSystem);
}

NetworkReachability Device::probeOperatingSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        logWarning(std::string("network state unreadable (getifaddrs: ") + std::strerror(errno) +
                   "); reporting not reachable");
        return NetworkReachability::NotReachable;
    }
    bool local = false, carrier = false;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        // getifaddrs gives one entry per address, and ifa_addr may be null; other families, such
        // as link-layer entries, say nothing about IP connectivity.
        if (!a->ifa_addr || (a->ifa_addr->sa_family != AF_INET && a->ifa_addr->sa_family != AF_INET6))
            continue;
        const unsigned flags = a->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        (isCarrierInterface(a->ifa_name) ? carrier : local) = true;
    }
    freeifaddrs(list);
    // The local network wins when both kinds of link are up.
    if (local) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

void Device::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int last = static_cast<int>(m_config.qualityLevels.size()) - 1;
    // An empty list makes last -1, and std::clamp is undefined when its upper bound is below its
    // lower one. With three levels, index 7 becomes 2.
    m_config.qualityLevel = last < 0 ? 0 : std::clamp(index, 0, last);
}

void Device::setScreen(int width, int height, int safeWidth, float scale) {
    m_config.screenWidth = width;
    m_config.screenHeight = height;
    m_config.safeAreaWidth = safeWidth;
    m_config.deviceScale = scale > 0 ? scale : 1.0f;
}

DateTime Device::now() const {
    return m_clock();
}

void Device::setClock(Clock clock) {
    m_clock = clock ? std::move(clock) : Clock(&systemLocalTime);
}

int Device::randomRange(int minInclusive, int maxExclusive) {
    // The distribution requires min <= max; this test also keeps maxExclusive - 1 from
    // overflowing.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_random);
}

float Device::randomRange(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns minInclusive.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(m_random);
}

void Device::quit() {
    logInfo("quit requested");
    m_engine.requestQuit();
}

bool Device::openURL(std::string_view url) {
    if (url.empty()) {
        logWarning("openURL: empty URL ignored");
        return false;
    }
    // argv strings end at the first NUL, so the opener would receive a shortened URL.
    if (url.find('\0') != std::string_view::npos) {
        logError("openURL: URL contains a NUL byte; ignored");
        return false;
    }
    // The opener would take a leading dash as one of its options; no URL starts with one.
    if (url.front() == '-') {
        logError("openURL: '" + std::string(url) + "' starts with '-' and is not a URL; ignored");
        return false;
    }
    // The URL is one argv entry of the opener, which is executed directly: no shell ever
    // parses it, whatever quotes, spaces or semicolons it holds.
    std::string program = m_config.urlOpener;
    // argv needs writable, NUL-terminated strings, and a string_view guarantees neither.
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error code itself, hence strerror(err) and not errno.
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        logError("openURL: cannot start '" + program + "': " + std::strerror(err));
        return false;
    }
    logInfo("openURL: " + argument);
    m_openers.push_back(pid);
    return true;
}

void Device::reapOpeners() {
    std::erase_if(m_openers, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid returns 0 while the child still runs, which keeps the entry.
        // ECHILD means there is no such child left to wait for, so the entry is dropped.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

int Device::waitForOpeners() {
    int reaped = 0;
    for (pid_t pid : m_openers) {
        int status = 0;
        pid_t r;
        // A signal can interrupt the blocking wait; retrying keeps the child from being forgotten
        // before it is reaped.
        do
            r = waitpid(pid, &status, 0);
        while (r < 0 && errno == EINTR);
        if (r == pid) ++reaped;
    }
    m_openers.clear();
    return reaped;
}

void Device::share(std::string_view text) {
    logInfo("share: " + std::string(text));
}

} // namespace host
