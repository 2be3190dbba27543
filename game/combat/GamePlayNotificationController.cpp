/*
 * Picks a mission's hint from a fixed table and shows it in an animated panel. A request combines
 * the stored level number with the enemy and task counts, takes the first row that fits, writes
 * its text and, where the row says so, starts the countdown or hides its panel. The fade and the
 * panel follow whether or not a row fitted. The animator comes from the scene or is found in
 * start, which must run first in the latter case.
 */
#include "game/combat/GamePlayNotificationController.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/Timer.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/anim/Animator.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <optional>

namespace {

/// Which counts a row asks for; the one-task missions (1 to 3) show their text whatever they are.
enum class When { Always, TwoTasksLeft, OneTaskLeft };
/// What a row does with the countdown: start it from the row's seconds (and show its panel),
/// hide its panel and leave the countdown alone, or touch neither.
enum class Timing { Start, HidePanel, Unchanged };

// One hint, used for `mission` when the counts meet `when`. Rows are tried in table order and the
// first match wins, so a row that overlaps an earlier one of the same mission would not be
// reached. `seconds` is read only with Timing::Start; the other rows carry 0.
struct MissionText {
    int mission;
    When when;
    const char* text;
    Timing timing;
    float seconds;
};

// The texts are shown to the player exactly as written here, spelling and spacing included.
constexpr MissionText missionTexts[] = {
    {1, When::Always, "Hi, Look in Radar & Find SMG_ GUN Before TimeOut !", Timing::Start, 60},
    {2, When::Always, "Follow the Radar and  Secret Docs before time up", Timing::Start, 60},
    {3, When::Always, "Follow the Raddar To Get Exact Location of Hastage!", Timing::Start, 30},
    {4, When::TwoTasksLeft, "FIND RPG ROCKET LAUNCHER TO DESTROY ENEMY TANK", Timing::HidePanel, 0},
    {4, When::OneTaskLeft, "FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME", Timing::Start, 60},
    {5, When::TwoTasksLeft, "FOLLOW THE RADAR AND FIND REMOTE CONTROLE BOMB", Timing::HidePanel, 0},
    {5, When::OneTaskLeft, "LOCAT ARMY TANK ON RADAR, PLANT BOMB ON IT & DESTROY IT WITHIN TIME",
     Timing::Start, 60},
    {6, When::TwoTasksLeft, "LOCAT HOSTAGE & HELP HIM TO ESCAPE OUT", Timing::HidePanel, 0},
    {6, When::OneTaskLeft, "Lead THIS HOSTAGE TO HELICOPTER Before Time Out", Timing::Start, 60},
    {7, When::TwoTasksLeft, "Find Secret Documnets in Radar", Timing::Unchanged, 0},
    {7, When::OneTaskLeft, "Follow the Radar and escape on helicopter !", Timing::Start, 60},
    {8, When::TwoTasksLeft, "Hi, change Weapon To Remote Control Bomb & Plant it on Enemy Tank",
     Timing::Unchanged, 0},
    {8, When::OneTaskLeft,
     "Follow the Radar and escape on helicopter , Some Enemies are Still there becarefull !", Timing::Start,
     60},
    {9, When::TwoTasksLeft,
     "Hi, Change Your Weapon To Rocket Launcher and Fire Amunation Room Showing In Radar !",
     Timing::Unchanged, 0},
    {9, When::OneTaskLeft, "Hi, Good Job escape out on The Helicopter Before Time Out !", Timing::Start, 60},
    {10, When::TwoTasksLeft, "Follow the Radar and Explode Tank !", Timing::Unchanged, 0},
    {10, When::OneTaskLeft, "Follow the Radar and escape on helicopter !", Timing::Start, 60},
};

// An empty optional compares unequal to any number, so unknown counts fail both task cases without
// a separate test. No enemies and two tasks fit TwoTasksLeft; three enemies and two tasks fit
// neither, so task hints wait until the enemies are cleared.
bool matches(When when, std::optional<int> enemiesLeft, std::optional<int> tasksLeft) {
    switch (when) {
    case When::Always:
        return true;
    case When::TwoTasksLeft:
        return enemiesLeft == 0 && tasksLeft == 2;
    case When::OneTaskLeft:
        return enemiesLeft == 0 && tasksLeft == 1;
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new enumerator is not handled.
    return false;
}

} // namespace

host::Ref<GamePlayNotificationController> GamePlayNotificationController::_instace;

void GamePlayNotificationController::awake() {
    _instace = this;
}

void GamePlayNotificationController::start() {
    _instace = this;
    // An animator on the label's own object replaces the one set in the scene; if there is none,
    // the scene's stays.
    if (host::Text* label = progress::require(_notificationText, *this, "_notificationText"))
        if (host::Animator* animator = label->object().getComponent<host::Animator>())
            AnimatorComponent = animator;
}

// In mission 4, with the enemies cleared and two tasks left, this shows the rocket launcher text
// and hides the timer panel. Once TaskDec has brought the count to 1, the next call shows the tank
// text and starts 60 seconds.
void GamePlayNotificationController::ShowGamePlayNotification() {
    const int mission = PrefKeys::get(engine().prefs(), PrefKeys::LevelNumber);
    // Without a counter no count is known, so only the rows that ask for none can match.
    std::optional<int> enemiesLeft, tasksLeft;
    if (const EnemyCounter* counter = EnemyCounter::_instance.get()) {
        enemiesLeft = counter->EnemiesLeft;
        tasksLeft = counter->TaskLeft;
    } else {
        host::logError(progress::describe(*this) + ": the scene has no EnemyCounter");
    }

    for (const MissionText& row : missionTexts) {
        if (row.mission != mission || !matches(row.when, enemiesLeft, tasksLeft)) continue;
        if (host::Text* label = progress::require(_notificationText, *this, "_notificationText"))
            label->text = row.text;
        // Unchanged rows do not look for the timer at all, so a scene without one logs no error
        // for them.
        if (row.timing != Timing::Unchanged) {
            if (Timer* timer = Timer::_instance.get()) {
                progress::setActive(timer->TimerPanel, row.timing == Timing::Start, *timer, "TimerPanel");
                if (row.timing == Timing::Start) timer->startTimer(row.seconds);
            } else {
                host::logError(progress::describe(*this) + ": mission " + std::to_string(mission) +
                               " needs its countdown but the scene has no Timer");
            }
        }
        break;
    }
    // Also runs when no row fitted, and the label then keeps its earlier text. This happens in
    // mission 4 after the last task, when TaskLeft is 0.
    FadIn();
    progress::setActive(notificationPanel, true, *this, "notificationPanel");
}

void GamePlayNotificationController::HideGamePlayNotification() {
    FadOut();
    progress::setActive(notificationPanel, false, *this, "notificationPanel");
}

// Chooses no text and leaves the countdown alone: the panel shows what the label holds, so a
// caller with its own message must write it to the label.
void GamePlayNotificationController::ShowRunTimeNotification() {
    FadIn();
    progress::setActive(notificationPanel, true, *this, "notificationPanel");
}

void GamePlayNotificationController::FadIn() {
    setFade(true);
}

void GamePlayNotificationController::FadOut() {
    setFade(false);
}

// The two direction flags are written as an opposite pair. If hiding set only "Fadeout", the
// "FadeIN" left from showing would stay true beside it. The strings must match the animator's
// parameter names exactly, odd capitals included.
void GamePlayNotificationController::setFade(bool in) {
    host::Animator* animator = progress::require(AnimatorComponent, *this, "AnimatorComponent");
    // A missing animator costs only the fade; the show and hide methods still switch the panel.
    if (!animator) return;
    // Fading out leaves "Play" as it is.
    if (in) animator->setBool("Play", true);
    animator->setBool("FadeIN", in);
    animator->setBool("Fadeout", !in);
}

void GamePlayNotificationController::bind(host::ClassBinder<GamePlayNotificationController>& b) {
    FIELD(b, notificationPanel);
    FIELD(b, _notificationText);
    FIELD(b, AnimatorComponent);
    METHOD(b, ShowGamePlayNotification);
    METHOD(b, HideGamePlayNotification);
    METHOD(b, ShowRunTimeNotification);
    METHOD(b, FadIn);
    METHOD(b, FadOut);
}
