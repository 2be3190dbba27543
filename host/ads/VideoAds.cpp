/*
 * Serves video adverts through one Placement for each placement id, created when the id is first
 * asked about once the network is initialized. A Placement asks for a load when constructed, after
 * a load without fill, and whenever a showing ends. show() hands the callback to the Placement,
 * which reports through finish(); if nothing could start, Failed is posted through the sandbox
 * instead.
 */
#include "host/ads/VideoAds.h"

#include "host/core/Log.h"

namespace host::videoads {

class Advertisement::Placement final : public SandboxAd {
public:
    Placement(AdSandbox& sandbox, const std::string& id, bool rewarded)
        : SandboxAd(sandbox, AdNetworkKind::Video,
                    rewarded ? AdFormat::RewardedVideo : AdFormat::Interstitial, id) {
        requestLoad();
    }
    bool ready() const { return loadedNow(); }
    bool start(std::function<void(ShowResult)> callback) {
        // On refusal the callback is not stored, so reporting the failure stays with the caller.
        if (!present()) return false;
        m_callback = std::move(callback);
        return true;
    }

private:
    void loadResult(bool filled, const std::string&) override {
        // The network keeps trying a placement that got no fill.
        if (!filled) requestLoad();
    }
    void closed(bool watched) override { finish(watched ? ShowResult::Finished : ShowResult::Skipped); }
    void activityDestroyed() override { finish(ShowResult::Failed); }
    void finish(ShowResult result) {
        requestLoad();
        // Emptying m_callback before the call means a result is delivered once, and a callback
        // that shows this placement again can store a new one without losing it.
        if (auto callback = std::exchange(m_callback, nullptr)) callback(result);
    }
    std::function<void(ShowResult)> m_callback;
};

Advertisement::Advertisement(AdSandbox& sandbox) : m_sandbox(sandbox) {}

// Defined here because destroying the map's unique_ptrs needs the complete Placement type.
Advertisement::~Advertisement() = default;

Advertisement& Advertisement::of(AdSandbox& sandbox) {
    return sandbox.service<Advertisement>();
}

bool Advertisement::isSupported() const {
    return m_sandbox.config().videoSupported;
}

void Advertisement::initialize(const std::string& gameId) {
    // A second call keeps the first game id. On an unsupported device m_initialized stays false,
    // so placement() returns null, isReady() is false and show() fails.
    if (m_initialized || !isSupported()) return;
    m_initialized = true;
    m_gameId = gameId;
    logInfo("ad sandbox: video network started for game '" + gameId + "'");
    placement(defaultPlacement);
}

Advertisement::Placement* Advertisement::placement(const std::string& placementId) {
    if (!m_initialized) return nullptr;
    const std::string id = placementId.empty() ? defaultPlacement : placementId;
    auto& slot = m_placements[id];
    // Whatever id differs from the default makes a rewarded placement.
    if (!slot) slot = std::make_unique<Placement>(m_sandbox, id, id != defaultPlacement);
    return slot.get();
}

bool Advertisement::isReady() {
    return isReady(defaultPlacement);
}

bool Advertisement::isReady(const std::string& placementId) {
    Placement* p = placement(placementId);
    return p && p->ready();
}

bool Advertisement::show() {
    return show(defaultPlacement, {});
}

bool Advertisement::show(const std::string& placementId, ShowOptions options) {
    Placement* p = placement(placementId);
    // Passes a copy of the callback, as the failure path below still needs it.
    if (p && p->start(options.resultCallback)) return true;
    if (options.resultCallback)
        m_sandbox.post([callback = std::move(options.resultCallback)] { callback(ShowResult::Failed); });
    return false;
}

} // namespace host::videoads
