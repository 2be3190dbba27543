/*
 * Builds the level-select and missions scenes as JSON and gives the tests helpers to open them and
 * read their state. The two scene builders turn SceneOptions into objects whose component fields
 * refer to other objects by path, and writeLevelContent stores the results beside minimal scenes
 * for the other names in the build list. A test puts values in the saved store, calls open(), then
 * queries objects with shown() and interactable() or steps frames with runUntilScene(). The store
 * belongs to the fixture, so saved values survive a second open() in the same test.
 */
#include "tests/game/levels/LevelScenes.h"

#include "game/levels/RegisterLevels.h"
#include "game/progress/RegisterProgress.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/RegisterUi.h"

#include "tests/support/SceneJson.h"

#include <nlohmann/json.hpp>

namespace levelstest {

namespace {

using nlohmann::json;

using testing_support::component;
using testing_support::object;

// Takes the object by value, so the caller's JSON stays as it was and the changed copy is
// returned.
json hidden(json o) {
    o["active"] = false;
    return o;
}

// Level 1 has a button but no Lock child, and it is left out of the manager's list, which starts
// at level 2.
json levelSelect(const SceneOptions& options) {
    json grid = json::array({object("Level1", {component("Button")})});
    json buttons = json::array();
    for (int level = 2; level <= 15; ++level) {
        const std::string name = "Level" + std::to_string(level);
        json children = json::array({object("Lock")});
        // The second child lets a test tell removal of the lock from removal of whichever child
        // happens to come first.
        if (level == 5) children.push_back(object("Star"));
        grid.push_back(object(name, {component("Button")}, children));
        // List entry 0 is level 2. With options.buttons at 10, level 11 gives 9 < 10 and is
        // listed; level 12 gives 10 < 10 and stays in the grid unlisted.
        if (level - 2 < options.buttons) buttons.push_back("Grid/" + name);
    }
    json loader =
        component("LoadingManager",
                  {{"LevelName", "level"}, {"fill", "Loading/Bar"}, {"loadingText", "Loading/Status"}});
    // The component and its object both start switched off, so finding them on shows that starting
    // a level did it.
    loader["enabled"] = false;
    json loading = hidden(object(
        "Loading", {loader}, {object("Bar", {component("Image")}), object("Status", {component("Text")})}));
    json manager = component("LevelLockManager", {{"loading", "Loading"},
                                                  {"myPage", "Pages"},
                                                  {"bar", "Bar"},
                                                  {"buttons", buttons},
                                                  {"moveSlider", "Scroll"},
                                                  {"totalcoins", "Coins"}});
    return {{"objects",
             {object("Select", {manager}), object("Grid", json::array(), grid),
              object("Pages", {component("PagedScroller")}), object("Bar", {component("PagedScroller")}),
              object("Scroll", {component("Scrollbar", {{"value", options.scroll}})}),
              object("Coins", {component("Text", {{"text", "-"}})}), loading}}};
}

// Buttons start hidden and lock images start shown, so a visible button is the controller's doing.
// The two counts are separate options, which allows a scene with fewer lock images than buttons.
json missions(const SceneOptions& options) {
    json panel = json::array({object("Scroller", {component("PagedScroller")})});
    json buttons = json::array();
    json locks = json::array();
    for (int i = 1; i <= options.tierButtons; ++i) {
        panel.push_back(hidden(object("B" + std::to_string(i), {component("Button")})));
        buttons.push_back("LevelPanel/B" + std::to_string(i));
    }
    for (int i = 1; i <= options.lockImages; ++i) {
        panel.push_back(object("K" + std::to_string(i)));
        locks.push_back("LevelPanel/K" + std::to_string(i));
    }
    json controller = component("LevelController", {{"LevelSelecPanel", "LevelPanel"},
                                                    {"GameDifficultyPanel", "DifficultyPanel"},
                                                    {"WeaponSelectionPanel", "WeaponPanel"},
                                                    {"LevelButtons", buttons},
                                                    {"LockImages", locks},
                                                    {"MaxLevel", options.maxLevel},
                                                    {"LevelScroller", "LevelPanel/Scroller"}});
    return {{"objects",
             {object("Controller", {controller}), object("LevelPanel", json::array(), panel),
              hidden(object("DifficultyPanel")), hidden(object("WeaponPanel"))}}};
}

} // namespace

void writeLevelContent(const testing_support::TestContent& content, const SceneOptions& options) {
    content.buildList({"splash", "startMenu", "garage", "levelSelect", "level", "missions"});
    content.scene("splash", R"({"objects": []})");
    content.scene("startMenu", R"({"objects": [{"name": "MainMenu"}]})");
    content.scene("garage", R"({"objects": [{"name": "Showroom"}]})");
    content.scene("level", R"({"objects": [{"name": "Road"}]})");
    content.scene("levelSelect", levelSelect(options).dump(2));
    content.scene("missions", missions(options).dump(2));
}

// Scenes name their component types as text, so the classes are registered here, before a test can
// load one.
LevelsTest::LevelsTest() {
    host::registerUiClasses();
    registerProgressClasses();
    registerLevelsClasses();
}

// The content is written before the load so that the scene reflects the options. The frame run
// here is the first one, and tests that count frames include it.
void LevelsTest::open(const std::string& scene, const SceneOptions& options) {
    writeLevelContent(content, options);
    ASSERT_TRUE(engine.scenes().loadSceneNow(scene));
    engine.frame(0.02f);
}

// Reads the object's own flag, so a hidden parent does not change the answer. A missing path fails
// the test and gives false.
bool LevelsTest::shown(const std::string& path) const {
    const host::SceneObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
}

// The object at the path must carry a Button, because the component is used without a null check.
bool LevelsTest::interactable(const std::string& path) const {
    const host::SceneObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->getComponent<host::Button>()->interactable;
}

// The name is compared before each frame, so nothing runs if the scene is already active. The
// default limit of 30 frames covers 0.6 s.
bool LevelsTest::runUntilScene(const std::string& name, int limit) {
    for (int f = 0; f < limit && engine.scenes().activeSceneName() != name; ++f)
        engine.frame(0.02f);
    return engine.scenes().activeSceneName() == name;
}

} // namespace levelstest
