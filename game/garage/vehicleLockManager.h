#pragma once
// The garage screen: browses the truck catalogue one truck at a time, sells trucks for the saved
// cash, and hands the chosen owned truck to the level through TruckSwitchManager::SELECTED_TRUCK.
//
// Ownership and cash live only in the store. The screen re-reads both every tenth frame (`done`),
// so a purchase here or in the upgrade panel reaches the buttons and texts within ten frames.
#include "game/garage/Vehicle.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
class Slider;
class Text;
} // namespace host

class vehicleLockManager : public host::Component {
public:
    /// The garage of the loaded scene, set when it wakes; the upgrade panel reaches it here.
    static host::Ref<vehicleLockManager> instance;

    std::vector<Vehicle> cars; ///< the catalogue in browsing order; the first truck is always owned
    int index = 0;             ///< the selected entry; starts where the scene says, never saved
    int currentCarPrice = 0;   ///< cash

    host::Ref<host::Text> plyerCash;
    host::Ref<host::Text> priceText;
    host::Ref<host::Text> name;
    host::Ref<host::SceneObject> buyBTN;
    host::Ref<host::SceneObject> playBTN;
    host::Ref<host::SceneObject> UpGrade;
    host::Ref<host::SceneObject> priceTextHolder; ///< shown only for a truck not owned
    host::Ref<host::SceneObject> truckHolder;     ///< hidden while the out-of-cash panel is up
    host::Ref<host::SceneObject> outOfCash;       ///< also shown by the upgrade panel
    host::Ref<host::SceneObject> maxLimit;        ///< a stat is at its top level; shown by the upgrade panel
    // The garage's own copies of the selected truck's stats; the upgrade panel sets them.
    host::Ref<host::Slider> handlingSlider;
    host::Ref<host::Slider> accerlarationSlider;
    host::Ref<host::Slider> powerSlider;
    host::Ref<host::Slider> nitroSlider;
    host::Ref<host::SceneObject> loading;     ///< overlay whose loader goes on to the level select
    host::Ref<host::SceneObject> backloading; ///< overlay whose loader goes back to the main menu

    void awake() override;
    void start() override;
    void update() override;

    void moveLeft();
    void moveRight();
    void buyVehicle();
    void playGame();
    void backToSelection();
    void backToMain();
    /// Asks the ad mediation for its rewarded-video slot; the garage grants nothing for it.
    void showRewaredVideo();
    void updateCash();
    void changeDiscription(int number);
    void checkforCarLock();
    void done();
    void ShowOutOfCash();

    static void bind(host::ClassBinder<vehicleLockManager>& b);

private:
    void reportBadCatalogue() const;
};
