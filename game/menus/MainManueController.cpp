/*
 * Runs the main menu by switching panels on and off. start() uses up the one-shot ShowLevels flag
 * to choose between the menu and the panel after it, and PlayButtonClick makes the same switch on
 * request. The three link buttons go through ConnectionavailabiltyModified, so they do nothing
 * until its shared instance has woken. The back key and the quit button both lead to the exit
 * panel, where YesExit or NoExit decides.
 */
#include "game/menus/MainManueController.h"

#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"

namespace {

// A panel that is not set is skipped, so the handlers need no tests of their own.
void setShown(const host::Ref<host::SceneObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

// Asks about the whole hierarchy: a panel that is active itself but sits under a hidden parent
// counts as not shown.
bool shownInHierarchy(const host::Ref<host::SceneObject>& panel) {
    return panel && panel->activeInHierarchy();
}

} // namespace

void MainManueController::start() {
    // Decided once per opening of the menu; nothing re-evaluates it while the menu is open.
    auto& prefs = engine().prefs();
    const int showLevels = PrefKeys::get(prefs, PrefKeys::ShowLevels);
    // A value of 1 skips the menu once: writing 0 back makes the next opening show the menu again.
    // Values other than 0 and 1 leave both panels as the scene has them.
    if (showLevels == 1) {
        setShown(CurrentPanel, false);
        setShown(NextPanel, true);
        PrefKeys::set(prefs, PrefKeys::ShowLevels, 0);
    } else if (showLevels == 0) {
        setShown(CurrentPanel, true);
        setShown(NextPanel, false);
    }
    host::logDebug("ShowLevels==" + std::to_string(PrefKeys::get(prefs, PrefKeys::ShowLevels)));
}

void MainManueController::update() {
    // The key can stay held for many frames; testing Exitpanel keeps it from being activated again
    // on each of them.
    if (host::Device::of(engine()).backKeyHeld() && shownInHierarchy(CurrentPanel) &&
        !shownInHierarchy(Exitpanel))
        setShown(Exitpanel, true);
}

void MainManueController::PlayButtonClick() {
    // Play resets the mode to alone; TeamGameMode can still change it afterwards.
    PrefKeys::set(engine().prefs(), PrefKeys::GameMode, 0);
    setShown(CurrentPanel, false);
    setShown(NextPanel, true);
}

void MainManueController::MoreGamesBtnClick() {
    ConnectionavailabiltyModified::openWhenOnline(engine(), MoreGamesURL);
}

void MainManueController::RateUsBtnClick() {
    ConnectionavailabiltyModified::openWhenOnline(engine(), RateUSURL);
}

void MainManueController::PrivacyBtnClick() {
    ConnectionavailabiltyModified::openWhenOnline(engine(), PrivacyPolicyURL);
}

void MainManueController::SettingBtnClick() {
    setShown(SettingPanel, true);
}

void MainManueController::StoreBtnClick() {
    setShown(StorePanel, true);
}

void MainManueController::QuitBtnClick() {
    if (!shownInHierarchy(Exitpanel)) setShown(Exitpanel, true);
}

void MainManueController::YesExit() {
    host::Device::of(engine()).quit();
    PrefKeys::set(engine().prefs(), PrefKeys::ShowLevels, 0);
}

void MainManueController::NoExit() {
    if (shownInHierarchy(Exitpanel)) setShown(Exitpanel, false);
}

void MainManueController::bind(host::ClassBinder<MainManueController>& b) {
    FIELD(b, NextPanel);
    FIELD(b, CurrentPanel);
    FIELD(b, SettingPanel);
    FIELD(b, StorePanel);
    FIELD(b, Exitpanel);
    FIELD(b, MoreGamesURL);
    FIELD(b, RateUSURL);
    FIELD(b, PrivacyPolicyURL);
    METHOD(b, PlayButtonClick);
    METHOD(b, MoreGamesBtnClick);
    METHOD(b, RateUsBtnClick);
    METHOD(b, PrivacyBtnClick);
    METHOD(b, ShareBtnClick);
    METHOD(b, SettingBtnClick);
    METHOD(b, StoreBtnClick);
    METHOD(b, QuitBtnClick);
    METHOD(b, YesExit);
    METHOD(b, NoExit);
}
