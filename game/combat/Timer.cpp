/*
 * Turns the remaining time into minutes and seconds each frame and, at the first time-out, tells
 * the UI controller to fail the level when the enemy counter still has tasks. countDown writes
 * minutes and seconds; a separate label sequence reads them at its own pace. startTimer sets both
 * going.
 */
#include "game/combat/Timer.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cmath>

host::Ref<Timer> Timer::_instance;

void Timer::awake() {
    _instance = this;
}

void Timer::update() {
    if (!stop) countDown();
}

void Timer::startTimer(float from) {
    stop = false;
    timeLeft = from;
    countDown();
    // A restart keeps the label's cadence instead of adding a second label sequence.
    if (!m_showing) {
        m_showing = true;
        startSequence(showTime());
    }
}

void Timer::countDown() {
    timeLeft -= engine().time().deltaTime;
    minutes = std::floor(timeLeft / 60);
    // Without the cap, 119.6 s left gives 1 minute and 59.6 seconds, which display would round to
    // 1:60.
    seconds = std::min(std::fmod(timeLeft, 60.0f), 59.0f);
    // The floor goes negative just after zero: -0.1 s gives -1, while exactly 0 still counts as
    // running.
    if (minutes >= 0) return;

    minutes = 0;
    seconds = 0;
    if (RunOnce) return;
    // Set before the checks, so a failed lookup is logged once and not on every later frame.
    RunOnce = true;
    EnemyCounter* counter = EnemyCounter::_instance.get();
    if (!counter) {
        host::logError(progress::describe(*this) + ": the time is up but the scene has no EnemyCounter");
        return;
    }
    if (counter->TaskLeft == 0) return;
    GamePlayUIController* ui = GamePlayUIController::share.get();
    if (!ui) {
        host::logError(progress::describe(*this) +
                       ": the time is up but the scene has no GamePlayUIController");
        return;
    }
    ui->TimeOut = true;
    ui->LevelFailMethod();
}

std::string Timer::display(float minutes, float seconds) {
    std::string secs = std::to_string(std::lround(seconds));
    if (secs.size() < 2) secs.insert(0, "0");
    return std::to_string(std::lround(minutes)) + ":" + secs;
}

host::Sequence Timer::showTime() {
    while (!stop) {
        co_await host::WaitSeconds{displayPeriod};
        if (host::Text* label = progress::require(_TimerLabel, *this, "_TimerLabel"))
            label->text = display(minutes, seconds);
    }
    m_showing = false;
}

void Timer::bind(host::ClassBinder<Timer>& b) {
    FIELD(b, _TimerLabel);
    FIELD(b, TimerPanel);
    FIELD(b, timeLeft);
    FIELD(b, stop);
    FIELD(b, minutes);
    FIELD(b, seconds);
    FIELD(b, RunOnce);
}
