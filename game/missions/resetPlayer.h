#pragma once
// Puts the player's truck back on the road. With the trailer hitched the whole rig goes to the
// last checkpoint passed (the body frozen while it is moved, so it arrives at rest); otherwise,
// and in levels that have no trailer coupling at all, the truck goes back to the level's start
// placement.
//
// 0.5 s of game time after start it takes the active truck and links itself to the reset
// button's handler; until then a reset has no truck to move.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}
class checkPointgeter;

class resetPlayer : public host::Component {
public:
    host::Ref<host::SceneObject> currentCheckPoint; ///< the last checkpoint entered
    host::Ref<host::SceneObject> currentPlayer;     ///< the active truck
    host::Ref<checkPointgeter> checkpointergetter;

    void start() override;
    void getCurrentTruck();
    void resetMe();

    static void bind(host::ClassBinder<resetPlayer>& b);

private:
    void toCheckPoint();
};
