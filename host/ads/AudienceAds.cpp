/*
 * Turns the sandbox's callbacks into notices for interstitials, rewarded videos and banner views,
 * dropping them once a registered owner is gone. Loads and shows go down through the SandboxAd
 * base; results come back through the virtual overrides, which check ownerGone before emitting. A
 * banner's impression is the exception: show raises it directly, with no sandbox callback.
 */
#include "host/ads/AudienceAds.h"

#include "host/core/SceneObject.h"

namespace host::audienceads {

AudienceAd::AudienceAd(AdSandbox& sandbox, AdFormat format, const std::string& placementId)
    : SandboxAd(sandbox, AdNetworkKind::Audience, format, placementId) {}

void AudienceAd::registerWith(SceneObject& owner) {
    m_owner = &owner;
    m_registered = true;
}

// An advert that was never registered has no owner to lose, so its notices pass; m_registered
// tells that case from an owner that has gone. One merely marked for destruction already counts as
// gone.
bool AudienceAd::ownerGone() const {
    return m_registered && (!m_owner || m_owner->destroyRequested());
}

void AudienceAd::loadResult(bool filled, const std::string& error) {
    if (ownerGone()) return;
    if (filled)
        onLoaded.emit();
    else
        onFailedToLoad.emit(error);
}

void AudienceAd::clicked() {
    if (!ownerGone()) onClicked.emit();
}

void FullScreenAd::opened() {
    if (!ownerGone()) onImpression.emit();
}

void FullScreenAd::closed(bool) {
    if (!ownerGone()) onClosed.emit();
}

void FullScreenAd::activityDestroyed() {
    if (!ownerGone()) onActivityDestroyed.emit();
}

InterstitialAd::InterstitialAd(AdSandbox& sandbox, const std::string& placementId)
    : FullScreenAd(sandbox, AdFormat::Interstitial, placementId) {}

RewardedVideoAd::RewardedVideoAd(AdSandbox& sandbox, const std::string& placementId)
    : FullScreenAd(sandbox, AdFormat::RewardedVideo, placementId) {}

// Replaces the base version, so it repeats the owner check and emits onClosed itself, after the
// validation result.
void RewardedVideoAd::closed(bool watched) {
    if (ownerGone()) return;
    // The sandbox's server confirms exactly the videos that ran to the end.
    if (watched)
        onServerValidationSucceeded.emit();
    else
        onServerValidationFailed.emit();
    onClosed.emit();
}

AdView::AdView(AdSandbox& sandbox, const std::string& placementId, AdSize size)
    : AudienceAd(sandbox, AdFormat::Banner, placementId), m_size(size) {}

bool AdView::show(AdPosition position) {
    if (!loadedNow()) return false;
    // BANNER_HEIGHT_90 becomes a full-width strip 90 high; RECTANGLE_HEIGHT_250 becomes 300 by
    // 250.
    const int height = m_size == AdSize::BANNER_HEIGHT_90       ? 90
                       : m_size == AdSize::RECTANGLE_HEIGHT_250 ? 250
                                                                : 50;
    const char* anchor = position == AdPosition::TOP      ? "top"
                         : position == AdPosition::BOTTOM ? "bottom"
                                                          : "custom";
    showStrip({anchor, m_size == AdSize::RECTANGLE_HEIGHT_250 ? 300 : 0, height});
    if (!ownerGone()) onImpression.emit();
    return true;
}

} // namespace host::audienceads
