// The shipped content as a whole: the build order the code relies on, the per-level data, every
// scene of the build list loading strictly and running without a warning, and the wiring the
// screens depend on (pictures that exist, buttons that do something, loaders that reach a scene).
#include "tests/content/ShippedContent.h"

#include "game/ads/GameAds.h"
#include "game/garage/UP_GRADE.h"
#include "game/garage/vehicleLockManager.h"
#include "game/levels/LevelLockManager.h"
#include "game/menus/rateUsManager.h"
#include "game/progress/LoadingManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneOrder.h"
#include "game/progress/gameEmpire.h"
#include "game/progress/laodingScene.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/FieldCodec.h"
#include "host/core/LoadContext.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Selectable.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

using content_test::ShippedContent;

/// The screens a player walks through before a level; each is checked for its wiring.
const std::vector<std::string> menuScenes{"splash", "startMenu", "garage", "levelSelect"};

// Gathers the components of one type under all root objects of the engine. The pointers belong to
// the scene, so they must not be kept past the next load.
template <class T> std::vector<T*> everywhere(const host::Engine& engine) {
    std::vector<T*> out;
    for (host::SceneObject* root : engine.roots()) {
        auto found = root->getComponentsInChildren<T>(true);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// Takes the name as the content writes it, without folder or ending: "star_on" is looked up as
// textures/star_on.png.
bool pictureExists(const std::string& name) {
    return std::filesystem::is_regular_file(content_test::contentRoot() + "/textures/" + name + ".png");
}

TEST(BuildList, HoldsTheScenesInTheOrderTheCodeReliesOn) {
    const std::vector<std::string> list = content_test::buildList();
    // `firstPlayScene` is used as an index below, so the list has to be longer than that number
    // before it is read.
    ASSERT_GT(list.size(), static_cast<std::size_t>(SceneOrder::firstPlayScene));
    EXPECT_EQ(list[SceneOrder::splash], "splash");
    EXPECT_EQ(list[SceneOrder::mainMenu], SceneOrder::mainMenuName);
    EXPECT_EQ(list[SceneOrder::garage], "garage");
    EXPECT_EQ(list[SceneOrder::levelSelect], "levelSelect");
    EXPECT_EQ(list[SceneOrder::firstPlayScene], "level");
    // A set drops repeats, so its size equals the list's only when no name occurs twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
        << "a scene is listed twice";
}

TEST_F(ShippedContent, GameEmpireHoldsATimeAndAnObjectiveForEachOfTheFifteenLevels) {
    // Collects what goes wrong while the data is read; its summary is printed if the load fails.
    host::LoadContext ctx(&engine.assets(), "data/gameEmpire.json");
    const auto data = engine.assets().load<gameEmpire>("gameEmpire", ctx, "");
    ASSERT_TRUE(data) << ctx.summary();
    // Both sizes are settled before the loop, which reads indexes 0 to 14 without further checks.
    ASSERT_EQ(data->levelTimes.size(), 15u);
    ASSERT_EQ(data->levelObjectives.size(), 15u);
    for (std::size_t level = 0; level < 15; ++level) {
        EXPECT_GE(data->levelTimes[level], 30) << "level index " << level << " has hardly any time";
        EXPECT_FALSE(data->levelObjectives[level].empty()) << "level index " << level;
    }
}

// Runs over the build list itself, so a scene added there is covered without a change here.
class EveryScene : public ShippedContent, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, LoadsStrictlyAndRunsItsFirstSecondWithoutAWarning) {
    // Must exist before the load, because the count below is meant to include warnings given while
    // loading.
    host::LogCapture capture;
    ASSERT_TRUE(engine.scenes().loadSceneNow(GetParam())) << content_test::warningsAndErrors(capture);
    engine.runSeconds(1.0f);
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

// The scene name becomes the end of the test name, so a failure names its scene. Test names allow
// no spaces or punctuation, which limits what a scene may be called.
INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::ValuesIn(content_test::buildList()),
                         [](const auto& test) { return test.param; });

class MenuScene : public ShippedContent, public ::testing::WithParamInterface<std::string> {
protected:
    // Loads the scene before the test body. If this ASSERT fails, the framework skips the body, so
    // the checks do not pass on an empty engine.
    void SetUp() override { ASSERT_TRUE(engine.scenes().loadSceneNow(GetParam())); }
};

TEST_P(MenuScene, EveryPictureItNamesIsInTheContent) {
    // Holds entries of the form "object path: picture", so one loop can test pictures from four
    // kinds of component and still say where a bad name came from.
    std::vector<std::string> named;
    for (const host::Image* image : everywhere<host::Image>(engine))
        if (!image->sprite.empty()) named.push_back(image->object().path() + ": " + image->sprite);
    for (const rateUsManager* prompt : everywhere<rateUsManager>(engine))
        for (const std::string& star : {prompt->yellowStar, prompt->blackStar})
            named.push_back(prompt->object().path() + ": " + star);
    for (const GameAds* ads : everywhere<GameAds>(engine))
        for (const std::string& picture : ads->AllAdsTextures)
            named.push_back(ads->object().path() + ": " + picture);
    // A renderer may have no material, and a material no texture; both are passed over, with the
    // null check coming first.
    for (const host::MeshRenderer* renderer : everywhere<host::MeshRenderer>(engine))
        if (const host::Material* m = renderer->sharedMaterial(); m && !m->mainTexture.empty())
            named.push_back(renderer->object().path() + ": " + m->mainTexture);
    // Cuts the picture name back out after the last ": ". From "Canvas/Star: star_on" the text two
    // places past that mark is "star_on".
    for (const std::string& entry : named)
        EXPECT_TRUE(pictureExists(entry.substr(entry.rfind(": ") + 2))) << entry;
}

// Covers two ways of naming a destination: one kind of loader holds a scene name, which must be in
// the build list, and the other holds an index, which must fall inside it.
TEST_P(MenuScene, EveryButtonDoesSomethingAndEveryLoaderReachesAScene) {
    for (const host::Button* b : everywhere<host::Button>(engine))
        EXPECT_FALSE(b->onClick.bindings().empty()) << b->object().path() << " is bound to nothing";
    const std::vector<std::string> list = content_test::buildList();
    for (const LoadingManager* loader : everywhere<LoadingManager>(engine))
        EXPECT_NE(std::find(list.begin(), list.end(), loader->LevelName), list.end())
            << loader->object().path() << " loads '" << loader->LevelName << "'";
    for (const laodingScene* loader : everywhere<laodingScene>(engine)) {
        EXPECT_GE(loader->LoadingSceneIndex, 0) << loader->object().path();
        // The last valid index is one below the size: a list of five scenes allows 0 to 4.
        EXPECT_LT(loader->LoadingSceneIndex, static_cast<int>(list.size())) << loader->object().path();
    }
}

TEST_P(MenuScene, EveryControlLiesInsideTheReferenceCanvas) {
    // Paged views lay their pages side by side only once input runs; here every page sits in the view.
    for (const host::Selectable* control : everywhere<host::Selectable>(engine)) {
        // Covers sliders, dropdowns and whatever else derives from the selectable type, not
        // buttons alone.
        const host::UiRect* rect = control->object().getComponent<host::UiRect>();
        ASSERT_NE(rect, nullptr) << control->object().path() << " has no place on the canvas";
        const host::Rect r = rect->computeRect();
        // Besides fitting in 1280 by 720, a control must have some area; one of zero width would
        // lie inside the canvas and still be impossible to press.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 720 && r.width > 0 &&
                    r.height > 0)
            << control->object().path() << " at " << r.x << "," << r.y << " size " << r.width << "x"
            << r.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScene, ::testing::ValuesIn(menuScenes),
                         [](const auto& test) { return test.param; });
// The level scene's menus, HUD and touch controls are wired and placed by the same rules.
INSTANTIATE_TEST_SUITE_P(Level, MenuScene, ::testing::Values(std::string("level")),
                         [](const auto& test) { return test.param; });

/// What a display truck looks like: its parts' shapes, materials and sizes.
std::string lookOf(const host::SceneObject& truck) {
    // Builds a text to compare trucks by. Scales are cut to tenths, so 1.25 and 1.29 both give 12
    // and count as the same, while 1.31 gives 13. Positions are left out: moving a part does not
    // make a truck look different.
    std::ostringstream out;
    for (const host::MeshRenderer* part : truck.getComponentsInChildren<host::MeshRenderer>(true)) {
        const glm::vec3 s = part->transform().lossyScale();
        out << part->mesh << ':' << (part->sharedMaterial() ? part->sharedMaterial()->name() : "") << ':'
            << static_cast<int>(s.x * 10) << ',' << static_cast<int>(s.y * 10) << ','
            << static_cast<int>(s.z * 10) << ';';
    }
    return out.str();
}

TEST_F(ShippedContent, TheGarageSellsEightDifferentTrucksAtRisingPricesFromAFreeFirstOne) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    const vehicleLockManager* garage = engine.findComponent<vehicleLockManager>();
    ASSERT_NE(garage, nullptr);
    // Stops here on a wrong count, since the lines below read the first entry and the loop
    // compares neighbours.
    ASSERT_EQ(garage->cars.size(), 8u);
    EXPECT_EQ(garage->cars[0].price, 0);
    // Sets merge equal entries, so a final size of 8 proves that no two names, or no two looks,
    // are the same.
    std::set<std::string> names, looks;
    for (std::size_t i = 0; i < garage->cars.size(); ++i) {
        const Vehicle& car = garage->cars[i];
        // The first truck has no predecessor to compare with. From the second on, the price must
        // be strictly higher, so equal prices fail too.
        if (i > 0) {
            EXPECT_GT(car.price, garage->cars[i - 1].price) << car.Name;
        }
        names.insert(car.Name);
        // `lookOf` takes a reference, so the display object must be there before it is called.
        ASSERT_NE(car.CarObject.get(), nullptr) << car.Name;
        looks.insert(lookOf(*car.CarObject));
    }
    EXPECT_EQ(names.size(), 8u) << "truck names are ownership keys and must differ";
    EXPECT_EQ(looks.size(), 8u) << "two display trucks look alike";
}

TEST_F(ShippedContent, TheUpgradePanelPricesFiveLevelsOfEveryStatForTrucksZeroToThree) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    const UP_GRADE* panel = engine.findComponent<UP_GRADE>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->myUpGrades.size(), 4u);
    for (int truck = 0; truck < 4; ++truck) {
        // The saved keys are the stat name followed by the truck's index, as in "handling1" for
        // the second truck. A wrong digit would make two trucks share one upgrade.
        const auto& keys = panel->myUpGrades[static_cast<std::size_t>(truck)];
        const std::string d = std::to_string(truck);
        EXPECT_EQ(keys.handling, "handling" + d);
        EXPECT_EQ(keys.accerlaration, "accerlaration" + d);
        EXPECT_EQ(keys.power, "power" + d);
        EXPECT_EQ(keys.nitro, "nitro" + d);
    }
    // The four tables are separate lists that share the truck index, so each must have four
    // entries before the loop reads them side by side.
    ASSERT_EQ(panel->mhandlingValues.size(), 4u);
    ASSERT_EQ(panel->mAccerlarationValues.size(), 4u);
    ASSERT_EQ(panel->mPowerValues.size(), 4u);
    ASSERT_EQ(panel->mNitroValues.size(), 4u);
    for (std::size_t t = 0; t < 4; ++t) {
        // The price lists sit in differently named members, so they are paired with a label here
        // and put through the same checks.
        for (const auto& [stat, prices] :
             {std::pair{"handling", panel->mhandlingValues[t].handlingPurchasingValues},
              std::pair{"accerlaration", panel->mAccerlarationValues[t].accerlarationPurchasingvalues},
              std::pair{"power", panel->mPowerValues[t].powerPurchasingValues},
              std::pair{"nitro", panel->mNitroValues[t].nitroPurchasingVaues}}) {
            // n prices allow n - 1 purchases; five purchases from 0.4 reach 0.9 (nitro of truck 3: 1.0).
            EXPECT_GE(prices.size(), 6u) << stat << " of truck " << t;
            // Equal neighbours are allowed. With the list in order and the first price above 0,
            // the remaining prices are above 0 as well.
            EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end())) << stat << " of truck " << t;
            EXPECT_GT(prices.front(), 0) << stat << " of truck " << t;
        }
    }
    // The stats run up to 1.0, so a slider with another range would show them at the wrong length.
    for (const host::Slider* s : everywhere<host::Slider>(engine)) {
        EXPECT_EQ(s->minValue(), 0.0f) << s->object().path();
        EXPECT_EQ(s->maxValue(), 1.0f) << s->object().path();
    }
}

TEST_F(ShippedContent, EachLevelCardStartsItsOwnLevelOnceOpen) {
    // Opens the levels through their saved flags before the scene loads, so the level select finds
    // them already unlocked.
    for (const auto& flag : PrefKeys::levelUnlockFlags)
        PrefKeys::set(*prefs, flag, 1);
    ASSERT_TRUE(engine.scenes().loadSceneNow("levelSelect"));
    engine.runFrames(1);
    const LevelLockManager* select = engine.findComponent<LevelLockManager>();
    ASSERT_NE(select, nullptr);
    // Fourteen buttons for fifteen levels: the list starts at level 2, because the first one has
    // no entry in it.
    ASSERT_EQ(select->buttons.size(), 14u);
    for (int n = 1; n <= 15; ++n) {
        const std::string card =
            "LevelCanvas/LevelPager/Page" + std::to_string(n) + "/Level" + std::to_string(n);
        if (n > 1) {
            // Level n sits at index n - 2: level 2 at 0 and level 15 at 13. Addresses are
            // compared, so the entry must be that very card, not one that looks like it.
            EXPECT_EQ(&select->buttons[static_cast<std::size_t>(n - 2)]->object(), find(card));
        }
        // Reset to a value that no level has, so a card that does nothing cannot pass on what the
        // card before it left behind.
        PlayerPositionManager::currentLevel = -1;
        click(card);
        EXPECT_EQ(PlayerPositionManager::currentLevel, n - 1) << card;
    }
}

// The texts are written into the scene while the times and objectives live in the data file; this
// keeps the two from drifting apart when one is edited.
TEST_F(ShippedContent, TheLevelSelectShowsEachLevelsTimeAndObjectiveAsTheLevelDataHasThem) {
    host::LoadContext ctx(&engine.assets(), "data/gameEmpire.json");
    const auto data = engine.assets().load<gameEmpire>("gameEmpire", ctx, "");
    ASSERT_TRUE(data) << ctx.summary();
    ASSERT_TRUE(engine.scenes().loadSceneNow("levelSelect"));
    for (std::size_t level = 0; level < data->levelTimes.size(); ++level) {
        const std::string n = std::to_string(level + 1);
        const int seconds = data->levelTimes[level];
        // Minutes are not padded but seconds are: 90 becomes "1:30" and 65 becomes "1:05".
        const std::string clock = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                                  std::to_string(seconds % 60);
        host::SceneObject* time = find("LevelCanvas/LevelPager/Page" + n + "/Time");
        host::SceneObject* objective = find("LevelCanvas/InfoPager/Info" + n + "/Objective");
        // Both objects are needed below. Times sit on the pages and objectives in a separate
        // pager, both numbered from 1.
        ASSERT_TRUE(time && objective);
        EXPECT_EQ(time->getComponent<host::Text>()->text, "TIME LIMIT " + clock);
        EXPECT_EQ(objective->getComponent<host::Text>()->text, data->levelObjectives[level]);
    }
}

TEST_F(ShippedContent, TheSettingsDropdownsStoreTheirChoices) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(1);
    click("MenuCanvas/MainPanel/Settings");
    const std::string window = "MenuCanvas/SettingsPanel/Window/";
    // Ties each dropdown to the key it must write. A new setting needs an object in the settings
    // window and a pair here.
    for (const auto& [dropdown, key] :
         {std::pair{"SoundDropDown", PrefKeys::Sound}, std::pair{"MusicDropDown", PrefKeys::Music},
          std::pair{"QualityDropDown", PrefKeys::Quality},
          std::pair{"DifficultyDropDown", PrefKeys::Difficulty}}) {
        host::SceneObject* o = find(window + dropdown);
        ASSERT_NE(o, nullptr);
        auto* d = o->getComponent<host::Dropdown>();
        ASSERT_NE(d, nullptr) << dropdown;
        // Picks the last option. The check below makes its index at least 1, so a key that merely
        // reads 0 cannot pass for a stored choice.
        const int last = static_cast<int>(d->options().size()) - 1;
        ASSERT_GE(last, 1) << dropdown << " offers no choice";
        d->setValue(last);
        EXPECT_EQ(PrefKeys::get(*prefs, key), last) << dropdown;
    }
    // The options are written in the scene and the levels come from the device, so adding a
    // quality level calls for a new option too.
    EXPECT_EQ(find(window + "QualityDropDown")->getComponent<host::Dropdown>()->options().size(),
              host::Device::of(engine).qualityLevels().size())
        << "one quality option per quality level";
    click(window + "Back");
    EXPECT_FALSE(find("MenuCanvas/SettingsPanel")->activeSelf());
}

// Goes through the three links in one scene. Closing the panel must hide it and restart time, or
// the next link would begin from a paused menu and prove nothing.
TEST_F(ShippedContent, OfflineTheMenuLinksShowTheNoNetworkPanelUntilItIsClosed) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(1);
    for (const char* link : {"MoreGames", "RateUs", "Privacy"}) {
        click(std::string("MenuCanvas/MainPanel/") + link);
        EXPECT_TRUE(find("MenuCanvas/NoNetworkPanel")->activeSelf()) << link;
        EXPECT_EQ(engine.time().timeScale, 0.0f) << link;
        click("MenuCanvas/NoNetworkPanel/Window/Ok");
        EXPECT_FALSE(find("MenuCanvas/NoNetworkPanel")->activeSelf()) << link;
        EXPECT_EQ(engine.time().timeScale, 1.0f) << link;
    }
}

TEST_F(ShippedContent, TheQuitConfirmationAsksForARatingAndCanBeDeclined) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(1);
    click("MenuCanvas/MainPanel/Quit");
    ASSERT_TRUE(find("MenuCanvas/ExitPanel")->activeInHierarchy());
    engine.runFrames(1);
    const std::string prompt = "MenuCanvas/ExitPanel/Window/RatePrompt";
    click(prompt + "/Stars/Star2");
    // Picking star 2 lights the second star and leaves the third dark, so the two pictures show
    // where the rating ends.
    EXPECT_EQ(find(prompt + "/Stars/Star2")->getComponent<host::Image>()->sprite, "star_on");
    EXPECT_EQ(find(prompt + "/Stars/Star3")->getComponent<host::Image>()->sprite, "star_off");
    // Sends the rating of two stars chosen above, which counts as a low one.
    click(prompt + "/Rate");
    EXPECT_FALSE(find(prompt)->activeSelf()) << "a low rating closes the prompt";
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::rate), 0) << "a low rating does not go to the store page";
    click("MenuCanvas/ExitPanel/Window/No");
    EXPECT_FALSE(find("MenuCanvas/ExitPanel")->activeSelf());
    EXPECT_TRUE(find("MenuCanvas/MainPanel")->activeSelf());
}

// The main menu's store must refuse a purchase in the same way as the combat menu's supplies
// panel: the refusal panel opens and the saved grenade count stays 0.
TEST_F(ShippedContent, TheStoreSendsAPlayerWithoutCoinsToTheNotEnoughPanel) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(1);
    click("MenuCanvas/MainPanel/Store");
    click("MenuCanvas/StorePanel/Window/GrenadesBuy");
    EXPECT_TRUE(find("MenuCanvas/NotEnoughPanel")->activeSelf());
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::TotalGernades), 0);
    // Panels are closed from the top down, and each is checked to be gone before the main panel is
    // expected back.
    click("MenuCanvas/NotEnoughPanel/Window/Close");
    EXPECT_FALSE(find("MenuCanvas/NotEnoughPanel")->activeSelf());
    click("MenuCanvas/StorePanel/Window/Close");
    EXPECT_FALSE(find("MenuCanvas/StorePanel")->activeSelf());
    EXPECT_TRUE(find("MenuCanvas/MainPanel")->activeSelf());
}

} // namespace
