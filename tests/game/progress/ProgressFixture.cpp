/*
 * Brings the process to a known state before each level-run test: the constructor registers the
 * component classes that scene files name and resets the statics, which must happen before a test
 * loads a scene.
 */
#include "tests/game/progress/ProgressFixture.h"

#include "game/ads/RegisterAds.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/RegisterProgress.h"
#include "game/progress/TimeManager.h"
#include "host/audio/RegisterAudio.h"
#include "host/ui/RegisterUi.h"

namespace progresstest {

std::vector<FrameProbe::Sample> FrameProbe::samples;

void FrameProbe::lateUpdate() {
    // A fill of -1 marks a probe without a bar, so it cannot be mistaken for an empty one.
    samples.push_back({bar ? bar->fillAmount() : -1.0f, label ? label->text : std::string()});
}

std::string plainObjects(const std::string& prefix, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += std::string(i ? ", " : "") + R"({"name": ")" + prefix + std::to_string(i) + "\"}";
    return s;
}

ProgressTest::ProgressTest() {
    host::registerUiClasses();
    host::registerAudioClasses();
    registerAdsClasses();
    registerProgressClasses();
    REGISTER_CLASS(host::ClassRegistry::instance(), FrameProbe);
    FrameProbe::samples.clear();
    PlayerPositionManager::currentLevel = 0;
    TimeManager::isTimerPaused = true;
    TimeManager::maxTime = 120.0f;
}

} // namespace progresstest
