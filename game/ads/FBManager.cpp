/*
 * Loads, shows and reloads an interstitial and an optional rewarded video, and shows a banner.
 * Waking starts the first loads, and update then asks again for whatever is not loaded. The ads'
 * callbacks set the loaded flags that update and the show methods read. A shown ad moves to a
 * second slot, so its successor can load while it is on screen, and its close callback removes it
 * from there.
 */
#include "game/ads/FBManager.h"

#include "game/ads/AdManager.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"

using namespace host::audienceads;

host::Ref<FBManager> FBManager::Instance;

namespace {

/// Drops `ad` from whichever of the two slots holds it; the ad is then gone.
template <class Ad> void disposeFrom(const Ad* ad, std::unique_ptr<Ad>& current, std::unique_ptr<Ad>& shown) {
    // Compared by address because a closing ad has normally moved to `shown`, while `current` may
    // already hold its successor, which must stay.
    if (shown.get() == ad) shown.reset();
    if (current.get() == ad) current.reset();
}

} // namespace

host::AdSandbox& FBManager::sandbox() const {
    return host::AdSandbox::of(engine());
}

void FBManager::awake() {
    totalTime = 1;
    host::Device::of(engine());
    // Only an adapter that wakes while none is registered has its root kept across scene loads. A
    // later one still takes over the registration in start.
    if (!Instance) {
        Instance = this;
        engine().dontDestroyOnLoad(*object().root());
    }
    LoadInterstitial();
    if (isRewardedUsed) LoadRewardedVideo();
}

void FBManager::start() {
    Instance = this;
    totalTime = 1;
    // If the three fields form no date, the earliest date stands in, so the release check below
    // passes.
    releaseDate = host::DateTime::date(Year, Month, Day).value_or(host::DateTime::earliest());
    AdManager* manager = AdManager::Instance.get();
    if (manager && manager->isFaceBookBanner && releaseDate <= host::Device::of(engine()).now()) ShowBanner();
}

void FBManager::update() {
    totalTime -= engine().time().deltaTime;
    if (totalTime >= 0) return;
    // Set to 1, not increased by 1, so a long frame causes one check and no backlog: a 3-second
    // frame takes the timer from 1 to -2, and one check follows.
    totalTime = 1;
    // A request still in flight is left to finish: replacing it every second would never let a
    // load slower than that complete.
    if (!isLoaded && !(interstitialAd && interstitialAd->loading())) LoadInterstitial();
    if (!isLoadedRewarded && isRewardedUsed && !(rewardedVideoAd && rewardedVideoAd->loading()))
        LoadRewardedVideo();
}

void FBManager::onDestroy() {
    // The callbacks capture this manager, so its ads, shown ones included, go when the component
    // ends.
    interstitialAd.reset();
    rewardedVideoAd.reset();
    m_shownInterstitial.reset();
    m_shownRewarded.reset();
    adView.reset();
}

void FBManager::LoadInterstitial() {
    // The assignment destroys an ad still held in this slot, whether loaded or in flight. One on
    // screen sits in m_shownInterstitial and is not touched.
    interstitialAd = std::make_unique<InterstitialAd>(sandbox(), InitID);
    InterstitialAd* ad = interstitialAd.get();
    ad->registerWith(object());
    ad->onLoaded.connect([this] {
        host::logDebug("Interstitial ad loaded.");
        isLoaded = true;
        didClose = false;
    });
    ad->onFailedToLoad.connect([this](const std::string& error) {
        host::logDebug("Interstitial ad failed to load with error: " + error);
        isLoaded = false;
    });
    ad->onImpression.connect([] { host::logDebug("Interstitial ad logged impression."); });
    ad->onClicked.connect([] { host::logDebug("Interstitial ad clicked."); });
    // The raw pointer identifies the ad that closed, since interstitialAd may point to another one
    // by then.
    ad->onClosed.connect([this, ad] {
        host::logDebug("Interstitial ad did close.");
        didClose = true;
        disposeFrom(ad, interstitialAd, m_shownInterstitial);
    });
    ad->onActivityDestroyed.connect([this] {
        if (didClose) return;
        host::logDebug("Interstitial activity destroyed without being closed first.");
        host::logDebug("Game should resume.");
    });
    // Loading comes last, so the callbacks are connected before a result can arrive.
    ad->load();
}

void FBManager::LoadRewardedVideo() {
    // Checked here as well because ShowRewardedVideo and the scene binding reach this method
    // without testing the switch.
    if (!isRewardedUsed) return;
    rewardedVideoAd = std::make_unique<RewardedVideoAd>(sandbox(), RewardedID);
    RewardedVideoAd* ad = rewardedVideoAd.get();
    ad->registerWith(object());
    ad->onLoaded.connect([this] {
        host::logDebug("RewardedVideo ad loaded.");
        isLoadedRewarded = true;
        didCloseRewarded = false;
    });
    ad->onFailedToLoad.connect([this](const std::string& error) {
        host::logDebug("RewardedVideo ad failed to load with error: " + error);
        isLoadedRewarded = false;
    });
    ad->onImpression.connect([] { host::logDebug("RewardedVideo ad logged impression."); });
    ad->onClicked.connect([] { host::logDebug("RewardedVideo ad clicked."); });
    ad->onServerValidationSucceeded.connect([] { host::logDebug("Rewarded video ad validated by server"); });
    ad->onServerValidationFailed.connect(
        [] { host::logDebug("Rewarded video ad not validated, or no response from server"); });
    ad->onClosed.connect([this, ad] {
        host::logDebug("Rewarded video ad did close.");
        // The reward call belongs to the close event; without a manager, closing only updates the
        // flag and drops the ad.
        if (AdManager* manager = AdManager::Instance.get()) manager->RewardedAdReward();
        didCloseRewarded = true;
        disposeFrom(ad, rewardedVideoAd, m_shownRewarded);
    });
    ad->onActivityDestroyed.connect([this] {
        // This path only logs and makes no reward call.
        if (didCloseRewarded) return;
        host::logDebug("Rewarded video activity destroyed without being closed first.");
        host::logDebug("Game should resume. User should not get a reward.");
    });
    ad->load();
}

bool FBManager::ShowInterstitial() {
    if (isLoaded && interstitialAd) {
        if (!interstitialAd->show()) return false; // another advert is on screen; this one stays loaded
        // Cleared only after show() succeeds, so a refused ad can be offered again. The move then
        // empties interstitialAd, and the next timed check in update requests the successor.
        isLoaded = false;
        m_shownInterstitial = std::move(interstitialAd);
        return true;
    }
    LoadInterstitial();
    return false;
}

bool FBManager::ShowRewardedVideo() {
    if (isLoadedRewarded && rewardedVideoAd) {
        if (!rewardedVideoAd->show()) return false;
        isLoadedRewarded = false;
        m_shownRewarded = std::move(rewardedVideoAd);
        return true;
    }
    // Returns at once when isRewardedUsed is false, so the caller just gets false.
    LoadRewardedVideo();
    return false;
}

void FBManager::ShowBanner() {
    // Dropped before the new view is built; the assignment below alone would let both exist for a
    // moment.
    adView.reset();
    AdManager* manager = AdManager::Instance.get();
    adView = std::make_unique<AdView>(sandbox(), BannerID,
                                      manager ? manager->fbBannerSize : AdSize::BANNER_HEIGHT_50);
    AdView* view = adView.get();
    view->registerWith(object());
    // Without a manager the banner uses the 50-high size and keeps the position already stored
    // here.
    if (manager) myBannerPosition = manager->fbAdPosition;
    // The position is read when the load finishes, so a change made in the meantime still counts.
    view->onLoaded.connect([this, view] { view->show(myBannerPosition); });
    view->onFailedToLoad.connect(
        [](const std::string& error) { host::logDebug("Banner failed to load with error: " + error); });
    view->onImpression.connect([] { host::logDebug("Banner logged impression."); });
    view->onClicked.connect([] { host::logDebug("Banner clicked."); });
    view->load();
}

void FBManager::HideBanner() {
    adView.reset();
    host::logDebug("AdViewTest was destroyed!");
}

void FBManager::bind(host::ClassBinder<FBManager>& b) {
    FIELD(b, BannerID);
    FIELD(b, InitID);
    FIELD(b, RewardedID);
    FIELD(b, isRewardedUsed);
    FIELD(b, Day);
    FIELD(b, Month);
    FIELD(b, Year);
    METHOD(b, LoadInterstitial);
    METHOD(b, LoadRewardedVideo);
    METHOD(b, ShowBanner);
    METHOD(b, HideBanner);
}
