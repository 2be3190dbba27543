/*
 * Owns the primary network's banner views and its interstitial, and keeps an interstitial on hand.
 * Each request builds a new view or advert, connects its notices where it has any, and only then
 * loads. The interstitial runs in a cycle: ShowInterstitial marks it shown, and its closing notice
 * replaces it and clears the mark. Load failures re-enter the same request until the retry limit
 * sets interstitialStopped, which nothing here clears.
 */
#include "game/ads/AdMob.h"

#include "host/core/Log.h"

using host::primaryads::AdPosition;
using host::primaryads::AdSize;
using host::primaryads::BannerView;
using host::primaryads::LoadError;

AdMob::AdMob(host::AdSandbox& sandbox) : m_sandbox(sandbox) {}

host::primaryads::AdRequest AdMob::createAdRequest() const {
    return host::primaryads::AdRequest::Builder().addExtra("color_bg", "9B30FF").build();
}

void AdMob::RequestBanner(const std::string& adID, AdSize size, AdPosition position) {
    bannerView = std::make_unique<BannerView>(m_sandbox, adID, size, position);
    // Connected before loadAd so that no notice of the load is missed. The handlers capture this,
    // so the client must stay at one address while its views live.
    bannerView->onAdLoaded.connect([this] { HandleAdLoaded(); });
    bannerView->onAdFailedToLoad.connect([this](const LoadError& e) { HandleAdFailedToLoad(e); });
    bannerView->onAdOpening.connect([this] { HandleAdOpened(); });
    bannerView->onAdClosed.connect([this] {
        HandleAdClosing();
        HandleAdClosed();
    });
    bannerView->onAdLeavingApplication.connect([this] { HandleAdLeftApplication(); });
    bannerView->loadAd(createAdRequest());
}

void AdMob::RequestBanner02(const std::string& adID, AdSize size, AdPosition position) {
    bannerView02 = std::make_unique<BannerView>(m_sandbox, adID, size, position);
    bannerView02->loadAd(createAdRequest());
}

void AdMob::RequestBannerRectangle(const std::string& adID, AdSize size, AdPosition position) {
    bannerViewRectangle = std::make_unique<BannerView>(m_sandbox, adID, size, position);
    bannerViewRectangle->loadAd(createAdRequest());
}

void AdMob::RequestInterstitial(const std::string& adID) {
    // Kept so that the re-requests after a close or a failure can repeat the same identifier.
    interstitialID = adID;
    interstitial = std::make_unique<host::primaryads::InterstitialAd>(m_sandbox, adID);
    interstitial->onAdLoaded.connect([this] { HandleInterstitialLoaded(); });
    interstitial->onAdFailedToLoad.connect([this](const LoadError& e) { HandleInterstitialFailedToLoad(e); });
    interstitial->onAdOpening.connect([this] { HandleInterstitialOpened(); });
    interstitial->onAdClosed.connect([this] {
        // The order matters: HandleInterstitialClosed destroys the interstitial that raised this
        // notice, so it has to come last.
        HandleInterstitialClosing();
        HandleInterstitialClosed();
    });
    interstitial->onAdLeavingApplication.connect([this] { HandleInterstitialLeftApplication(); });
    interstitial->loadAd(createAdRequest());
    interstitialShowed = false;
}

void AdMob::ReinitializeIterstitial() {
    // Dropped first so the old interstitial is gone before its successor is constructed;
    // assignment alone would build the new one while the old still existed.
    interstitial.reset();
    RequestInterstitial(interstitialID);
    interstitialShowed = false;
}

bool AdMob::ShowInterstitial() {
    if (interstitialShowed || interstitialStopped) {
        host::logDebug("Interstitial already showed");
        return false;
    }
    // A show refused because another advert is on screen leaves this one loaded for later.
    if (interstitial && interstitial->isLoaded() && interstitial->show()) {
        // Set only after show() accepts, and it blocks further shows until RequestInterstitial
        // clears it for the replacement.
        interstitialShowed = true;
        return true;
    }
    host::logDebug("Interstitial is not ready yet.");
    return false;
}

void AdMob::HandleAdLoaded() {
    host::logDebug("HandleAdLoaded event received.");
}

void AdMob::HandleAdFailedToLoad(const LoadError& error) {
    host::logDebug("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdMob::HandleAdOpened() {
    host::logDebug("HandleAdOpened event received");
}
void AdMob::HandleAdClosing() {
    host::logDebug("HandleAdClosing event received");
}
void AdMob::HandleAdClosed() {
    host::logDebug("HandleAdClosed event received");
}
void AdMob::HandleAdLeftApplication() {
    host::logDebug("HandleAdLeftApplication event received");
}
void AdMob::HandleInterstitialLoaded() {
    host::logDebug("HandleInterstitialLoaded event received.");
}

void AdMob::HandleInterstitialFailedToLoad(const LoadError& error) {
    host::logDebug("HandleInterstitialFailedToLoad event received with message: " + error.message);
    host::logDebug(error.text());
    // The counter is compared before it is raised: failures 1 to 20 see 0 to 19 and re-request,
    // and the 21st sees 20 and stops. A successful load does not reset it, so failures add up over
    // the whole run.
    if (interstitialFailedCounter++ >= maxInterstitialRetries) {
        interstitialStopped = true;
        return;
    }
    // Runs inside the failed interstitial's own notice; the sandbox allows replacing it here.
    interstitial.reset();
    RequestInterstitial(interstitialID);
}

void AdMob::HandleInterstitialOpened() {
    host::logDebug("HandleInterstitialOpened event received");
}
void AdMob::HandleInterstitialClosing() {
    host::logDebug("HandleInterstitialClosing event received");
}

void AdMob::HandleInterstitialClosed() {
    host::logDebug("HandleInterstitialClosed event received");
    interstitial.reset();
    // Loads the next interstitial as soon as this one closes, giving it time to be ready for the
    // next ShowInterstitial.
    RequestInterstitial(interstitialID);
}

void AdMob::HandleInterstitialLeftApplication() {
    host::logDebug("HandleInterstitialLeftApplication event received");
}
