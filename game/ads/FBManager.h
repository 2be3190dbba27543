#pragma once
// Adapter of the audience ad network, on the ad manager's own object. Keeps one interstitial and
// (when `isRewardedUsed`) one rewarded video loaded: whatever is not loaded is requested again
// about once a second of game time. Shows a banner at start when the ad manager asks for one
// and the release date has come.
#include "host/ads/AudienceAds.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/device/DateTime.h"

#include <memory>
#include <string>

class FBManager : public host::Component {
public:
    /// The registered adapter (the first one woken; the one started last).
    static host::Ref<FBManager> Instance;

    std::string BannerID;
    std::string InitID;     ///< interstitial placement
    std::string RewardedID; ///< rewarded-video placement
    bool isRewardedUsed = false;
    int Day = 0, Month = 0, Year = 0; ///< release date of the audience banner

    host::DateTime releaseDate;
    std::unique_ptr<host::audienceads::AdView> adView;
    host::audienceads::AdPosition myBannerPosition = host::audienceads::AdPosition::BOTTOM;
    std::unique_ptr<host::audienceads::InterstitialAd> interstitialAd;
    bool isLoaded = false, didClose = false;
    std::unique_ptr<host::audienceads::RewardedVideoAd> rewardedVideoAd;
    bool isLoadedRewarded = false, didCloseRewarded = false;
    float totalTime = 1; ///< game seconds until the next reload check

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void LoadInterstitial();
    void LoadRewardedVideo();
    /// True when shown now; false after starting a new load, so the caller can fail over.
    bool ShowInterstitial();
    bool ShowRewardedVideo();
    void ShowBanner();
    void HideBanner();

    static void bind(host::ClassBinder<FBManager>& b);

private:
    host::AdSandbox& sandbox() const;
    // A shown advert stays alive off these two slots until it closes, so that a reload started
    // meanwhile does not pull it off the screen.
    std::unique_ptr<host::audienceads::InterstitialAd> m_shownInterstitial;
    std::unique_ptr<host::audienceads::RewardedVideoAd> m_shownRewarded;
};
