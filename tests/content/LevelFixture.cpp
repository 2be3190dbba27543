/*
 * Walks the engine through the real menus to a running level and gives tests a few readings to
 * check against. openLevel presses its way from the splash to the level scene, waiting for each
 * scene before it taps the next button. beginRun then gets past the start and objective screens,
 * so it must follow a successful openLevel.
 */
#include "tests/content/LevelFixture.h"

#include "game/progress/PrefKeys.h"
#include "game/progress/gameEmpire.h"
#include "host/core/Asset.h"
#include "host/core/LoadContext.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

namespace content_test {

bool LevelFixture::openLevel(int level) {
    if (!engine.scenes().loadSceneNow("splash") || !runUntilScene("startMenu", 6)) {
        ADD_FAILURE() << "the splash did not hand over to the main menu";
        return false;
    }
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, kStartCash);
    // Level 1 has no flag of its own, so flag i opens level i + 2: for level 5 the flag at index 3
    // is set.
    if (level > 1) PrefKeys::set(*prefs, PrefKeys::levelUnlockFlags[static_cast<std::size_t>(level - 2)], 1);
    engine.runFrames(2);
    click("MenuCanvas/MainPanel/Play");
    click("MenuCanvas/LevelPanel/Career");
    if (!runUntilScene("garage", 1)) return false;
    engine.runFrames(2);
    click("GarageCanvas/Play");
    if (!runUntilScene("levelSelect", 5)) return false;
    engine.runFrames(2);
    const std::string n = std::to_string(level);
    click("LevelCanvas/LevelPager/Page" + n + "/Level" + n);
    if (!runUntilScene("level", 10)) {
        ADD_FAILURE() << "level " << level << " did not load";
        return false;
    }
    return true;
}

int LevelFixture::timeLimit(int levelIndex) {
    host::LoadContext ctx(&engine.assets(), "data/gameEmpire.json");
    const auto data = engine.assets().load<gameEmpire>("gameEmpire", ctx, "");
    // The null test comes first, since the size is read through data.
    if (!data || levelIndex < 0 || levelIndex >= static_cast<int>(data->levelTimes.size())) {
        ADD_FAILURE() << "no time limit for level index " << levelIndex << ": " << ctx.summary();
        return 0;
    }
    return data->levelTimes[static_cast<std::size_t>(levelIndex)];
}

bool LevelFixture::shown(const std::string& path) {
    // A path that finds no object counts as not shown, so a false result does not prove the object
    // exists.
    host::SceneObject* o = engine.findPath(path);
    return o && o->activeInHierarchy();
}

void LevelFixture::beginRun() {
    engine.runFrames(20); // the placement keeps the level 0.2 s after start
    click("LevelCanvas/Start/Go");
    engine.runFrames(2);
    EXPECT_TRUE(shown("LevelCanvas/Objective"));
    click("LevelCanvas/Objective/Window/Ok");
    engine.runFrames(2);
}

} // namespace content_test
