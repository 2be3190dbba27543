/*
 * Turns kills and finished tasks into mission progress. EnemyDec pays for the kill and counts
 * down; with no enemies left, the task total decides between winning and announcing a task.
 * TaskDec counts the tasks and reports the win after the last. The notification controller reads
 * these counts to pick its text, so they must change before it is called.
 */
#include "game/combat/EnemyCounter.h"

#include "game/combat/GamePlayNotificationController.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/StoreController.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <cstddef>
#include <string>

host::Ref<EnemyCounter> EnemyCounter::_instance;

void EnemyCounter::awake() {
    _instance = this;
}

void EnemyCounter::start() {
    _instance = this;
    EnemiesLeft = TotalEnemies;
    TaskLeft = TaskTotal;
}

void EnemyCounter::update() {
    // Rewritten every frame, so code that changes the counts needs no refresh call.
    if (host::Text* label = TotalEnemiesText.get())
        label->text = std::to_string(EnemiesLeft) + " / " + std::to_string(TotalEnemies);
}

void EnemyCounter::EnemyDec() {
    if (StoreController* store = StoreController::Instance.get())
        store->PurchasCoins(coinsPerKill);
    else
        host::logError(progress::describe(*this) +
                       ": an enemy was killed but the scene has no StoreController");

    // With 2 enemies left, the first kill returns at 1 and the second goes on to the switch at 0.
    if (EnemiesLeft > 0) {
        --EnemiesLeft;
        if (EnemiesLeft > 0) return;
    }
    switch (TaskTotal) {
    case 0:
        missionWon();
        break;
    case 1:
        if (host::SceneObject* task = missionTask()) task->setActive(true);
        showNextNotification();
        break;
    case 2:
        // The task object is not activated here; TaskDec does that after the first task.
        showNextNotification();
        break;
    default:
        break;
    }
}

void EnemyCounter::TaskDec() {
    // Extra reports after the last task stop here, so they cannot report the win again.
    if (TaskLeft == 0) return;
    --TaskLeft;
    if (TaskTotal != 0) {
        showNextNotification();
        if (host::SceneObject* task = missionTask()) {
            task->setActive(true);
            showNextNotification();
        }
    }
    if (TaskLeft == 0) missionWon();
}

host::SceneObject* EnemyCounter::missionTask() const {
    const int mission = PrefKeys::get(engine().prefs(), PrefKeys::LevelNumber);
    // Missions count from 1: with ten entries, 1 gives Tasks[0], 10 gives Tasks[9], and 0 or 11
    // gives null.
    if (mission < 1 || static_cast<std::size_t>(mission) > Tasks.size()) return nullptr;
    return Tasks[static_cast<std::size_t>(mission - 1)].get();
}

void EnemyCounter::showNextNotification() {
    if (GamePlayNotificationController* notifications = GamePlayNotificationController::_instace.get())
        notifications->ShowGamePlayNotification();
    else
        host::logError(progress::describe(*this) + ": the scene has no GamePlayNotificationController");
}

void EnemyCounter::missionWon() {
    if (GamePlayUIController* ui = GamePlayUIController::share.get())
        ui->LevelUpMethod();
    else
        host::logError(progress::describe(*this) +
                       ": the mission is won but the scene has no GamePlayUIController");
}

void EnemyCounter::bind(host::ClassBinder<EnemyCounter>& b) {
    FIELD(b, TotalEnemies);
    FIELD(b, EnemiesLeft);
    FIELD(b, TaskTotal);
    FIELD(b, TaskLeft);
    FIELD(b, TotalEnemiesText);
    FIELD(b, Tasks);
    METHOD(b, EnemyDec);
    METHOD(b, TaskDec);
}
