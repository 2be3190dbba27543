/*
 * Checks which advert each slot request puts on screen, and how interstitials, banners and the
 * video network load behind it. A test usually loads a scene from JSON fields, runs the engine so
 * pending loads finish, then requests slots and compares the advert shown, the log and the
 * sandbox's load counts. Fills and the clock are set before the load when start-up has to see
 * them. Much depends on time: an advert that is only requested on first use cannot show until a
 * later request.
 */
#include "tests/game/ads/AdsTestScene.h"

#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <vector>

namespace {

using host::AdFormat;
using host::AdNetworkKind;

using AdManagerTest = AdsTestScene;

TEST_F(AdManagerTest, SkipFirstShowsNothingOnTheFirstRequestThenWalksTheListCyclically) {
    load(R"({"adSequences": [{"adSequence": ["FACEBOOKINTERSTITIAL", "ADMOBREWARDEDVIDEO"]}]})");
    engine.runSeconds(0.5f);
    host::LogCapture log;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(request(0));
    // The first request is swallowed without using up an entry, so four requests give nothing,
    // entry 0, entry 1 and entry 0 again.
    EXPECT_EQ(shown, (std::vector<std::string>{"nothing", "audience interstitial", "primary rewarded video",
                                               "audience interstitial"}));
    EXPECT_TRUE(log.contains("FACEBOOKINTERSTITIAL"));
    EXPECT_TRUE(log.contains("ADMOBREWARDEDVIDEO"));
}

TEST_F(AdManagerTest, ANetworkWithNothingToShowFallsOverOnceAndTheNextRequestTakesTheNextEntry) {
    load(R"({"adSequences": [{"adSequence": ["ADMOBINTERSTITIAL", "ADMOBREWARDEDVIDEO"],
                               "failOver": "FACEBOOKINTERSTITIAL", "skipFirst": false}],
             "aSAdmobInterstitialID": "inter-unit"})");
    engine.runSeconds(0.5f);
    // Entry 0 has no advert yet, so the fail-over shows, but the attempt also starts the primary
    // load. That load finishes during the time request() runs afterwards, which is why the third
    // request, back at entry 0, shows the primary interstitial.
    EXPECT_EQ(request(0), "audience interstitial") << "the interstitial is only requested on first use";
    EXPECT_EQ(request(0), "primary rewarded video");
    EXPECT_EQ(request(0), "primary interstitial");
    ASSERT_TRUE(manager->adMob->interstitial);
    EXPECT_EQ(manager->adMob->interstitial->lastRequest().extras(),
              (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
    EXPECT_EQ(manager->adMob->interstitial->unitId(), "inter-unit");
}

TEST_F(AdManagerTest, NoSecondAttemptWhenTheFailOverIsTheSameNetworkOrEmptyOrTheTurnIsEmpty) {
    struct Case {
        const char* list;
        const char* failOver;
        std::size_t notReadyLines; ///< one per attempt at the primary interstitial
    };
    // The first two cases try the primary interstitial once and stop, as the fail-over names the
    // same network or none. In the third the turn itself is empty, so nothing is tried and the
    // usable fail-over is left alone.
    for (const Case& c : {Case{"ADMOBINTERSTITIAL", "ADMOBINTERSTITIAL", 1},
                          Case{"ADMOBINTERSTITIAL", "EMPTY", 1}, Case{"EMPTY", "FACEBOOKINTERSTITIAL", 0}}) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.failOver);
        load(std::string(R"({"adSequences": [{"adSequence": [")") + c.list + R"("], "failOver": ")" +
             c.failOver + R"(", "skipFirst": false}]})");
        engine.runSeconds(0.5f);
        host::LogCapture log;
        EXPECT_EQ(request(0), "nothing");
        EXPECT_EQ(log.count("Interstitial is not ready yet."), c.notReadyLines);
    }
}

TEST_F(AdManagerTest, AnInterstitialShownAndNotClosedIsNotShownAgainAndTheFailOverIsTried) {
    // With a fill of 0 the audience network never has an advert, so trying it can be seen only as
    // one more load request.
    sandbox->setFill(AdNetworkKind::Audience, {0.1f, 0.0f});
    load(R"({"adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "failOver": "FACEBOOKINTERSTITIAL",
                               "skipFirst": false}]})");
    // The first call only starts the primary load; the second, half a second later, shows the
    // loaded advert, which then stays open.
    manager->ShowSequence(0);
    engine.runSeconds(0.5f);
    manager->ShowSequence(0);
    engine.runFrames(1);
    ASSERT_EQ(describe(sandbox->fullScreen()), "primary interstitial");
    // No frame runs between this count and the check below, so a timed reload cannot account for
    // the extra request.
    const int audienceLoads = sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Interstitial);
    host::LogCapture log;
    manager->ShowSequence(0);
    EXPECT_TRUE(log.contains("Interstitial already showed"));
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Interstitial), audienceLoads + 1)
        << "the audience fail-over found nothing loaded and asked for a new one";

    sandbox->closeFullScreen();
    engine.runSeconds(0.5f);
    EXPECT_EQ(request(0), "primary interstitial") << "closing requests a fresh interstitial that may show";
}

TEST_F(AdManagerTest, AnInterstitialRefusedWhileAnotherAdvertIsUpStaysLoadedForTheNextRequest) {
    load(R"({"adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false}]})");
    // Nothing is loaded yet, but this request starts the primary load and runs long enough for it
    // to finish. Slot 0 therefore holds a ready interstitial when slot 1 takes the screen.
    EXPECT_EQ(request(0), "nothing");
    manager->ShowSequence(1);
    ASSERT_EQ(describe(sandbox->fullScreen()), "audience interstitial");
    manager->ShowSequence(0);
    // The flag must stay false after a refused show. Were it set, the next request would treat the
    // loaded interstitial as already shown and never use it.
    EXPECT_FALSE(manager->adMob->interstitialShowed);
    sandbox->closeFullScreen();
    engine.runFrames(1);
    EXPECT_EQ(request(0), "primary interstitial");
}

TEST_F(AdManagerTest, InterstitialsAreGivenUpAfterTheTwentyFirstLoadFailureOfTheRun) {
    // No delay and no fill make each load fail quickly, and each failure leads to another request.
    // The single ShowSequence below thus accounts for all 21 loads.
    sandbox->setFill(AdNetworkKind::Primary, {0.0f, 0.0f});
    load(R"({"adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false}]})");
    manager->ShowSequence(0);
    engine.runFrames(60);
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Primary, AdFormat::Interstitial), 21);
    EXPECT_TRUE(manager->adMob->interstitialStopped);

    // Loads would now succeed at once, so an unchanged count of 21 shows that giving up lasts even
    // after the network recovers. A stopped interstitial logs the same line as one already shown.
    sandbox->setFill(AdNetworkKind::Primary, {0.0f, 1.0f});
    engine.runFrames(10);
    host::LogCapture log;
    EXPECT_EQ(request(0), "nothing");
    EXPECT_TRUE(log.contains("Interstitial already showed"));
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Primary, AdFormat::Interstitial), 21);
}

TEST_F(AdManagerTest, TheFirstBannerWaitsForTheReleaseDateAtLaunchOnly) {
    struct Case {
        const char* date;
        bool requested;
    };
    // Against a clock of 15 June 2030, the 16th is still ahead and holds the banner back, while
    // the 15th itself lets it through. 31 February is no real date: it does not block the banner
    // but logs one warning.
    for (const Case& c : {Case{R"("Day": 16, "Month": 6, "Year": 2030)", false},
                          Case{R"("Day": 15, "Month": 6, "Year": 2030)", true},
                          Case{R"("Day": 31, "Month": 2, "Year": 2031)", true}}) {
        SCOPED_TRACE(c.date);
        // The clock reads this member on each call, so it is put back before the load; the
        // previous pass left it in 2031.
        now = {2030, 6, 15, 12, 0, 0};
        host::LogCapture log;
        load(std::string(R"({"admobBanner": true, "aSAdmobBannerID": "b1", )") + c.date + "}", "{}");
        engine.runSeconds(0.5f);
        EXPECT_EQ(sandbox->banners().size(), c.requested ? 1u : 0u);
        now = {2031, 1, 1, 0, 0, 0};
        manager->HideBanner();
        manager->ShowBanner();
        engine.runSeconds(0.5f);
        EXPECT_EQ(sandbox->banners().size(), c.requested ? 1u : 0u) << "a later date does not request it";
        // Only the impossible date contains "31", in its day and its year, so this picks out the
        // third case.
        if (std::string(c.date).find("31") != std::string::npos) {
            EXPECT_EQ(log.countAtLeast(host::LogLevel::Warning), 1u);
        }
    }
}

TEST_F(AdManagerTest, TheFirstBannerHidesAndShowsAndTheAdaptiveSizeFollowsTheSafeArea) {
    // The safe area is 1200 pixels wide at scale 2, which gives the 600 in the expected banner
    // size; the full 1600 would give 800.
    device->setScreen(1600, 900, 1200, 2.0f);
    load(R"({"admobBanner": true, "admobBannerSize": "AdaptiveBanner", "admobBannerPosition": "Top"})");
    host::LogCapture log;
    engine.runSeconds(0.5f);
    EXPECT_TRUE(log.contains("HandleAdLoaded event received."));
    EXPECT_TRUE(log.contains("ad sandbox: banner primary banner '' at top (600x90)"));
    manager->HideBanner();
    EXPECT_TRUE(sandbox->banners().empty());
    manager->ShowBanner();
    // The banner is back without a frame having run, so showing it again does not wait for a new
    // load.
    EXPECT_EQ(sandbox->banners().size(), 1u);
    manager->ShowBanner02();
    manager->ShowAdmobBannerRectangle();
    engine.runSeconds(0.5f);
    EXPECT_EQ(sandbox->banners().size(), 3u);
    manager->HideBanner02();
    manager->HideAdmobBannerRectangle();
    EXPECT_EQ(sandbox->banners().size(), 1u);
}

TEST_F(AdManagerTest, SlotNumbersOutsideTheListAndSlotsWithoutNetworksShowNothing) {
    host::LogCapture log;
    load(R"({"adSequences": [{"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": ["FACEBOOKINTERSTITIAL"], "skipFirst": false},
                             {"adSequence": [], "failOver": "FACEBOOKINTERSTITIAL", "skipFirst": false}]})");
    // Slot 5, the only one with an empty list, is reported once while loading. Its fail-over does
    // not make up for the missing entries.
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.contains("Ads: AdManager adSequences/5 lists no network; requests to this slot show nothing"));
    engine.runSeconds(0.5f);
    // Showing and closing an advert, then waiting, leaves a fresh audience advert loaded. The
    // empty results below are therefore not for want of one.
    manager->ShowSequence(2);
    sandbox->closeFullScreen();
    engine.runSeconds(1.5f);
    for (int slot : {6, -1, 5}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(request(slot), "nothing");
    }
    // Slot 5 is inside the list and is requested last, so it becomes the current slot although it
    // shows nothing.
    EXPECT_EQ(manager->currentSeqNum, 5) << "out-of-range requests change nothing";
}

TEST_F(AdManagerTest, TheVideoNetworkInitialisesOnFirstUseAndReportsSkippedVideos) {
    load(R"({"adSequences": [{"adSequence": ["KESTRELADS"], "skipFirst": false},
                             {"adSequence": ["KESTRELADSREWARDEDVIDEO"], "skipFirst": false}],
             "aSKestrelAdsID": "game-id"})");
    EXPECT_FALSE(manager->ShowKestrelRewardedVideo("rewardedVideo")) << "not initialised yet";
    // This first use only initialises the network; the time request() runs afterwards lets an
    // advert load for the second request.
    EXPECT_EQ(request(0), "nothing");
    EXPECT_EQ(request(0), "video interstitial");
    manager->IsRewardedReady();
    engine.runSeconds(0.5f);
    host::LogCapture log;
    // request() closes the video after one frame, well before the sandbox's 0.5 second countdown
    // ends, so it counts as skipped.
    EXPECT_EQ(request(1), "video rewarded video");
    EXPECT_TRUE(log.contains("Ad skipped. Son, I am dissapointed in you"));
}

TEST_F(AdManagerTest, TheFirstManagerIsKeptAcrossScenesAndLaterCopiesRemoveThemselves) {
    load(R"({"adSequences": [{"adSequence": ["EMPTY"]}]})");
    content.scene("second", R"({"objects": [)" + adObject(R"({"adSequences": []})", "{}") + "]}");
    ASSERT_TRUE(engine.scenes().loadSceneNow("second"));
    // These frames give the second scene's copy time to remove itself before managers are counted.
    engine.runFrames(2);
    EXPECT_EQ(AdManager::Instance.get(), manager);
    EXPECT_EQ(engine.findComponents<AdManager>().size(), 1u);
    EXPECT_EQ(engine.findComponents<FBManager>().size(), 1u);
    // The second scene's object has an empty list, so a size of 1 proves that the surviving
    // manager still has its own fields.
    EXPECT_EQ(manager->adSequences.size(), 1u);
}

} // namespace
