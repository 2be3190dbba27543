#pragma once
// The game's client of the primary ad network: three banner views and one interstitial. The
// interstitial is requested on first use, shown once, and requested again when it closes; load
// failures are re-requested at once, at most 20 times per run, after which interstitials are
// given up until the next launch. One client per ad manager, owned by it.
#include "host/ads/PrimaryAds.h"

#include <memory>
#include <string>

class AdMob {
public:
    explicit AdMob(host::AdSandbox& sandbox);

    std::unique_ptr<host::primaryads::BannerView> bannerView, bannerView02, bannerViewRectangle;
    std::unique_ptr<host::primaryads::InterstitialAd> interstitial;
    std::string interstitialID;
    bool interstitialShowed = false;  ///< the current interstitial was shown and not yet replaced
    bool interstitialStopped = false; ///< given up for the rest of the run
    int interstitialFailedCounter = 0;

    /// Load failures after which no further re-request is made in this run.
    static constexpr int maxInterstitialRetries = 20;

    void RequestBanner(const std::string& adID, host::primaryads::AdSize size,
                       host::primaryads::AdPosition position);
    /// Replace the second and the rectangle view (the previous one goes off screen); no notices.
    void RequestBanner02(const std::string& adID, host::primaryads::AdSize size,
                         host::primaryads::AdPosition position);
    void RequestBannerRectangle(const std::string& adID, host::primaryads::AdSize size,
                                host::primaryads::AdPosition position);
    void RequestInterstitial(const std::string& adID);
    void ReinitializeIterstitial();
    /// Every banner and interstitial request carries the background-colour extra.
    host::primaryads::AdRequest createAdRequest() const;
    /// True when the interstitial went on screen.
    bool ShowInterstitial();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const host::primaryads::LoadError& error);
    void HandleAdOpened();
    void HandleAdClosing();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const host::primaryads::LoadError& error);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

private:
    host::AdSandbox& m_sandbox;
};
