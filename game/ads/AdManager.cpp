/*
 * Turns a slot number or banner request into calls on one of three advert networks. awake settles
 * the release date, keeps one live manager, builds the AdMob client and may request the first
 * banner; start then connects the shared rewarded video. From there ShowSequence picks a network
 * from the slot's list, showAdNetwork passes it to the matching Show method, and a false result
 * sends the request once to the slot's failOver. Interstitials load on first use, so an early
 * request can fall through to the failOver while its own load begins.
 */
#include "game/ads/AdManager.h"

#include "game/ads/FBManager.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"

#include <string>

using namespace host::primaryads;

host::Ref<AdManager> AdManager::Instance;

host::AdSandbox& AdManager::sandbox() const {
    return host::AdSandbox::of(engine());
}

host::videoads::Advertisement& AdManager::videoAds() const {
    return host::videoads::Advertisement::of(sandbox());
}

void AdManager::awake() {
    // date() yields nothing for a day that is not on the calendar, and the unset 0/0/0 is one of
    // these. Both cases fall back to earliest(), so nothing is held back; only a date that was
    // filled in, such as 31/2/2020, also logs a warning.
    if (auto date = host::DateTime::date(Year, Month, Day)) {
        releaseDate = *date;
    } else {
        releaseDate = host::DateTime::earliest();
        if (Day != 0 || Month != 0 || Year != 0)
            host::logWarning(object().path() + ": AdManager release date " + std::to_string(Day) + "/" +
                             std::to_string(Month) + "/" + std::to_string(Year) +
                             " (Day/Month/Year) is not a calendar day; the banner is not held back");
    }
    // Returning here keeps a copy from building a second AdMob client and requesting another
    // banner.
    if (AdManager* live = Instance.get(); live && live != this) {
        engine().destroy(&object());
        return;
    }
    if (!Instance) {
        // Modules are added here, never from inside another module's frame hook.
        host::Device::of(engine());
        // Must exist before initialize runs: initializeAdmobBanner returns without a request while
        // adMob is null.
        adMob = std::make_unique<AdMob>(sandbox());
        // Runs before the loop below puts each count through setCount, so the log shows the number
        // as it was configured.
        checkSlots();
        for (AdSequence& slot : adSequences)
            slot.setCount(slot.count);
        Instance = this;
        initialize();
        engine().dontDestroyOnLoad(*object().root());
        mFBManager = object().getComponent<FBManager>();
    }
}

// Only reports: a bad slot stays in the list, so the numbers of the slots after it do not shift.
// With three networks listed, counts 0 to 2 pass, while 3 or -1 is logged.
void AdManager::checkSlots() {
    for (std::size_t i = 0; i < adSequences.size(); ++i) {
        const AdSequence& slot = adSequences[i];
        const std::string where = object().path() + ": AdManager adSequences/" + std::to_string(i);
        if (!slot.usable())
            host::logError(where + " lists no network; requests to this slot show nothing");
        else if (slot.count < 0 || slot.count >= static_cast<int>(slot.adSequence.size()))
            host::logError(where + "/count " + std::to_string(slot.count) + " is outside its list of " +
                           std::to_string(slot.adSequence.size()) + "; taken modulo the list");
    }
}

void AdManager::start() {
    Instance = this;
    // After awake this call returns at the initialized check, so the banner is not requested
    // twice.
    initialize();
    engine().dontDestroyOnLoad(*object().root());

    host::primaryads::initialize(sandbox(), aSAdmobAppID);
    // Has to be set before the request on the next line, which does nothing while the pointer is
    // null.
    rewardBasedVideo = &RewardBasedVideoAd::instance(sandbox());
    RequestRewardBasedVideo();
    // The shared video outlives this manager: its handlers hold a checked reference.
    host::Ref<AdManager> self = this;
    rewardBasedVideo->onAdRewarded.connect([self](const Reward& reward) {
        if (self) self->HandleRewardBasedVideoRewarded(reward);
    });
    rewardBasedVideo->onAdClosed.connect([self] {
        if (self) self->HandleRewardBasedVideoClosed();
    });
}

// The body runs once per manager. Identifiers are copied before the banner request because
// initializeAdmobBanner reads admobBannerID rather than the configured field.
void AdManager::initialize() {
    host::logDebug("initialize called...");
    if (initialized) return;
    admobBannerID = aSAdmobBannerID;
    admobBannerID02 = aSAdmobBannerID02;
    admobInterstitialID = aSAdmobInterstitialID;
    kestrelAdsID = aSKestrelAdsID;
    if (admobBanner && ShowAdsForTimeCheck()) initializeAdmobBanner();
    initialized = true;
}

// The comparison is inclusive, so the release moment itself passes. Its one caller is initialize,
// which tests the date once; a run begun before the release date gets no first banner even if the
// date arrives meanwhile.
bool AdManager::ShowAdsForTimeCheck() {
    return releaseDate <= host::Device::of(engine()).now();
}

void AdManager::ShowSequence(int sequenceId) {
    if (sequenceId < 0 || sequenceId >= static_cast<int>(adSequences.size())) return;
    // Recorded before the slot is checked or skipped, so ShowDefaultFailover refers to the last
    // slot number in range, whether or not it showed anything.
    currentSeqNum = sequenceId;
    AdSequence& slot = adSequences[static_cast<std::size_t>(sequenceId)];
    if (!slot.usable()) return;
    // Read before the count advances: with count 0 this request uses entry 0 and the next one
    // starts from count 1. The debug line below therefore logs the advanced count, not the one
    // used.
    const AdNetwork network = slot.adSequence[static_cast<std::size_t>(slot.getCount())];
    // A skipped first request leaves before the count moves, so it does not use up an entry of the
    // list.
    if (slot.skipFirst && slot.takeIsFirst()) return;
    slot.setCount(slot.getCount() + 1);
    host::logDebug(std::to_string(slot.getCount()));
    host::logDebug(adNetworkText(network));
    if (showAdNetwork(network)) return;
    // Tried once and its result is dropped, so there is no chain of failovers. A failOver equal to
    // the network that just refused is not asked again.
    if (slot.failOver != network) showAdNetwork(slot.failOver);
}

bool AdManager::showAdNetwork(AdNetwork currNetwork) {
    switch (currNetwork) {
    case AdNetwork::ADMOBINTERSTITIAL:
        return ShowAdmobInterstitial();
    case AdNetwork::KESTRELADS:
        return ShowKestrelAds();
    case AdNetwork::FACEBOOKINTERSTITIAL:
        return mFBManager && mFBManager->ShowInterstitial();
    case AdNetwork::ADMOBREWARDEDVIDEO:
        return ShowAdmobRewardedVideo();
    case AdNetwork::KESTRELADSREWARDEDVIDEO:
        return ShowKestrelRewardedVideo(rewardedPlacement);
    case AdNetwork::FACEBOOKREWARDEDVIDEO:
        return mFBManager && mFBManager->ShowRewardedVideo();
    case AdNetwork::EMPTY:
        break;
    }
    // EMPTY counts as success, so a slot entry that deliberately shows nothing does not trigger
    // the failOver.
    return true;
}

void AdManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
    if (current != failOver) showAdNetwork(failOver);
}

void AdManager::ShowDefaultFailover(AdNetwork current) {
    if (currentSeqNum >= 0 && currentSeqNum < static_cast<int>(adSequences.size()))
        ShowFailover(current, adSequences[static_cast<std::size_t>(currentSeqNum)].failOver);
}

// Starts loading a network's advert without showing it. Both video network entries share one
// initialization, since placements are only named when a video is shown.
void AdManager::initAdNetwork(AdNetwork adNetwork) {
    switch (adNetwork) {
    case AdNetwork::ADMOBINTERSTITIAL:
        initializeAdmobInterstitial();
        break;
    case AdNetwork::KESTRELADS:
    case AdNetwork::KESTRELADSREWARDEDVIDEO:
        initializeKestrelAds();
        break;
    case AdNetwork::FACEBOOKINTERSTITIAL:
        if (mFBManager) mFBManager->LoadInterstitial();
        break;
    case AdNetwork::ADMOBREWARDEDVIDEO:
        RequestRewardBasedVideo();
        break;
    case AdNetwork::FACEBOOKREWARDEDVIDEO:
        if (mFBManager) mFBManager->LoadRewardedVideo();
        break;
    case AdNetwork::EMPTY:
        break;
    }
}

void AdManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(AdRequest{}, aSAdmobRewardedID);
}

void AdManager::initializeAdmobBanner() {
    // The flag limits the first banner to one request per manager; hiding and showing it later
    // reuses the same view.
    if (initAdmobBanner || !adMob) return;
    initAdmobBanner = true;
    AdSize size;
    switch (admobBannerSize) {
    case BannerSize::Banner:
        size = AdSize::Banner;
        break;
    case BannerSize::MediumRectangle:
        size = AdSize::MediumRectangle;
        break;
    case BannerSize::IABBanner:
        size = AdSize::IABBanner;
        break;
    case BannerSize::Leaderboard:
        size = AdSize::Leaderboard;
        break;
    case BannerSize::SmartBanner:
        size = AdSize::SmartBanner;
        break;
    case BannerSize::AdaptiveBanner: {
        const host::Device& device = host::Device::of(engine());
        // Falls back to the full screen width when the device reports no safe area.
        const int pixels = device.safeAreaWidth() > 0 ? device.safeAreaWidth() : device.screenWidth();
        const float scale = deviceScale(sandbox());
        // A zero or broken scale would make the width meaningless; count pixels as points then.
        const float points = scale > 0 ? static_cast<float>(pixels) / scale : static_cast<float>(pixels);
        // The cast drops the fraction: 1080 pixels at scale 2.75 are 392.7 points, requested as
        // 392.
        size = AdSize::anchoredAdaptiveBannerForCurrentOrientation(static_cast<int>(points));
        break;
    }
    default:
        return;
    }
    adMob->RequestBanner(admobBannerID, size, admobBannerPosition);
}

void AdManager::initializeAdmobBanner02() {
    if (adMob) adMob->RequestBanner02(admobBannerID02, AdSize::Banner, admobBannerPosition02);
}

void AdManager::initializeAdmobBannerRectangle() {
    if (adMob)
        adMob->RequestBannerRectangle(aSAdmobRectangleBannerID, AdSize::MediumRectangle,
                                      admobBannerRectanglePosition);
}

void AdManager::initializeAdmobInterstitial() {
    // Only the first request comes from here. AdMob itself re-requests after a close or a failed
    // load, so a second call would discard an interstitial that may already be loaded.
    if (initAdmobInterstitial || !adMob) return;
    initAdmobInterstitial = true;
    adMob->RequestInterstitial(admobInterstitialID);
}

void AdManager::initializeKestrelAds() {
    auto& video = videoAds();
    if (video.isSupported() && !video.isInitialized()) video.initialize(kestrelAdsID);
}

// The first call starts the load and tries to show straight away. If nothing is loaded yet it
// returns false, and ShowSequence moves on to the failOver.
bool AdManager::ShowAdmobInterstitial() {
    initializeAdmobInterstitial();
    return adMob && adMob->ShowInterstitial();
}

bool AdManager::ShowKestrelAds() {
    initializeKestrelAds();
    auto& video = videoAds();
    if (!video.isSupported() || !video.isReady()) return false;
    return video.show();
}

// An empty zone means the network's default placement. The result handler holds a checked
// reference because the manager may be gone by the time the video ends.
bool AdManager::ShowKestrelRewardedVideo(const std::string& zone) {
    auto& video = videoAds();
    const std::string placement = zone.empty() ? host::videoads::Advertisement::defaultPlacement : zone;
    if (!video.isReady(placement)) return false;
    host::Ref<AdManager> self = this;
    return video.show(placement, {[self](host::videoads::ShowResult result) {
                          if (self) self->AdCallbackhandler(result);
                      }});
}

// When no video is loaded this asks for one and returns false, so the slot can fail over now and a
// later request may succeed.
bool AdManager::ShowAdmobRewardedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) return rewardBasedVideo->show();
    RequestRewardBasedVideo();
    return false;
}

void AdManager::AdCallbackhandler(host::videoads::ShowResult result) {
    switch (result) {
    case host::videoads::ShowResult::Failed:
        host::logDebug("I swear this has never happened to me before");
        break;
    case host::videoads::ShowResult::Skipped:
        host::logDebug("Ad skipped. Son, I am dissapointed in you");
        break;
    case host::videoads::ShowResult::Finished:
        break;
    }
}

// A closed video is used up, so the next one is requested at once.
void AdManager::HandleRewardBasedVideoClosed() {
    RequestRewardBasedVideo();
}

void AdManager::ShowBanner() {
    if (!admobBanner || !adMob || !adMob->bannerView) return;
    initializeAdmobBanner();
    adMob->bannerView->show();
}

void AdManager::HideBanner() {
    if (adMob && adMob->bannerView) adMob->bannerView->hide();
}

// Each showing after a hide builds a new view and loads a new advert. The flag stops repeated
// calls from replacing a banner already on screen, and the request always creates the view, so it
// can be used without a check.
void AdManager::ShowBanner02() {
    if (isShowingBanner02 || !adMob) return;
    initializeAdmobBanner02();
    adMob->bannerView02->show();
    isShowingBanner02 = true;
}

void AdManager::HideBanner02() {
    if (!adMob || !adMob->bannerView02) return;
    adMob->bannerView02->hide();
    isShowingBanner02 = false;
}

// Follows the same cycle as ShowBanner02, with its own view and flag.
void AdManager::ShowAdmobBannerRectangle() {
    if (isShowingRectangle || !adMob) return;
    initializeAdmobBannerRectangle();
    adMob->bannerViewRectangle->show();
    isShowingRectangle = true;
}

void AdManager::HideAdmobBannerRectangle() {
    if (!adMob || !adMob->bannerViewRectangle) return;
    adMob->bannerViewRectangle->hide();
    isShowingRectangle = false;
}

void AdManager::ShowFBBanner() {
    if (mFBManager) mFBManager->ShowBanner();
}

void AdManager::HideFBBanner() {
    if (mFBManager) mFBManager->HideBanner();
}

// Only asks the three sources and starts no load. rewardBasedVideo is null until start, and
// mFBManager is null when the object has no such component, hence the checks.
bool AdManager::IsRewardedReady() {
    if (videoAds().isReady(rewardedPlacement)) return true;
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) return true;
    return mFBManager && mFBManager->isLoadedRewarded;
}

// Lists the configured fields and the operations that can be named from outside; run-time state
// such as initialized, currentSeqNum and the showing flags is left out.
void AdManager::bind(host::ClassBinder<AdManager>& b) {
    FIELD(b, adSequences);
    FIELD(b, Day);
    FIELD(b, Month);
    FIELD(b, Year);
    FIELD(b, admobBanner);
    FIELD(b, admobBannerSize);
    FIELD(b, admobBannerPosition);
    FIELD(b, admobBannerPosition02);
    FIELD(b, admobBannerRectanglePosition);
    FIELD(b, isFaceBookBanner);
    FIELD(b, fbBannerSize);
    FIELD(b, fbAdPosition);
    FIELD(b, aSAdmobAppID);
    FIELD(b, aSAdmobBannerID);
    FIELD(b, aSAdmobBannerID02);
    FIELD(b, aSAdmobRectangleBannerID);
    FIELD(b, aSAdmobInterstitialID);
    FIELD(b, aSAdmobRewardedID);
    FIELD(b, aSKestrelAdsID);
    METHOD(b, ShowSequence);
    METHOD(b, ShowBanner);
    METHOD(b, HideBanner);
    METHOD(b, ShowBanner02);
    METHOD(b, HideBanner02);
    METHOD(b, ShowAdmobBannerRectangle);
    METHOD(b, HideAdmobBannerRectangle);
    METHOD(b, ShowFBBanner);
    METHOD(b, HideFBBanner);
    METHOD(b, RewardedAdReward);
}
