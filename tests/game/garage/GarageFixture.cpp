/*
 * Sets up the garage scene and reads it back for the tests. The constructor registers the
 * component classes and resets the statics, which has to happen before open() loads a scene that
 * names those classes. The readers find objects by path and turn a missing one into a test failure
 * with a fallback value, so a wrong path does not crash the run.
 */
#include "tests/game/garage/GarageFixture.h"

#include "game/garage/RegisterGarage.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/RegisterProgress.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/RegisterUi.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace garagetest {

GarageTest::GarageTest() {
    host::registerUiClasses();
    host::registerAnimClasses();
    registerProgressClasses();
    registerGarageClasses();
    // Statics outlive scenes, and so outlive tests.
    UP_GRADE::SelectedHandling = UP_GRADE::SelectedAccerlaration = UP_GRADE::SelectedPower =
        UP_GRADE::SelectedNitro = 0;
    TruckSwitchManager::SELECTED_TRUCK = 0;
}

void GarageTest::open(const GarageOptions& options) {
    writeGarageContent(content, options);
    // A failed ASSERT returns from open() only; the calling test carries on, without the first
    // frame having run.
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    engine.frame(0.02f);
}

bool GarageTest::shown(const std::string& path) {
    const host::SceneObject* o = engine.findPath(path);
    EXPECT_NE(o, nullptr) << path;
    // This is the object's own flag, so a hidden parent does not count.
    return o && o->activeSelf();
}

std::string GarageTest::text(const std::string& path) {
    const host::SceneObject* o = engine.findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<host::Text>()->text : std::string();
}

float GarageTest::slider(const std::string& path) {
    const host::SceneObject* o = engine.findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<host::Slider>()->value() : -1.0f;
}

int GarageTest::cash() const {
    return PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH);
}

void GarageTest::setCash(int value) {
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, value);
}

} // namespace garagetest
