#pragma once
// The bus doors of the level, one controller per scene. The door button toggles them: opening
// sets the passengers of the current stop walking; closing hands the bus back to the player 2 s
// later and moves on to the next stop, or, at the last stop, completes the level 2 s after that.
// The button is hidden whenever the doors move; the stop brings it back when it is done.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>
#include <vector>

namespace host {
class Animator;
class Image;
class SceneObject;
} // namespace host
class parkManager;

class gateManager : public host::Component {
public:
    /// The door controller of the scene: the first one woken; later ones remove their objects.
    static inline host::Ref<gateManager> instance;

    host::Ref<parkManager> currentPoint; ///< the stop the bus stands at
    host::Ref<host::SceneObject> drivingCamera;
    host::Ref<host::SceneObject> actionCamera; ///< set by the stops
    host::Ref<host::SceneObject> gateButton;
    host::Ref<host::Animator> backGateAnim; ///< parameters "open" and "close"
    host::Ref<host::Animator> frontGateAnim;
    bool open = false;
    std::vector<std::string> sprte; ///< door-button pictures: 0 while open, 1 while closed
    host::Ref<host::Image> gateImage;
    bool door = false; ///< mirrors `open`

    void awake() override;
    void press();
    void openGate();
    void closeGate();
    void pressForBusControl();
    void activeBusNow();
    void levelComplete();

    static void bind(host::ClassBinder<gateManager>& b);

private:
    void setDoors(bool opening);
    void showPicture(std::size_t index);
};
