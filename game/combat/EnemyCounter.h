#pragma once
// Enemies and tasks left in a combat mission, and what the mission does when either runs out.
// The mission placement sets the totals while the scene wakes; the counts are taken from them
// when the counter starts. Every kill earns 100 coins, also kills after the last enemy.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
class Text;
} // namespace host

class EnemyCounter : public host::Component {
public:
    /// Coins earned per enemy killed.
    static constexpr float coinsPerKill = 100;

    /// The counter that woke last.
    static host::Ref<EnemyCounter> _instance;

    int TotalEnemies = 0;
    int EnemiesLeft = 0;
    int TaskTotal = 0; ///< 0 to 2: tasks to do once the enemies are cleared
    int TaskLeft = 0;
    host::Ref<host::Text> TotalEnemiesText;
    /// The task object of each mission, index = mission number - 1; an entry may be null.
    std::vector<host::Ref<host::SceneObject>> Tasks;

    void awake() override;
    void start() override;
    void update() override;

    /// One enemy killed.
    void EnemyDec();
    /// One task done.
    void TaskDec();

    static void bind(host::ClassBinder<EnemyCounter>& b);

private:
    /// The current mission's task object, or null when it has none.
    host::SceneObject* missionTask() const;
    void showNextNotification();
    void missionWon();
};
