#include "host/device/Device.h"

namespace host {

Device::Device(Engine& engine, DeviceConfig config) : m_engine(engine), m_config(std::move(config)) {}
Device::~Device() = default;
Device& Device::of(Engine& engine) {
    if (Device* d = engine.module<Device>()) return *d;
    return engine.addModule(std::make_unique<Device>(engine));
}
NetworkReachability Device::internetReachability() const {
    return NetworkReachability::NotReachable;
}
void Device::setReachabilityProbe(ReachabilityProbe probe) {
    m_probe = std::move(probe);
}
NetworkReachability Device::probeOperatingSystem() {
    return NetworkReachability::NotReachable;
}
void Device::setQualityLevel(int, bool) {}
void Device::setScreen(int, int, int, float) {}
DateTime Device::now() const {
    return {};
}
void Device::setClock(Clock clock) {
    m_clock = std::move(clock);
}
int Device::randomRange(int minInclusive, int) {
    return minInclusive;
}
float Device::randomRange(float minInclusive, float) {
    return minInclusive;
}
void Device::quit() {
    m_engine.requestQuit();
}
bool Device::openURL(std::string_view) {
    return false;
}
int Device::waitForOpeners() {
    return 0;
}
void Device::share(std::string_view) {}
void Device::frameBegin() {}
void Device::reapOpeners() {}

} // namespace host
