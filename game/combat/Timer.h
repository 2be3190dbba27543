#pragma once
// The mission countdown, shown as minutes and seconds. It stands still until startTimer, then
// counts down in game time every frame until the scene ends (nothing stops it again). When the
// time is up it reads 0:00, and the first time-out fails the mission if tasks are left.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <string>

namespace host {
class SceneObject;
class Text;
} // namespace host

class Timer : public host::Component {
public:
    /// Seconds of game time between label updates.
    static constexpr float displayPeriod = 0.2f;

    /// The timer that woke last.
    static host::Ref<Timer> _instance;

    host::Ref<host::Text> _TimerLabel;
    host::Ref<host::SceneObject> TimerPanel; ///< shown and hidden by the mission notifications
    float timeLeft = 0;                      ///< seconds
    bool stop = true;                        ///< true until started
    float minutes = 0;                       ///< whole minutes left, for display
    float seconds = 0;                       ///< seconds within the minute, 0 to 59, for display
    bool RunOnce = false;                    ///< the time-out has been handled

    void awake() override;
    void update() override;
    /// The label sequence ends with the object; the next startTimer begins a new one.
    void onDisable() override { m_showing = false; }

    /// Counts down from `from` seconds; a running countdown restarts from there.
    void startTimer(float from);

    /// "{minutes}:{seconds, two digits}", each rounded to the nearest whole number.
    static std::string display(float minutes, float seconds);

    static void bind(host::ClassBinder<Timer>& b);

private:
    void countDown();
    host::Sequence showTime();
    bool m_showing = false; ///< the label sequence runs (one for the timer's life)
};
