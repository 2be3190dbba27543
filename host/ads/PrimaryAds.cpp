/*
 * Implements banners, interstitials and the shared rewarded video on top of SandboxAd, plus
 * start-up state kept per sandbox. A load stores its request and goes to the sandbox, which
 * answers later through loadResult. Banners and interstitials turn that answer into notices, while
 * the rewarded video ignores it and is polled with isLoaded.
 */
#include "host/ads/PrimaryAds.h"

#include "host/core/Log.h"
#include "host/device/Device.h"

#include <algorithm>

namespace host::primaryads {

namespace {

struct NetworkState {
    explicit NetworkState(AdSandbox& s) : rewarded(s) {}
    std::string appId;
    bool initialized = false;
    RewardBasedVideoAd rewarded;
};

// Built by the sandbox on first use, so even isInitialized may create the shared rewarded video.
NetworkState& state(AdSandbox& sandbox) {
    return sandbox.service<NetworkState>();
}

} // namespace

const char* anchorName(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
        return "top";
    case AdPosition::Bottom:
        return "bottom";
    case AdPosition::TopLeft:
        return "top-left";
    case AdPosition::TopRight:
        return "top-right";
    case AdPosition::BottomLeft:
        return "bottom-left";
    case AdPosition::BottomRight:
        return "bottom-right";
    case AdPosition::Center:
        return "center";
    }
    return "bottom";
}

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};
const AdSize AdSize::IABBanner{468, 60};
const AdSize AdSize::Leaderboard{728, 90};
const AdSize AdSize::SmartBanner{0, 50};

// Takes 15% of the width in whole numbers, then clamps: 320 gives 48, raised to 50; 400 gives 60;
// 728 gives 109, cut to 90. A negative width becomes 0, which spans the screen.
AdSize AdSize::anchoredAdaptiveBannerForCurrentOrientation(int widthDp) {
    // The network's rule of thumb: about a sixth of the width, kept to a readable strip.
    const int width = std::max(widthDp, 0);
    return {width, std::clamp(width * 15 / 100, 50, 90)};
}

void initialize(AdSandbox& sandbox, const std::string& appId) {
    NetworkState& s = state(sandbox);
    // Repeating the current identifier does nothing, but a different one replaces it and logs
    // again: A, A, B logs twice.
    if (s.initialized && s.appId == appId) return;
    s.initialized = true;
    s.appId = appId;
    logInfo("ad sandbox: primary network started for application '" + appId + "'");
}

bool isInitialized(AdSandbox& sandbox) {
    return state(sandbox).initialized;
}

float deviceScale(AdSandbox& sandbox) {
    return Device::of(sandbox.engine()).deviceScale();
}

BannerView::BannerView(AdSandbox& sandbox, const std::string& adUnitId, AdSize size, AdPosition position)
    : SandboxAd(sandbox, AdNetworkKind::Primary, AdFormat::Banner, adUnitId), m_size(size),
      m_position(position) {}

void BannerView::loadAd(const AdRequest& request) {
    m_request = request;
    requestLoad();
}

void BannerView::show() {
    m_visible = true;
    refresh();
}

void BannerView::hide() {
    m_visible = false;
    refresh();
}

// Both flags must hold, so show before the first fill draws nothing; the strip appears when
// loadResult calls this again.
void BannerView::refresh() {
    if (m_visible && m_hasContent)
        showStrip({anchorName(m_position), m_size.width, m_size.height});
    else
        hideStrip();
}

void BannerView::loadResult(bool filled, const std::string& error) {
    // A failed refresh keeps the advert already drawn, as the network does.
    m_hasContent = m_hasContent || filled;
    // Runs before the notices, so handlers find the strip up to date and may destroy the banner.
    refresh();
    if (filled)
        onAdLoaded.emit();
    else
        onAdFailedToLoad.emit(LoadError{error});
}

InterstitialAd::InterstitialAd(AdSandbox& sandbox, const std::string& adUnitId)
    : SandboxAd(sandbox, AdNetworkKind::Primary, AdFormat::Interstitial, adUnitId) {}

void InterstitialAd::loadAd(const AdRequest& request) {
    m_request = request;
    requestLoad();
}

bool InterstitialAd::show() {
    return present();
}

void InterstitialAd::loadResult(bool filled, const std::string& error) {
    if (filled)
        onAdLoaded.emit();
    else
        onAdFailedToLoad.emit(LoadError{error});
}

RewardBasedVideoAd::RewardBasedVideoAd(AdSandbox& sandbox)
    : SandboxAd(sandbox, AdNetworkKind::Primary, AdFormat::RewardedVideo, "") {}

RewardBasedVideoAd& RewardBasedVideoAd::instance(AdSandbox& sandbox) {
    return state(sandbox).rewarded;
}

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
    m_request = request;
    setUnitId(adUnitId);
    requestLoad();
}

bool RewardBasedVideoAd::show() {
    return present();
}

void RewardBasedVideoAd::closed(bool watched) {
    // The reward precedes the close notice and needs a finished countdown; closing early raises
    // onAdClosed alone.
    if (watched) onAdRewarded.emit(Reward{"coins", 1});
    onAdClosed.emit();
}

} // namespace host::primaryads
