#pragma once
// The one persistent ad manager. Screens never talk to an ad network: they request a numbered
// slot (ShowSequence) or one of the banners, and the slot's configuration picks the network.
//
// Lives on the first scene's ad object together with its audience adapter (FBManager); copies
// in later scenes destroy themselves when they wake. Slot contents, network identifiers,
// banner sizes and places and the release date are fields of that object. No rewarded video
// grants anything: a screen that offers one gets the advert only.
#include "game/ads/AdMob.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdSequence.h"
#include "game/ads/BannerSize.h"
#include "host/ads/AudienceAds.h"
#include "host/ads/PrimaryAds.h"
#include "host/ads/VideoAds.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/device/DateTime.h"

#include <memory>
#include <string>
#include <vector>

class FBManager;

class AdManager : public host::Component {
public:
    /// The live manager; reads null when no scene holds one, and callers' requests then do nothing.
    static host::Ref<AdManager> Instance;

    std::vector<AdSequence> adSequences; ///< the slots, numbered from 0
    int Day = 0, Month = 0, Year = 0;    ///< release date: the first banner is not requested before it
    bool admobBanner = false;
    BannerSize admobBannerSize = BannerSize::Banner;
    host::primaryads::AdPosition admobBannerPosition = host::primaryads::AdPosition::Bottom;
    host::primaryads::AdPosition admobBannerPosition02 = host::primaryads::AdPosition::Top;
    host::primaryads::AdPosition admobBannerRectanglePosition = host::primaryads::AdPosition::BottomLeft;
    bool isFaceBookBanner = false; ///< the audience banner is shown when its adapter starts
    host::audienceads::AdSize fbBannerSize = host::audienceads::AdSize::BANNER_HEIGHT_50;
    host::audienceads::AdPosition fbAdPosition = host::audienceads::AdPosition::BOTTOM;
    std::string aSAdmobAppID;
    std::string aSAdmobBannerID, aSAdmobBannerID02, aSAdmobRectangleBannerID;
    std::string aSAdmobInterstitialID, aSAdmobRewardedID;
    std::string aSKestrelAdsID;

    bool initialized = false;
    std::string admobBannerID, admobBannerID02, admobInterstitialID, kestrelAdsID;
    bool initAdmobBanner = false, initAdmobInterstitial = false;
    bool isShowingBanner02 = false, isShowingRectangle = false;
    int currentSeqNum = 0;
    host::DateTime releaseDate;
    host::primaryads::RewardBasedVideoAd* rewardBasedVideo = nullptr; ///< owned by the ad sandbox
    host::Ref<FBManager> mFBManager;
    std::unique_ptr<AdMob> adMob;

    /// Placement of the video network that serves rewarded videos.
    static constexpr const char* rewardedPlacement = "rewardedVideo";

    void awake() override;
    void start() override;

    void ShowSequence(int sequenceId);
    /// First primary banner; nothing happens when it was never requested.
    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowAdmobBannerRectangle();
    void HideAdmobBannerRectangle();
    void ShowFBBanner();
    void HideFBBanner();
    bool IsRewardedReady();
    /// Called by the audience adapter when a rewarded video closes; grants nothing.
    void RewardedAdReward() {}

    void initialize();
    bool ShowAdsForTimeCheck();
    /// True when the network accepted a show call, or when nothing was to be shown.
    bool showAdNetwork(AdNetwork currNetwork);
    void ShowFailover(AdNetwork current, AdNetwork failOver);
    void ShowDefaultFailover(AdNetwork current);
    void initAdNetwork(AdNetwork adNetwork);
    void RequestRewardBasedVideo();
    void initializeAdmobBanner();
    void initializeAdmobBanner02();
    void initializeAdmobBannerRectangle();
    void initializeAdmobInterstitial();
    void initializeKestrelAds();
    bool ShowAdmobInterstitial();
    bool ShowKestrelAds();
    bool ShowKestrelRewardedVideo(const std::string& zone);
    bool ShowAdmobRewardedVideo();
    void AdCallbackhandler(host::videoads::ShowResult result);
    void HandleRewardBasedVideoRewarded(const host::primaryads::Reward&) {}
    void HandleRewardBasedVideoClosed();

    static void bind(host::ClassBinder<AdManager>& b);

private:
    host::AdSandbox& sandbox() const;
    host::videoads::Advertisement& videoAds() const;
    void checkSlots();
};
