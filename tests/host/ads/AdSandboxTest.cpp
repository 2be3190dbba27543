/*
 * Drives a simulated advert service through its primary, video and audience APIs, and checks what
 * callers are told and when. The fixture adds the sandbox to an engine as a module; tests ask for
 * a load, run frames by hand until the configured delay has passed, show the advert and close it
 * through the sandbox. Handlers append to local lists, so one comparison fixes both the notices
 * and their order. Some tests build a second engine over the same content and prefs to use other
 * settings.
 */
#include "host/ads/AudienceAds.h"
#include "host/ads/PrimaryAds.h"
#include "host/ads/VideoAds.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace host;

namespace {

// A coarse step keeps the sums short: against the fixture's 0.5 s load delay, 4 frames (0.4 s) are
// too few and 6 frames (0.6 s) are enough.
constexpr float kFrame = 0.1f;

// Members are built in declaration order, so content and prefs exist before the engine that is
// handed them, and they are destroyed after it.
class AdSandboxTest : public ::testing::Test {
protected:
    AdSandboxTest() {
        AdSandboxConfig config;
        // The first number is the load delay in seconds and the second the fill rate from 0 to 1,
        // so here a request to any of the three networks is filled after half a second.
        config.primary = config.video = config.audience = AdFill{0.5f, 1.0f};
        config.rewardedCountdown = 1.0f;
        // The engine takes ownership and the fixture keeps a plain pointer. This body runs after
        // the member initialisers, so the nullptr default does not overwrite it.
        sandbox = &engine.addModule(std::make_unique<AdSandbox>(engine, config));
    }
    testing_support::TestContent content;
    std::unique_ptr<PrefsStore> prefs = PrefsStore::openInMemory();
    Engine engine{{content.root().string(), prefs.get()}};
    AdSandbox* sandbox = nullptr;
};

TEST_F(AdSandboxTest, LoadsCompleteAfterTheDelayInRealTimeEvenWhilePaused) {
    primaryads::InterstitialAd ad(*sandbox, "unit");
    std::vector<std::string> seen;
    ad.onAdLoaded.connect([&] { seen.push_back("loaded"); });
    // With game time stopped, the load can only finish if its delay is counted in real time.
    engine.setTimeScale(0);
    ad.loadAd(primaryads::AdRequest::Builder().addExtra("k", "v").build());
    engine.runFrames(4, kFrame);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ad.isLoaded());
    engine.runFrames(2, kFrame);
    EXPECT_EQ(seen, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.isLoaded());
    EXPECT_EQ(ad.lastRequest().extras().at("k"), "v");
}

TEST_F(AdSandboxTest, NoFillFailsWithAMessageAndAFillRateRepeatsForTheSameSeed) {
    sandbox->setFill(AdNetworkKind::Primary, {0.0f, 0.0f});
    primaryads::InterstitialAd ad(*sandbox, "unit");
    std::string failure;
    ad.onAdFailedToLoad.connect([&](const primaryads::LoadError& e) { failure = e.message; });
    ad.loadAd({});
    engine.runFrames(1, kFrame);
    EXPECT_EQ(failure, "No fill");
    EXPECT_FALSE(ad.isLoaded());

    // Returns 32 load outcomes as a string of ones and zeros. A new engine and sandbox are built
    // on each call, so the draws start afresh from the seed; the zero delay lets one frame settle
    // each load.
    auto draw = [&](std::uint32_t seed) {
        AdSandboxConfig config;
        config.seed = seed;
        config.primary = {0.0f, 0.5f};
        Engine other({content.root().string(), prefs.get()});
        auto& s = other.addModule(std::make_unique<AdSandbox>(other, config));
        primaryads::InterstitialAd probe(s, "unit");
        std::string results;
        for (int i = 0; i < 32; ++i) {
            probe.loadAd({});
            other.runFrames(1, kFrame);
            results += probe.isLoaded() ? '1' : '0';
        }
        return results;
    };
    const std::string first = draw(7);
    EXPECT_EQ(first, draw(7));
    // At a fill rate of one half both outcomes must turn up; otherwise two constant strings would
    // satisfy the equality above.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(AdSandboxTest, AHandlerMayDestroyAndReplaceTheAdvertItIsToldAbout) {
    sandbox->setFill(AdNetworkKind::Primary, {0.0f, 0.0f});
    std::unique_ptr<primaryads::InterstitialAd> ad;
    int failures = 0;
    // A std::function, because the failure handler has to call it again. Assigning to ad inside
    // that handler destroys the advert whose notice is still being delivered, so the handler
    // touches nothing after request() returns.
    std::function<void()> request = [&] {
        ad = std::make_unique<primaryads::InterstitialAd>(*sandbox, "unit");
        ad->onAdFailedToLoad.connect([&](const primaryads::LoadError&) {
            ++failures;
            if (failures < 3) request();
        });
        ad->loadAd({});
    };
    request();
    // With no delay three failures fit into five frames, and the spare frames show that the third
    // one asks for nothing more. The loads counted are the first request and the two made after
    // failures 1 and 2.
    engine.runFrames(5, kFrame);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Primary, AdFormat::Interstitial), 3);
}

TEST_F(AdSandboxTest, FullScreenAdvertsShowOneAtATimeAndOnlyWhenLoaded) {
    primaryads::InterstitialAd a(*sandbox, "a");
    primaryads::InterstitialAd b(*sandbox, "b");
    std::vector<std::string> seen;
    a.onAdOpening.connect([&] { seen.push_back("a opening"); });
    a.onAdClosed.connect([&] { seen.push_back("a closed"); });
    // Nothing has been loaded yet, so this show is ignored and does not take the screen.
    a.show();
    EXPECT_EQ(sandbox->fullScreen(), nullptr);
    a.loadAd({});
    b.loadAd({});
    engine.runFrames(6, kFrame);
    a.show();
    // The screen is already taken by a, so this show is dropped and b keeps its loaded advert,
    // while a's was used up by being shown.
    b.show();
    ASSERT_NE(sandbox->fullScreen(), nullptr);
    EXPECT_EQ(sandbox->fullScreen()->unitId, "a");
    EXPECT_TRUE(b.isLoaded());
    EXPECT_FALSE(a.isLoaded());
    EXPECT_TRUE(seen.empty()) << "notices never arrive inside the call that caused them";
    // This frame delivers the opening notice. The closing one needs no further frame: it is in the
    // list as soon as closeFullScreen returns.
    engine.runFrames(1, kFrame);
    EXPECT_TRUE(sandbox->closeFullScreen());
    EXPECT_EQ(seen, (std::vector<std::string>{"a opening", "a closed"}));
    EXPECT_FALSE(sandbox->closeFullScreen());
}

TEST_F(AdSandboxTest, RewardedVideosRewardOnlyWhenWatchedToTheEndOfTheCountdown) {
    auto& video = primaryads::RewardBasedVideoAd::instance(*sandbox);
    EXPECT_EQ(&video, &primaryads::RewardBasedVideoAd::instance(*sandbox));
    std::vector<std::string> seen;
    video.onAdRewarded.connect([&](const primaryads::Reward&) { seen.push_back("rewarded"); });
    video.onAdClosed.connect([&] { seen.push_back("closed"); });
    // The fixture's countdown is 1 s: watching for 0.5 s gives only a closed notice, and watching
    // for 1 s gives the reward followed by the closed notice.
    for (float watch : {0.5f, 1.0f}) {
        video.loadAd({}, "rewarded-unit");
        engine.runFrames(6, kFrame);
        ASSERT_TRUE(video.isLoaded());
        video.show();
        engine.runSeconds(watch, kFrame);
        sandbox->closeFullScreen();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"closed", "rewarded", "closed"}));
}

TEST_F(AdSandboxTest, BannersAreDrawnAtTheirAnchorOnceLoadedAndWhileNotHidden) {
    LogCapture log;
    auto banner = std::make_unique<primaryads::BannerView>(
        *sandbox, "banner", primaryads::AdSize::Leaderboard, primaryads::AdPosition::TopLeft);
    banner->loadAd({});
    // A banner is listed only once its load has completed, and the 0.5 s delay has not started to
    // run down yet.
    EXPECT_TRUE(sandbox->banners().empty());
    engine.runFrames(6, kFrame);
    ASSERT_EQ(sandbox->banners().size(), 1u);
    EXPECT_TRUE(log.contains("ad sandbox: banner primary banner 'banner' at top-left (728x90)"));
    banner->hide();
    EXPECT_TRUE(sandbox->banners().empty());
    // Hiding keeps the loaded advert, so showing it again needs no new load; destroying the view
    // below is what removes it for good.
    banner->show();
    EXPECT_EQ(sandbox->banners().size(), 1u);
    banner.reset();
    EXPECT_TRUE(sandbox->banners().empty());
}

TEST_F(AdSandboxTest, VideoPlacementsLoadOnlyAfterInitialisationAndReportHowTheyEnded) {
    auto& video = videoads::Advertisement::of(*sandbox);
    EXPECT_FALSE(video.isReady("rewardedVideo"));
    engine.runFrames(10, kFrame);
    EXPECT_FALSE(video.isReady("rewardedVideo"));

    std::vector<videoads::ShowResult> results;
    // The callback holds results by reference, so this one options value can serve all three
    // shows.
    auto record = videoads::ShowOptions{[&](videoads::ShowResult r) { results.push_back(r); }};
    // Showing before initialisation is still answered, with Failed, but on the next frame and not
    // inside the call.
    video.show("rewardedVideo", record);
    EXPECT_TRUE(results.empty());
    engine.runFrames(1, kFrame);
    EXPECT_EQ(results, std::vector<videoads::ShowResult>{videoads::ShowResult::Failed});

    video.initialize("game");
    EXPECT_FALSE(video.isReady("rewardedVideo"));
    engine.runFrames(6, kFrame);
    EXPECT_TRUE(video.isReady());
    EXPECT_TRUE(video.isReady("rewardedVideo"));

    results.clear();
    video.show("rewardedVideo", record);
    // Closed with none of the 1 s countdown elapsed, so this showing ends as Skipped. The later
    // one runs the full second and ends as Finished.
    sandbox->closeFullScreen();
    engine.runFrames(6, kFrame);
    ASSERT_TRUE(video.isReady("rewardedVideo")) << "a shown placement loads again";
    video.show("rewardedVideo", record);
    engine.runSeconds(1.0f, kFrame);
    sandbox->closeFullScreen();
    EXPECT_EQ(results, (std::vector<videoads::ShowResult>{videoads::ShowResult::Skipped,
                                                          videoads::ShowResult::Finished}));
}

// Support is part of the configuration passed to the constructor, hence the separate engine. The
// ten frames give a late initialisation a full second to appear.
TEST_F(AdSandboxTest, AnUnsupportedVideoNetworkNeverInitialises) {
    AdSandboxConfig config;
    config.videoSupported = false;
    Engine other({content.root().string(), prefs.get()});
    auto& video = videoads::Advertisement::of(other.addModule(std::make_unique<AdSandbox>(other, config)));
    EXPECT_FALSE(video.isSupported());
    video.initialize("game");
    other.runFrames(10, kFrame);
    EXPECT_FALSE(video.isInitialized());
    EXPECT_FALSE(video.isReady());
}

TEST_F(AdSandboxTest, AudienceNoticesStopWithTheirOwnerAndAfterDisposal) {
    SceneObject& owner = engine.createObject("owner");
    audienceads::RewardedVideoAd video(*sandbox, "placement");
    // Ties delivery of this advert's notices to the scene object; destroying that object further
    // down silences them.
    video.registerWith(owner);
    std::vector<std::string> seen;
    video.onLoaded.connect([&] { seen.push_back("loaded"); });
    video.onImpression.connect([&] { seen.push_back("impression"); });
    video.onServerValidationSucceeded.connect([&] { seen.push_back("validated"); });
    video.onServerValidationFailed.connect([&] { seen.push_back("not validated"); });
    video.onClosed.connect([&] { seen.push_back("closed"); });
    video.onActivityDestroyed.connect([&] { seen.push_back("activity destroyed"); });
    video.load();
    engine.runFrames(6, kFrame);
    ASSERT_TRUE(video.show());
    // The full countdown is watched, so validation succeeds and is reported ahead of the close.
    engine.runSeconds(1.0f, kFrame);
    sandbox->closeFullScreen();
    video.load();
    engine.runFrames(6, kFrame);
    video.show();
    // Lets the impression notice out before the activity goes. The second showing then ends with
    // the activity notice and has no closed notice.
    engine.runFrames(1, kFrame);
    sandbox->destroyActivity();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "impression", "validated", "closed", "loaded",
                                              "impression", "activity destroyed"}));

    seen.clear();
    video.load();
    // The load is still pending when its owner is destroyed, so its completion must reach no
    // handler.
    engine.destroy(&owner);
    engine.runFrames(6, kFrame);
    EXPECT_TRUE(seen.empty());

    audienceads::AdView banner(*sandbox, "banner", audienceads::AdSize::BANNER_HEIGHT_90);
    EXPECT_FALSE(banner.show(audienceads::AdPosition::BOTTOM));
    banner.load();
    engine.runFrames(6, kFrame);
    EXPECT_TRUE(banner.show(audienceads::AdPosition::BOTTOM));
    EXPECT_EQ(sandbox->banners().size(), 1u);
    banner.dispose();
    EXPECT_FALSE(banner.isValid());
    EXPECT_TRUE(sandbox->banners().empty());
    // A load after disposal is ignored: the count stays at the one banner request made earlier,
    // and the video loads do not add to it because they are of another format.
    banner.load();
    EXPECT_EQ(sandbox->loadRequests(AdNetworkKind::Audience, AdFormat::Banner), 1);
}

TEST_F(AdSandboxTest, TheHeadlessAutoCloseEndsAFullScreenAdvert) {
    AdSandboxConfig config;
    config.primary = {0.0f, 1.0f};
    config.autoCloseSeconds = 0.5f;
    Engine other({content.root().string(), prefs.get()});
    auto& s = other.addModule(std::make_unique<AdSandbox>(other, config));
    primaryads::InterstitialAd ad(s, "unit");
    bool closed = false;
    ad.onAdClosed.connect([&] { closed = true; });
    ad.loadAd({});
    other.runFrames(1, kFrame);
    ad.show();
    // Three frames are 0.3 s, short of the 0.5 s limit; three more make 0.6 s and the advert
    // closes without any call from the test.
    other.runFrames(3, kFrame);
    EXPECT_FALSE(closed);
    other.runFrames(3, kFrame);
    EXPECT_TRUE(closed);
}

TEST(AdSandboxSettings, CommandLineSettingsAreCheckedAndNamed) {
    AdSandboxConfig config;
    std::string error;
    EXPECT_TRUE(applyAdSandboxSetting(config, "video.fill=0.25", &error));
    EXPECT_TRUE(applyAdSandboxSetting(config, "audience.delay=2", &error));
    EXPECT_FLOAT_EQ(config.video.fill, 0.25f);
    EXPECT_FLOAT_EQ(config.audience.loadDelay, 2.0f);
    // In order: a fill above 1, an unknown network, an unknown key, a value that is not a number,
    // a setting with no key or value, and a negative delay.
    for (const char* bad :
         {"video.fill=2", "radio.fill=1", "video.speed=1", "video.fill=x", "video", "primary.delay=-1"}) {
        // Without this, text left from "video.fill=x" would satisfy the search for "video" even if
        // that case reported nothing.
        error.clear();
        EXPECT_FALSE(applyAdSandboxSetting(config, bad, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

} // namespace
