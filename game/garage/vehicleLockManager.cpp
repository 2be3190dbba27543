/*
 * Keeps the garage display in step with the saved data through one refresh path: done() re-reads
 * ownership and cash, then changeDiscription redraws the selected truck. update() runs that path
 * periodically and buyVehicle() runs it right after a sale, while moveLeft and moveRight only
 * redraw, using the isLocked flags left by the last read. index is the shared state: it decides
 * which truck is shown, sold and handed over by playGame. changeDiscription also records
 * currentCarPrice, which buyVehicle charges, so a truck has to be drawn before it is sold.
 */
#include "game/garage/vehicleLockManager.h"

#include "game/ads/AdManager.h"
#include "game/garage/GarageUi.h"
#include "game/garage/UP_GRADE.h"
#include "game/garage/upgradeButton.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <set>
#include <string>

host::Ref<vehicleLockManager> vehicleLockManager::instance;

using garage::show;
using garage::write;

void vehicleLockManager::awake() {
    instance = this;
    // A level may have been left paused.
    engine().setTimeScale(1);
    reportBadCatalogue();
    // The first truck is given to the player by writing its ownership key on each wake. This must
    // come before checkforCarLock below, or a new player would see that truck locked until the
    // next refresh.
    if (!cars.empty()) engine().prefs().setInt(cars.front().Name, 1);
    progress::require(plyerCash, *this, "plyerCash");
    progress::require(priceText, *this, "priceText");
    progress::require(name, *this, "name");
    progress::require(buyBTN, *this, "buyBTN");
    progress::require(playBTN, *this, "playBTN");
    progress::require(UpGrade, *this, "UpGrade");
    progress::require(priceTextHolder, *this, "priceTextHolder");
    progress::require(truckHolder, *this, "truckHolder");
    progress::require(maxLimit, *this, "maxLimit");
    progress::require(handlingSlider, *this, "handlingSlider");
    progress::require(accerlarationSlider, *this, "accerlarationSlider");
    progress::require(powerSlider, *this, "powerSlider");
    progress::require(nitroSlider, *this, "nitroSlider");
    progress::require(loading, *this, "loading");
    progress::require(backloading, *this, "backloading");
    if (progress::require(outOfCash, *this, "outOfCash")) outOfCash->setActive(false);
    checkforCarLock();
    updateCash();
}

// Only reports: faulty entries stay in the catalogue. An empty Name is never added to the set, so
// two empty names are each logged as empty and not as a repeat. With names A, B, A the message is
// for cars/2, the later of the pair.
void vehicleLockManager::reportBadCatalogue() const {
    if (cars.empty()) {
        host::logError(progress::describe(*this) + ": 'cars' is empty; the garage needs at least one truck");
        return;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string where = progress::describe(*this) + ": cars/" + std::to_string(i);
        if (cars[i].Name.empty())
            host::logError(where + " has an empty Name, which cannot serve as its ownership key");
        else if (!seen.insert(cars[i].Name).second)
            host::logError(where + " repeats the Name '" + cars[i].Name +
                           "'; the two trucks share one ownership key");
        if (!cars[i].CarObject)
            host::logError(where + ": reference 'CarObject' is not set or its target is gone");
    }
}

void vehicleLockManager::start() {
    // The isLocked flags were filled in awake, so the first drawing already shows the right
    // buttons.
    changeDiscription(index);
}

void vehicleLockManager::update() {
    if (engine().time().frameCount % 10 == 0) done();
}

void vehicleLockManager::checkforCarLock() {
    const host::PrefsStore& prefs = engine().prefs();
    for (Vehicle& car : cars)
        car.isLocked = prefs.getInt(car.Name, 0) == 0;
}

void vehicleLockManager::updateCash() {
    write(plyerCash, std::to_string(PrefKeys::get(engine().prefs(), PrefKeys::PLAYER_CASH)));
}

// Walks the whole catalogue so that the previously shown truck is hidden on the way. A number
// outside the catalogue matches nothing: all trucks are hidden, while the price, texts and buttons
// stay as they were.
void vehicleLockManager::changeDiscription(int number) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        Vehicle& car = cars[i];
        if (static_cast<int>(i) != number) {
            show(car.CarObject, false);
            continue;
        }
        show(car.CarObject, true);
        // Kept for buyVehicle, which tests and charges this value instead of reading the entry
        // again.
        currentCarPrice = car.price;
        write(priceText, std::to_string(car.price));
        write(name, car.Name);
        // The upgrade panel is optional: with no live instance this step is skipped and the
        // buttons below are still set. It is given index, not number, so callers must pass the
        // current index for the panel and the truck to match.
        if (UP_GRADE* panel = UP_GRADE::instance.get()) {
            panel->UpGradePanel(index);
            panel->handleTextes();
            panel->accerlarationTextes();
            panel->powerTextes();
            panel->nitroTextes();
        }
        show(playBTN, !car.isLocked);
        show(buyBTN, car.isLocked);
        show(UpGrade, !car.isLocked);
        if (car.isLocked) {
            // Slide the upgrade panel in: a truck not owned has no upgrades to offer.
            if (upgradeButton* toggle = upgradeButton::instance.get()) {
                // Written before each call, because a locked truck comes through here on every
                // refresh and the toggle must start from the same index each time.
                toggle->index = 1;
                toggle->upGrageCall();
            }
        }
        show(priceTextHolder, car.isLocked);
    }
}

// The flags have to be re-read before the redraw, since changeDiscription picks the buttons from
// isLocked. In the reverse order a truck just bought would still show its buy button until the
// next refresh.
void vehicleLockManager::done() {
    checkforCarLock();
    updateCash();
    changeDiscription(index);
}

void vehicleLockManager::buyVehicle() {
    host::PrefsStore& prefs = engine().prefs();
    const int cash = PrefKeys::get(prefs, PrefKeys::PLAYER_CASH);
    // Cash equal to the price is enough: 500 against a price of 500 goes through and leaves 0,
    // while 499 opens the out-of-cash panel. Nothing has been written to the store at this point.
    if (cash < currentCarPrice) {
        ShowOutOfCash();
        return;
    }
    if (index < 0 || index >= static_cast<int>(cars.size())) {
        host::logError(progress::describe(*this) + ": index " + std::to_string(index) +
                       " names no truck of the catalogue; nothing bought");
        return;
    }
    // Both writes come before done(), which reads them back for the display. With 800 cash and a
    // price of 500, the store holds 300 and the ownership key 1 when the screen is redrawn.
    PrefKeys::set(prefs, PrefKeys::PLAYER_CASH, cash - currentCarPrice);
    prefs.setInt(cars[static_cast<std::size_t>(index)].Name, 1);
    done();
}

void vehicleLockManager::ShowOutOfCash() {
    show(truckHolder, false);
    show(outOfCash, true);
}

void vehicleLockManager::backToSelection() {
    show(truckHolder, true);
    show(outOfCash, false);
}

void vehicleLockManager::moveLeft() {
    if (cars.empty()) return;
    // Wraps around: with five trucks, 3 goes to 2 and 0 goes to 4. A negative index also lands on
    // the last truck. The empty test above keeps this from producing -1.
    index = index <= 0 ? static_cast<int>(cars.size()) - 1 : index - 1;
    changeDiscription(index);
}

void vehicleLockManager::moveRight() {
    if (cars.empty()) return;
    // Wraps the other way: with five trucks, 3 goes to 4 and 4 goes to 0. An index past the end
    // also returns to 0.
    index = index < static_cast<int>(cars.size()) - 1 ? index + 1 : 0;
    changeDiscription(index);
}

void vehicleLockManager::playGame() {
    // Set before the overlay is activated, so whatever the overlay starts finds the choice already
    // in place. changeDiscription offers playBTN only while the truck is unlocked.
    TruckSwitchManager::SELECTED_TRUCK = index;
    progress::setActive(loading, true, *this, "loading");
}

void vehicleLockManager::backToMain() {
    progress::setActive(backloading, true, *this, "backloading");
}

void vehicleLockManager::showRewaredVideo() {
    if (AdManager* ads = AdManager::Instance.get()) ads->ShowSequence(6);
}

void vehicleLockManager::bind(host::ClassBinder<vehicleLockManager>& b) {
    FIELD(b, cars);
    FIELD(b, index);
    FIELD(b, currentCarPrice);
    FIELD(b, plyerCash);
    FIELD(b, priceText);
    FIELD(b, name);
    FIELD(b, buyBTN);
    FIELD(b, playBTN);
    FIELD(b, UpGrade);
    FIELD(b, priceTextHolder);
    FIELD(b, truckHolder);
    FIELD(b, outOfCash);
    FIELD(b, maxLimit);
    FIELD(b, handlingSlider);
    FIELD(b, accerlarationSlider);
    FIELD(b, powerSlider);
    FIELD(b, nitroSlider);
    FIELD(b, loading);
    FIELD(b, backloading);
    METHOD(b, moveLeft);
    METHOD(b, moveRight);
    METHOD(b, buyVehicle);
    METHOD(b, playGame);
    METHOD(b, backToSelection);
    METHOD(b, backToMain);
    METHOD(b, showRewaredVideo);
    METHOD(b, updateCash);
    METHOD(b, changeDiscription);
    METHOD(b, checkforCarLock);
    METHOD(b, done);
    METHOD(b, ShowOutOfCash);
}
