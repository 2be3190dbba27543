#pragma once
// Placement of a combat mission's player by the saved mission number: start pose, content root,
// the enemy and task totals of the mission, the one-time supplies of mission 1, and the player
// object chosen by the selected weapon index. Everything but the remaining counts happens while
// the scene wakes, so the counter and the store see the totals and supplies when they start.
//
// It lives with the combat screens, not with the level placement: it drives the combat counter
// and store, and the combat subsystem already builds on the level-run one.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
}

class playerPositionHoldar : public host::Component {
public:
    int PlayerCurrentPosIndex = 0;
    std::vector<host::Ref<host::SceneObject>> Players;
    std::vector<host::Ref<host::SceneObject>> PlayerPositions;
    std::vector<host::Ref<host::SceneObject>> LevelScontent;
    host::Ref<host::SceneObject> ActiveTruck;

    void awake() override;
    void start() override;

    void PlayerPosintingMethod();
    void SetCurrentTruckOn();

    static void bind(host::ClassBinder<playerPositionHoldar>& b);
};
