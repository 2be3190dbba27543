#include "game/progress/TimeManager.h"

#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

bool TimeManager::isTimerPaused = true;
float TimeManager::maxTime = 120.0f;

void TimeManager::start() {
    progress::require(timeText, *this, "timeText");
    progress::require(mGameManager, *this, "mGameManager");
    // A level with no limit keeps the remainder it has, rather than reading past the data.
    if (auto limit = levelTimeOf(mgameEmpire, PlayerPositionManager::currentLevel, progress::describe(*this)))
        maxTime = static_cast<float>(*limit);
}

void TimeManager::update() {
    if (isTimerPaused) return;
    maxTime -= engine().time().deltaTime;
    host::Text* text = timeText.get();
    if (text) text->text = timeFormater(maxTime);
    if (!timeDown && maxTime < tickSoundStartAt) {
        timeDown = true;
        invokeRepeating("timeDownSound", 1.0f, 1.0f);
    }
    if (maxTime <= 0) {
        if (GameManager* manager = mGameManager.get()) {
            manager->timesUpNow();
        } else {
            // Nobody can end the run: stop here so the time's up is not raised every frame.
            host::logError(progress::describe(*this) + ": the time is up but 'mGameManager' is not set");
            isTimerPaused = true;
        }
        if (text) text->text = "Time's UP";
    }
}

std::string TimeManager::timeFormater(float time) {
    // Whole milliseconds; a value out of any sensible range (or not a number) reads as zero.
    const double seconds = std::isfinite(time) && std::fabs(time) < 1e12f ? static_cast<double>(time) : 0.0;
    const std::int64_t ms = std::llround(seconds * 1000.0);
    const std::int64_t totalSeconds = ms / 1000; // truncates towards zero, as each component does
    const auto hours = static_cast<int>(totalSeconds / 3600 % 24);
    const auto minutes = static_cast<int>(totalSeconds / 60 % 60);
    const auto secs = static_cast<int>(totalSeconds % 60);
    auto twoDigits = [](int v) {
        std::string digits = std::to_string(std::abs(v));
        if (digits.size() < 2) digits.insert(0, "0");
        return v < 0 ? "-" + digits : digits;
    };
    str = twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
    return str;
}

void TimeManager::timeDownSound() {
    if (host::AudioSource* tick = progress::require(tickSound, *this, "tickSound")) tick->play();
}

void TimeManager::updatePlayerCash(int cashEarnd) {
    cash = PrefKeys::add(engine().prefs(), PrefKeys::PLAYER_CASH, cashEarnd);
}

void TimeManager::bind(host::ClassBinder<TimeManager>& b) {
    FIELD(b, mgameEmpire);
    FIELD(b, mGameManager);
    FIELD(b, timeText);
    FIELD(b, timeDown);
    FIELD(b, tickSound);
    FIELD(b, tickSoundStartAt);
    FIELD(b, str);
    FIELD(b, cash);
    METHOD(b, timeDownSound);
    METHOD(b, updatePlayerCash);
}
