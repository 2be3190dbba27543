/*
 * Drives the main menu, the rating prompt and the combat menu through their button handlers and
 * checks panels, saved values, opened links and log entries. Each scene is given as JSON text, and
 * its components then act on the fixture's store and device. The device's back key and network
 * state are set by the test, and the recorder returns the links that were opened. Panel and key
 * effects appear after frames have run, while the connectivity answer is read directly from the
 * call.
 */
#include "tests/game/menus/MenuTestScene.h"

#include "game/ads/AdManager.h"
#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/menus/MainManueController.h"
#include "game/menus/SocailManager.h"
#include "game/menus/SocialNetworks.h"
#include "game/menus/rateUsManager.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <vector>

namespace {

// Main and Levels both start shown, so a stored value that selects neither leaves a visible trace.
// The space, semicolon and quotes in MoreGamesURL check that a link reaches the device unchanged.
const char* kMenuObjects = R"(
    {"name": "Main", "active": true}, {"name": "Levels", "active": true}, {"name": "Exit", "active": false},
    {"name": "Settings", "active": false}, {"name": "Store", "active": false},
    {"name": "NoNetwork", "active": false},
    {"name": "Connection", "components": [{"type": "ConnectionavailabiltyModified",
                                           "fields": {"NonetworkPanel": "NoNetwork"}}]},
    {"name": "Menu", "components": [{"type": "MainManueController", "fields": {
        "NextPanel": "Levels", "CurrentPanel": "Main", "SettingPanel": "Settings", "StorePanel": "Store",
        "Exitpanel": "Exit", "MoreGamesURL": "https://example.test/more games;x='1'",
        "RateUSURL": "https://example.test/rate", "PrivacyPolicyURL": "https://example.test/privacy"}}]})";

using MainMenuTest = MenuTestScene;

// A stored 1 shows the levels and is reset to 0, and 0 shows the main panel. A value such as 5
// matches neither choice, so both panels and the stored value stay as they were.
TEST_F(MainMenuTest, TheStoredPanelChoiceIsTakenOnceWhenTheMenuOpens) {
    struct Case {
        int stored;
        bool mainShown, levelsShown;
        int storedAfter;
    };
    for (const Case& c : {Case{1, false, true, 0}, Case{0, true, false, 0}, Case{5, true, true, 5}}) {
        SCOPED_TRACE(c.stored);
        prefs->setInt("ShowLevels", c.stored);
        host::LogCapture log;
        loadScene("startMenu", kMenuObjects);
        engine.runFrames(1);
        EXPECT_EQ(find("Main").activeSelf(), c.mainShown);
        EXPECT_EQ(find("Levels").activeSelf(), c.levelsShown);
        EXPECT_EQ(prefs->getInt("ShowLevels", -1), c.storedAfter);
        EXPECT_TRUE(log.contains("ShowLevels==" + std::to_string(c.storedAfter)));
        // Stores a new choice while the menu is open; it has to wait for the next opening.
        prefs->setInt("ShowLevels", 1);
        engine.runFrames(3);
        EXPECT_EQ(find("Main").activeSelf(), c.mainShown) << "nothing re-evaluates the choice";
    }
    // Only the first of two openings in a row may show the levels, because taking the choice
    // resets it.
    prefs->setInt("ShowLevels", 1);
    loadScene("startMenu", kMenuObjects);
    loadScene("startMenu", kMenuObjects);
    EXPECT_TRUE(find("Main").activeSelf()) << "reopened after showing the levels once";
}

// Follows the key through the level panel, the main panel and both answers to the quit question.
// The key state is held by the device until the test changes it, so it is released before each
// change of panels.
TEST_F(MainMenuTest, TheBackKeyOpensTheQuitConfirmationOnlyOverTheMainPanel) {
    loadScene("startMenu", kMenuObjects);
    engine.runFrames(1);
    auto* menu = engine.findComponent<MainManueController>();
    menu->PlayButtonClick();
    EXPECT_EQ(prefs->getInt("GameMode", -1), 0);
    device->setBackKeyDown(true);
    engine.runFrames(3);
    EXPECT_FALSE(find("Exit").activeSelf()) << "the level panel ignores the back key";

    device->setBackKeyDown(false);
    find("Levels").setActive(false);
    find("Main").setActive(true);
    // One frame with the key up separates the earlier press from the next one.
    engine.runFrames(1);
    device->setBackKeyDown(true);
    // The panel is sampled over four frames of one long press, so a handler that toggled it on
    // each frame would be caught.
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        engine.runFrames(1);
        shown.push_back(find("Exit").activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true}));
    // The key is up before NoExit, so the frames that follow test the closing alone and not
    // another press.
    device->setBackKeyDown(false);
    menu->NoExit();
    engine.runFrames(2);
    EXPECT_FALSE(find("Exit").activeSelf());

    menu->QuitBtnClick();
    EXPECT_TRUE(find("Exit").activeSelf());
    // Asks for the levels on purpose, so that the 0 found afterwards must come from YesExit.
    prefs->setInt("ShowLevels", 1);
    menu->YesExit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(prefs->getInt("ShowLevels", -1), 0) << "the next launch opens on the main panel";
}

// Going offline turns a link click into a shown panel and a time scale of 0. Closing the panel
// restores 1, after which nothing forces it down again.
TEST_F(MainMenuTest, ExternalPagesOpenOnlyOnlineAndTheNoNetworkPanelHoldsTimeStill) {
    loadScene("startMenu", kMenuObjects);
    auto* menu = engine.findComponent<MainManueController>();
    device->setReachabilityOverride(host::NetworkReachability::NotReachable);
    menu->RateUsBtnClick();
    EXPECT_TRUE(find("NoNetwork").activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    // Other code may set the scale while the panel is up, so the test does the same and expects it
    // to be pulled back to 0.
    engine.setTimeScale(1);
    engine.runFrames(2);
    EXPECT_EQ(engine.time().timeScale, 0.0f) << "held at 0 while the panel is shown";
    ConnectionavailabiltyModified::share->CloseNonetworkPanel();
    EXPECT_FALSE(find("NoNetwork").activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    engine.runFrames(2);
    EXPECT_EQ(engine.time().timeScale, 1.0f);

    // Both kinds of connection count as online, which is why the same link is recorded twice.
    for (auto online : {host::NetworkReachability::ReachableViaLocalAreaNetwork,
                        host::NetworkReachability::ReachableViaCarrierDataNetwork}) {
        device->setReachabilityOverride(online);
        menu->MoreGamesBtnClick();
    }
    menu->PrivacyBtnClick();
    // The rating link is absent: a click made offline is dropped, not kept until the connection
    // returns.
    EXPECT_EQ(recorder.opened(*device), (std::vector<std::string>{"1|https://example.test/more games;x='1'",
                                                                  "1|https://example.test/more games;x='1'",
                                                                  "1|https://example.test/privacy"}));
}

// The read count matters as well as the answer. An unreachable first reading settles it after one
// read, while a reachable one has to be confirmed by a second.
TEST_F(MainMenuTest, TheConnectivityTestNeedsTwoReachableReadings) {
    loadScene("startMenu", kMenuObjects);
    using R = host::NetworkReachability;
    struct Case {
        std::vector<R> readings;
        bool online;
        int reads;
    };
    for (const Case& c :
         {Case{{R::NotReachable}, false, 1},
          Case{{R::ReachableViaLocalAreaNetwork, R::NotReachable}, false, 2},
          Case{{R::ReachableViaCarrierDataNetwork, R::ReachableViaLocalAreaNetwork}, true, 2}}) {
        std::size_t next = 0;
        // The index stops at the last reading, so extra reads repeat it instead of running past
        // the list; next still counts them.
        device->setReachabilityProbe([&] { return c.readings[std::min(next++, c.readings.size() - 1)]; });
        // The override is cleared so that the readings come from the probe.
        device->setReachabilityOverride(std::nullopt);
        EXPECT_EQ(ConnectionavailabiltyModified::share->InternetConectionAvailable(), c.online);
        EXPECT_EQ(next, static_cast<std::size_t>(c.reads));
    }
    // The probe holds references to variables of the loop above, so it must be removed before
    // anything else asks for the network state.
    device->setReachabilityProbe({});
}

// The scene has no ConnectionavailabiltyModified, and the device is online, so the absent tester
// is what keeps the link from opening.
TEST_F(MainMenuTest, WithoutAConnectionTesterOnlineButtonsDoNothing) {
    loadScene("startMenu", R"({"name": "Menu", "components": [{"type": "MainManueController",
                                                 "fields": {"MoreGamesURL": "https://example.test/more"}}]})");
    device->setReachabilityOverride(host::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine.findComponent<MainManueController>()->MoreGamesBtnClick();
    EXPECT_TRUE(recorder.opened(*device).empty());
}

// Opens a prompt with five star buttons whose yourLimit is 3, and runs one frame so that the
// prompt has started before a test uses it.
class RatingTest : public MenuTestScene {
protected:
    void SetUp() override {
        std::string stars;
        // Each star starts with the lit sprite, so dark stars after the first frame show that the
        // prompt reset them. The comma goes before every entry but the first to keep the JSON list
        // valid.
        for (int i = 0; i < 5; ++i)
            stars +=
                std::string(i ? "," : "") + R"({"name": "Star)" + std::to_string(i) +
                R"(", "components": [{"type": "Image", "fields": {"sprite": "lit"}}, {"type": "Button"}]})";
        loadScene("rating", R"({"name": "Prompt", "components": [{"type": "rateUsManager", "fields": {
                     "yellowStar": "lit", "blackStar": "dark", "yourLimit": 3,
                     "rateLink": "market://details?id=",
                     "btns": ["Prompt/Star0", "Prompt/Star1", "Prompt/Star2", "Prompt/Star3", "Prompt/Star4"]}}],
                     "children": [)" +
                                stars + "]}");
        engine.runFrames(1);
        prompt = engine.findComponent<rateUsManager>();
    }
    // Draws the row as text in index order, so stars 0 to 2 lit out of five reads "***..".
    std::string stars() {
        std::string out;
        for (int i = 0; i < 5; ++i)
            out += find("Prompt/Star" + std::to_string(i)).getComponent<host::Image>()->sprite == "lit" ? '*'
                                                                                                        : '.';
        return out;
    }
    // Points into the loaded scene and does not own the component; SetUp fills it for each test.
    rateUsManager* prompt = nullptr;
};

// Choosing index i lights stars 0 to i, and a lower choice darkens the ones above it. With the
// limit at 3, index 1 just closes the prompt, while index 3 also saves rate as 1 and opens the
// store link with the application id appended.
TEST_F(RatingTest, StarsLightUpToTheChosenIndexAndOnlyHighRatingsGoToTheStore) {
    EXPECT_EQ(stars(), ".....");
    prompt->ok();
    EXPECT_TRUE(prompt->object().activeSelf()) << "OK without a star does nothing";
    prompt->rateUs(2);
    EXPECT_EQ(stars(), "***..");
    prompt->rateUs(1);
    EXPECT_EQ(stars(), "**...");
    prompt->ok();
    EXPECT_FALSE(prompt->object().activeSelf());
    EXPECT_EQ(prefs->getInt("rate", -1), -1);
    EXPECT_TRUE(recorder.opened(*device).empty());

    // The prompt was hidden by OK, not destroyed, so the same one can be shown again for a second
    // rating.
    prompt->object().setActive(true);
    prompt->rateUs(3);
    prompt->ok();
    EXPECT_FALSE(prompt->object().activeSelf());
    EXPECT_EQ(prefs->getInt("rate", -1), 1);
    EXPECT_EQ(recorder.opened(*device), std::vector<std::string>{"1|market://details?id=com.example.trucks"});
    EXPECT_FALSE(prompt->press);
}

// Picks the highest star first, so the test shows that leaving this way saves nothing even for a
// rating that OK would have sent to the store.
TEST_F(RatingTest, RemindMeLaterOnlyHidesThePrompt) {
    prompt->rateUs(4);
    prompt->remindMeLater();
    EXPECT_FALSE(prompt->object().activeSelf());
    EXPECT_EQ(prefs->getInt("rate", -1), -1);
}

// Covers the combat menu from its first frame to quitting, in one scene because the later steps
// use the panels and advert slots set up here.
TEST_F(MainMenuTest, TheCombatMenuRefreshesCashEveryTenthFrameAndAsksForAdverts) {
    loadScene("combat", R"(
        {"name": "Loading", "active": false}, {"name": "ExitPanel", "active": true},
        {"name": "Cash", "components": [{"type": "Text", "fields": {"text": "-"}}]},
        {"name": "Ads", "components": [{"type": "AdManager", "fields": {"adSequences": [
            {"adSequence": ["EMPTY"], "skipFirst": false}, {"adSequence": ["EMPTY"]},
            {"adSequence": ["EMPTY"], "skipFirst": false}]}}]},
        {"name": "Social", "components": [{"type": "SocailManager", "fields": {
            "loading": "Loading", "totalcoins": "Cash", "exitPanal": "ExitPanel"}}]})");
    // Time is stopped and the exit panel shown beforehand, so the first frame has to undo both.
    engine.setTimeScale(0);
    prefs->setInt("PLAYER_CASH", 1500);
    engine.runFrames(1);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(find("ExitPanel").activeSelf());
    auto* social = engine.findComponent<SocailManager>();
    auto* cash = find("Cash").getComponent<host::Text>();
    // Stops on a frame count ending in 9, so that the next frame is a multiple of ten whatever the
    // count was at the start.
    while (engine.time().frameCount % 10 != 9)
        engine.runFrames(1);
    EXPECT_EQ(cash->text, "-");
    engine.runFrames(1);
    EXPECT_EQ(cash->text, "1500");

    // Capture begins after the start-up frames, so the count of 2 covers just the two calls below.
    host::LogCapture log;
    social->gotoLevel("Level3");
    EXPECT_TRUE(find("Loading").activeSelf());
    social->showRewardVideo();
    EXPECT_EQ(log.count("EMPTY"), 2u) << "slots 0 and 2 were asked";
    EXPECT_EQ(AdManager::Instance->currentSeqNum, 2);
    // gotoLevel has shown the loading panel, but no frame has run since, so the scene is still the
    // old one.
    EXPECT_EQ(engine.scenes().activeSceneName(), "combat");

    // Offline on purpose: unlike the main menu's buttons, these two handlers open their links
    // without asking for a connection first. rateUs appends the application id to the address it
    // is given, while more passes it on as it is.
    device->setReachabilityOverride(host::NetworkReachability::NotReachable);
    social->more("https://example.test/m");
    social->rateUs("https://store.test/?id=");
    prefs->setString("playerName", "someone");
    social->getUserName();
    EXPECT_EQ(prefs->getString("playerName", "x"), "");
    EXPECT_EQ(
        recorder.opened(*device),
        (std::vector<std::string>{"1|https://example.test/m", "1|https://store.test/?id=com.example.trucks"}))
        << "these links skip the connectivity test";
    social->exit();
    EXPECT_TRUE(find("ExitPanel").activeSelf());
    // yes() hides the panel as well as asking the engine to quit.
    social->yes();
    EXPECT_FALSE(find("ExitPanel").activeSelf());
    EXPECT_TRUE(engine.quitRequested());
}

// The title and the link are joined by a line break into one text, so the log is searched for both
// together. The call needs just the engine, and the test loads no scene for it.
TEST_F(MainMenuTest, ShareSendsTitleAndLinkAsOneText) {
    host::LogCapture log;
    SocialNetworks::ShareURL(engine, "Truck game", "https://example.test/game");
    EXPECT_TRUE(log.contains("share: Truck game\nhttps://example.test/game"));
}

} // namespace
