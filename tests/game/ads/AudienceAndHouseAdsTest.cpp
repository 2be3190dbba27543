/*
 * Covers the audience network's manager first, then the house adverts that show pictures of other
 * games. The manager tests follow adverts through load, show, close and reload, using the
 * sandbox's request counts to tell a new load from a reused one. The house advert tests build
 * their objects in code, inactive until the fields are set, and then step game time to check
 * picture turns, links and the delayed close button.
 */
#include "tests/game/ads/AdsTestScene.h"

#include "game/ads/GameAds.h"
#include "game/ads/adLink.h"
#include "game/menus/ConnectionavailabiltyModified.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "tests/game/menus/UrlRecorder.h"

#include <set>
#include <vector>

namespace {

using host::AdFormat;
using host::AdNetworkKind;

using FBManagerTest = AdsTestScene;

TEST_F(FBManagerTest, WhatIsNotLoadedIsRequestedAboutOnceASecondOfGameTime) {
    // With no fill nothing ever becomes loaded, so the manager has to keep asking for both
    // formats.
    sandbox->setFill(AdNetworkKind::Audience, {0.1f, 0.0f});
    load("{}", R"({"InitID": "fb-inter", "RewardedID": "fb-reward", "isRewardedUsed": true})");
    auto loads = [&] {
        return std::pair{sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Interstitial),
                         sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::RewardedVideo)};
    };
    EXPECT_EQ(loads(), std::pair(1, 1));
    engine.runSeconds(3.5f);
    // One request at load and one at about 1, 2 and 3 seconds make four of each format.
    EXPECT_EQ(loads(), std::pair(4, 4));
    // The reload timer follows scaled time, so at scale 0 another three seconds of frames add no
    // request.
    engine.setTimeScale(0);
    engine.runSeconds(3.0f);
    EXPECT_EQ(loads(), std::pair(4, 4)) << "no reloads while the game is paused";
}

TEST_F(FBManagerTest, AShowTakesTheLoadedAdvertAndTheNextOneStartsANewLoad) {
    load("{}", R"({"InitID": "fb-inter"})");
    FBManager* fb = FBManager::Instance.get();
    engine.runSeconds(0.5f);
    ASSERT_TRUE(fb->isLoaded);
    EXPECT_TRUE(fb->ShowInterstitial());
    const int before = sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Interstitial);
    // The first show used up the loaded advert, so this one fails and starts a load itself. No
    // frame runs between the two counts, which rules out the timed reload.
    EXPECT_FALSE(fb->ShowInterstitial());
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Interstitial), before + 1);
    engine.runSeconds(0.5f);
    ASSERT_EQ(describe(sandbox->fullScreen()), "audience interstitial")
        << "the new load leaves the shown one up";
    host::LogCapture log;
    sandbox->closeFullScreen();
    EXPECT_TRUE(log.contains("Interstitial ad did close."));
    EXPECT_TRUE(fb->didClose);
    // Closing the first advert must not clear this flag, because it now stands for the second one,
    // loaded while the first was still up.
    EXPECT_TRUE(fb->isLoaded) << "the second load has completed";
}

TEST_F(FBManagerTest, WithoutRewardedVideosInUseNoneIsEverRequestedOrShown) {
    load("{}", R"({"InitID": "fb-inter", "isRewardedUsed": false})");
    FBManager* fb = FBManager::Instance.get();
    // Three seconds span several turns of the reload timer, and the failed show below would be
    // another occasion to load. The count must stay 0 through both.
    engine.runSeconds(3.0f);
    EXPECT_FALSE(fb->ShowRewardedVideo());
    engine.runSeconds(2.0f);
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::RewardedVideo), 0);
    EXPECT_FALSE(manager->IsRewardedReady() && fb->isLoadedRewarded);
}

TEST_F(FBManagerTest, AClosedRewardedVideoGrantsNothingAndIsReplaced) {
    load("{}", R"({"RewardedID": "fb-reward", "isRewardedUsed": true})");
    FBManager* fb = FBManager::Instance.get();
    engine.runSeconds(0.5f);
    ASSERT_TRUE(fb->ShowRewardedVideo());
    // One second outlasts the 0.5 second countdown, so the video counts as watched to the end when
    // it is closed. It is validated, yet the stored cash stays at 0.
    engine.runSeconds(1.0f);
    host::LogCapture log;
    sandbox->closeFullScreen();
    EXPECT_TRUE(log.contains("Rewarded video ad validated by server"));
    EXPECT_TRUE(log.contains("Rewarded video ad did close."));
    EXPECT_EQ(prefs->getInt("PLAYER_CASH", 0), 0);
    // The wait covers up to a second until the next reload turn plus the 0.1 second load.
    engine.runSeconds(1.5f);
    EXPECT_TRUE(fb->isLoadedRewarded);
}

TEST_F(FBManagerTest, TheStartBannerWaitsForItsReleaseDateButARequestShowsOneAnyway) {
    // The clock stands at 15 June 2030, so day 16 holds back the start banner and day 15 shows it.
    // The explicit request ignores the date and leaves one banner either way: a first one for day
    // 16, a replacement for day 15.
    for (int day : {16, 15}) {
        SCOPED_TRACE(day);
        load(R"({"isFaceBookBanner": true, "fbAdPosition": "TOP", "fbBannerSize": "BANNER_HEIGHT_90"})",
             R"({"BannerID": "fb-banner", "Day": )" + std::to_string(day) + R"(, "Month": 6, "Year": 2030})");
        engine.runSeconds(0.5f);
        EXPECT_EQ(sandbox->banners().size(), day == 15 ? 1u : 0u);
        manager->ShowFBBanner();
        engine.runSeconds(0.5f);
        ASSERT_EQ(sandbox->banners().size(), 1u) << "a new banner replaces the old one";
        EXPECT_EQ(sandbox->banners()[0].unitId, "fb-banner");
        host::LogCapture log;
        manager->HideFBBanner();
        EXPECT_TRUE(sandbox->banners().empty());
        EXPECT_TRUE(log.contains("AdViewTest was destroyed!"));
    }
}

class HouseAdsTest : public AdsTestScene {
protected:
    // Builds a house advert with three pictures and three links matched by index, starting on the
    // first picture.
    GameAds& makeGameAds(bool random) {
        host::SceneObject& o = engine.createObject("HouseAd");
        // The object stays inactive while it is filled in, so that the component starts with its
        // pictures, links and mode already set.
        o.setActive(false);
        auto* image = o.addComponent<host::Image>();
        image->sprite = "p0";
        auto* ads = o.addComponent<GameAds>();
        ads->AllAdsTextures = {"p0", "p1", "p2"};
        ads->AllGamesURL = {"https://store/one", "https://store/two", "https://store/three"};
        ads->RandomMode = random;
        o.setActive(true);
        engine.runFrames(1);
        return *ads;
    }
    std::string shown(GameAds& ads) { return ads.object().getComponent<host::Image>()->sprite; }
};

TEST_F(HouseAdsTest, TurnModeMovesOnEveryFiveSecondsAndWraps) {
    GameAds& ads = makeGameAds(false);
    std::vector<std::string> seen{shown(ads)};
    for (int i = 0; i < 4; ++i) {
        // Each pass is 100 frames of 0.05 seconds, just enough for one turn; the fourth picture
        // seen is p0 again.
        engine.runSeconds(5.0f, 0.05f);
        seen.push_back(shown(ads));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"p0", "p1", "p2", "p0", "p1"}));
}

TEST_F(HouseAdsTest, RandomModeNeverDrawsTheLastPicture) {
    // A fixed seed makes the draws repeatable.
    device->seedRandom(11);
    GameAds& ads = makeGameAds(true);
    std::set<std::string> seen{shown(ads)};
    for (int i = 0; i < 60; ++i) {
        ads.ShowRandomAds();
        seen.insert(shown(ads));
    }
    // If p2 had an even one in three chance, 60 draws would miss it with odds far below one in a
    // billion, so its absence shows that it is outside the drawn range.
    EXPECT_EQ(seen, (std::set<std::string>{"p0", "p1"}));
}

TEST_F(HouseAdsTest, TheDownloadButtonOpensTheShownGamesLinkOnlyWhenOnline) {
    UrlRecorder recorder(content.root());
    recorder.install(*device);
    host::SceneObject& panel = engine.createObject("NoNetwork");
    panel.setActive(false);
    auto* connection = engine.createObject("Connection").addComponent<ConnectionavailabiltyModified>();
    connection->NonetworkPanel = &panel;
    GameAds& ads = makeGameAds(false);
    // One turn moves the advert to the second picture, so the link expected below is the second,
    // not the one it started with.
    engine.runSeconds(5.0f, 0.05f);

    device->setReachabilityOverride(host::NetworkReachability::NotReachable);
    ads.DownloadBtnClick();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    connection->CloseNonetworkPanel();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);

    device->setReachabilityOverride(host::NetworkReachability::ReachableViaCarrierDataNetwork);
    ads.DownloadBtnClick();
    // The recorder holds exactly one link, which also proves that the offline click opened
    // nothing.
    EXPECT_EQ(recorder.opened(*device), std::vector<std::string>{"1|https://store/two"});
}

TEST_F(HouseAdsTest, TheHouseAdPanelShowsItsCloseButtonThreeSecondsAfterOpening) {
    host::SceneObject& panel = engine.createObject("Panel");
    panel.setActive(false);
    host::SceneObject& close = engine.createObject("Close", &panel);
    close.setActive(false);
    panel.addComponent<adLink>()->closeButton = &close;
    panel.setActive(true);
    // 2.9 and then 3.1 seconds in total bracket the three second delay without resting on the
    // exact frame.
    engine.runSeconds(2.9f, 0.05f);
    EXPECT_FALSE(close.activeSelf());
    engine.runSeconds(0.2f, 0.05f);
    EXPECT_TRUE(close.activeSelf());
    panel.setActive(false);
    EXPECT_FALSE(close.activeSelf());
    panel.setActive(true);
    // Added to the 3.1 seconds of the first opening this would be past the delay, so a timer that
    // carried on would already show the button.
    engine.runSeconds(1.0f, 0.05f);
    EXPECT_FALSE(close.activeSelf()) << "the delay starts again on every opening";
}

} // namespace
