#pragma once
// The level's one player truck. When the scene starts it makes the truck the active vehicle,
// points the mini-map and compass at it and selects touch-button control. When the placement
// activates it (and again on every reset), it tunes the vehicle controller from the four stats
// the garage published and, 0.1 s of game time later, puts the chosen truck's body on it.
//
// Other level components reach the truck through `instance->currentTruck`.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class MiniMap;
class MiniMapCompass;
class Outline;
class SceneObject;
} // namespace host
class bodies;
class lookat;
class nos;

class TruckSwitchManager : public host::Component {
public:
    /// The component of the loaded level scene; the last one woken wins.
    static inline host::Ref<TruckSwitchManager> instance;
    /// Truck index chosen in the garage (also the body shown); lives for the run, never saved.
    static inline int SELECTED_TRUCK = 0;

    host::Ref<host::SceneObject> currentTruck; ///< the active player truck; `p1` once started
    host::Ref<nos> mNos;                       ///< the current truck's booster, found at activation
    int whichPlayer = 0;                       ///< truck index used instead of the garage's when testing
    host::Ref<host::MiniMap> target;
    host::Ref<host::MiniMapCompass> compassTaget;
    /// Highlights of the control-mode buttons: touch buttons, steering wheel, tilt.
    std::vector<host::Ref<host::Outline>> allOutLIne;
    host::Ref<host::SceneObject> p1; ///< the player truck, carrying the VehicleController
    host::Ref<lookat> ctarget;       ///< a camera aimed at the current truck
    bool testing = false;
    host::Ref<bodies> body;

    void awake() override;
    void start() override;

    void activatetruck();
    void setHandling();
    void setPower();
    void setAccerlaration();
    void setNitro();
    void setCar();

    void nowInP1();
    void nowInP2();
    void nowInP3();
    void nowInP4();
    void nowInP5();
    /// nowInP1 .. nowInP5 for 0 .. 4; any other value does nothing.
    void switchManager(int levelNumber);

    void useBTNnow();
    void useStreeingNow();
    void useTiltNow();

    static void bind(host::ClassBinder<TruckSwitchManager>& b);

private:
    /// Lights highlight `lit` only.
    void highlight(std::size_t lit);
};
