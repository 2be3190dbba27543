/*
 * Checks the presenter that draws the sandbox's adverts as scene objects under an overlay. The
 * presenter is handed to the sandbox, which from then on drives it: a load and a show on the
 * advert API lead to objects that the tests look up by name and read back. Control also runs the
 * other way, since a click on the close button ends the advert in the sandbox.
 */
#include "host/ads/UiAdPresenter.h"
#include "host/ads/PrimaryAds.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

using namespace host;

TEST(UiAdPresenter, ARewardedVideoCountsDownBeforeItsCloseButtonAppearsAndTheButtonClosesIt) {
    testing_support::TestContent content;
    auto prefs = PrefsStore::openInMemory();
    Engine engine({content.root().string(), prefs.get()});
    AdSandboxConfig config;
    // No delay and a certain fill, so a single frame is enough to load.
    config.primary = {0.0f, 1.0f};
    config.rewardedCountdown = 2.0f;
    auto& sandbox = engine.addModule(std::make_unique<AdSandbox>(engine, config));
    auto presenter = std::make_unique<UiAdPresenter>(sandbox);
    // Taken before the move below, which empties the unique_ptr; the object itself lives on in the
    // sandbox.
    UiAdPresenter& ui = *presenter;
    sandbox.setPresenter(std::move(presenter));

    auto& video = primaryads::RewardBasedVideoAd::instance(sandbox);
    bool rewarded = false;
    video.onAdRewarded.connect([&](const primaryads::Reward&) { rewarded = true; });
    video.loadAd({}, "rewarded-unit");
    engine.runFrames(1);
    video.show();
    // The overlay is there as soon as show returns, with no frame in between.
    ASSERT_NE(ui.overlay(), nullptr);
    SceneObject* screen = ui.overlay()->findChild("FullScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_NE(screen->findChild("Title")->getComponent<Text>()->text.find("rewarded-unit"),
              std::string::npos);
    EXPECT_FALSE(ui.closeButton()->isInteractable());
    // One of the two countdown seconds has passed, which leaves the 1 shown in the text.
    engine.runSeconds(1.0f);
    EXPECT_EQ(screen->findChild("Countdown")->getComponent<Text>()->text, "Reward in 1 s");
    // Brings the total to 2.1 s, a little past the 2 s countdown, so that rounding in the summed
    // frame times cannot leave the button locked.
    engine.runSeconds(1.1f);
    // No frame runs after the click, so hiding the screen, giving the reward and freeing the
    // sandbox's full-screen slot must all happen within it.
    ASSERT_TRUE(ui.closeButton()->click());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(sandbox.fullScreen(), nullptr);
}

TEST(UiAdPresenter, BannersAreStripsAtTheirAnchor) {
    testing_support::TestContent content;
    auto prefs = PrefsStore::openInMemory();
    Engine engine({content.root().string(), prefs.get()});
    AdSandboxConfig config;
    config.primary = {0.0f, 1.0f};
    auto& sandbox = engine.addModule(std::make_unique<AdSandbox>(engine, config));
    auto presenter = std::make_unique<UiAdPresenter>(sandbox);
    UiAdPresenter& ui = *presenter;
    sandbox.setPresenter(std::move(presenter));

    primaryads::BannerView top(sandbox, "b1", primaryads::AdSize::SmartBanner, primaryads::AdPosition::Top);
    primaryads::BannerView corner(sandbox, "b2", primaryads::AdSize::Banner,
                                  primaryads::AdPosition::BottomRight);
    top.loadAd({});
    corner.loadAd({});
    engine.runFrames(1);
    std::vector<Rect> rects;
    // The overlay can hold other children, so only active objects named Banner are measured. The
    // checks below rely on the top banner coming first.
    for (std::size_t i = 0; i < ui.overlay()->childCount(); ++i)
        if (SceneObject* c = ui.overlay()->child(i); c->name() == "Banner" && c->activeSelf())
            rects.push_back(c->getComponent<UiRect>()->computeRect());
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (Rect{0, 670, 1280, 50})) << "full width along the top of a 1280x720 canvas";
    // The origin is the bottom left corner with y pointing up: x is 1280 - 320 = 960 and y is 0,
    // whereas the top strip sits at 720 - 50 = 670.
    EXPECT_EQ(rects[1], (Rect{960, 0, 320, 50}));
    corner.hide();
    engine.runFrames(1);
    EXPECT_EQ(sandbox.banners().size(), 1u);
}

} // namespace
