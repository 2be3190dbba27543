#pragma once
// The destination of a drive. A truck (tagged `Tag`) entering the trigger volume gets the arrival
// show at once, is frozen 1 s of game time later and completes the level 7 s after the entry; a
// truck that hits the destination's solid collider completes the level at once, with no show.
// Every qualifying entry schedules its calls again; the level controller pays only once.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>

namespace host {
class Rigidbody;
class SceneObject;
} // namespace host
class GameManager;

class DestinationManager : public host::Component {
public:
    host::Ref<GameManager> mGameManager;           ///< found in the scene when this starts
    host::Ref<host::Rigidbody> playerRigidbody;    ///< the body of the truck that entered last
    host::Ref<host::SceneObject> fireWorks;        ///< hidden from wake-up until the arrival
    host::Ref<host::SceneObject> carCamra;         ///< the driving camera rig, hidden on arrival
    host::Ref<host::SceneObject> DestinationCamra; ///< hidden from wake-up until the arrival
    std::string Tag;                               ///< the arriving truck's tag

    void awake() override;
    void start() override;
    void onTriggerEnter(host::Collider& other) override;
    void onCollisionEnter(const host::Collision& collision) override;

    void showFireWorks();
    void stopTheTruck();
    void gameComplete();

    static void bind(host::ClassBinder<DestinationManager>& b);
};
