/*
 * Turns the saved tier and its unlocked count into open and locked buttons, and a pressed button
 * into a saved level and weapon. readTier loads the count into levelID and calls showlock, which
 * sets the buttons and then caps levelID at MaxLevel. setStartingPage works from that capped
 * value, so it has to run after readTier. LevelIndex stores the choice, swaps the panels through
 * Loadlevel and then deals with the weapon.
 */
#include "game/levels/LevelController.h"

#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Button.h"
#include "host/ui/PagedScroller.h"

#include <array>
#include <string>

namespace {

/// Unlocked-count key of each tier, by the "Difficulty" value: easy, medium, hard.
constexpr std::array tierCounts{PrefKeys::EasyLevelUnlock, PrefKeys::MediamLevelUnlock,
                                PrefKeys::HardLevelUnlock};

/// Levels 3 to 8 award weapons 2 to 7: the weapon is the level number minus one.
constexpr int firstWeaponLevel = 3;
/// From this level on the weapon is selected only when it is granted for the first time.
constexpr int firstGrantOnlyLevel = 6;
constexpr int lastWeaponLevel = 8;

} // namespace

void LevelController::awake() {
    // Only a shortage is reported: showlock walks the buttons, so surplus images are never
    // reached.
    if (LockImages.size() < LevelButtons.size())
        host::logError(progress::describe(*this) + ": 'LockImages' holds " +
                       std::to_string(LockImages.size()) + " images for " +
                       std::to_string(LevelButtons.size()) + " level buttons; the rest have no lock image");
    for (std::size_t i = 0; i < LevelButtons.size(); ++i)
        if (!LevelButtons[i]) progress::reportMissing(*this, "LevelButtons/" + std::to_string(i));
    progress::require(LevelSelecPanel, *this, "LevelSelecPanel");
    progress::require(GameDifficultyPanel, *this, "GameDifficultyPanel");
    progress::require(WeaponSelectionPanel, *this, "WeaponSelectionPanel");
    progress::require(LevelScroller, *this, "LevelScroller");
    readTier();
    setStartingPage();
}

void LevelController::start() {
    host::PrefsStore& prefs = engine().prefs();
    // DontRepeate marks the first run. It opens level one in all three tiers once; without the
    // mark, each later start would set the player's saved counts back to 1.
    if (PrefKeys::get(prefs, PrefKeys::DontRepeate) == 0) {
        PrefKeys::set(prefs, PrefKeys::DontRepeate, 1);
        for (const PrefKeys::IntKey& key : tierCounts)
            PrefKeys::set(prefs, key, 1);
    }
    // levelID still holds the count read when the panel woke: on a first run, the 0 from before
    // the counts above existed.
    setStartingPage();
}

void LevelController::update() {
    // Reading again each frame picks up a tier stored by DifficuiltyController without any call
    // between the two classes.
    readTier();
}

void LevelController::readTier() {
    const host::PrefsStore& prefs = engine().prefs();
    const int tier = PrefKeys::get(prefs, PrefKeys::Difficulty);
    // A stored value outside 0 to 2 would index past the key table. It is ignored, and levelID and
    // the buttons keep the state of the last valid read.
    if (tier < 0 || tier >= static_cast<int>(tierCounts.size())) return;
    levelID = PrefKeys::get(prefs, tierCounts[static_cast<std::size_t>(tier)]);
    showlock();
}

void LevelController::setStartingPage() {
    // Levels count from 1 and pages from 0: a count of 4 starts on page 3, the page of level 4.
    if (host::PagedScroller* scroller = LevelScroller.get()) scroller->startingPage = levelID - 1;
}

void LevelController::showlock() {
    for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
        host::Button* button = LevelButtons[i].get();
        host::SceneObject* lock = i < LockImages.size() ? LockImages[i].get() : nullptr;
        // With levelID 3, elements 0 to 2 are open and element 3 onwards is locked; with 0, all
        // are locked. The cast to int matters: in an unsigned comparison, 0 - 1 would become a
        // huge number and no button would be locked.
        const bool locked = static_cast<int>(i) > levelID - 1;
        if (locked) {
            if (lock) lock->setActive(true);
            // A locked button is only made unresponsive; whether its object is active is left
            // alone. Button and lock image are tested separately, so one missing reference does
            // not stop the other from being set.
            if (button) button->interactable = false;
        } else {
            if (button) {
                button->object().setActive(true);
                button->interactable = true;
            }
            if (lock) lock->setActive(false);
        }
    }
    // The buttons follow the full count; only the starting page is held to MaxLevel.
    if (MaxLevel < levelID) levelID = MaxLevel;
}

void LevelController::LevelIndex(int level) {
    host::PrefsStore& prefs = engine().prefs();
    PrefKeys::set(prefs, PrefKeys::LevelNumber, level);
    Loadlevel();
    const int n = PrefKeys::get(prefs, PrefKeys::LevelNumber);
    // Other levels leave the selected weapon as it was.
    if (n < firstWeaponLevel || n > lastWeaponLevel) return;
    const int weapon = n - 1;
    const std::string key = PrefKeys::weaponKey(weapon);
    const bool granted = prefs.getInt(key, 0) == 1;
    // Level 4 gives weapon 3 and selects it again on each later visit. Level 7 gives weapon 6 and
    // selects it the first time only; after that the player's own selection stands.
    if (granted && n >= firstGrantOnlyLevel) return;
    if (!granted) prefs.setInt(key, 1);
    PrefKeys::set(prefs, PrefKeys::SlectedWeaponIndex, weapon);
}

void LevelController::Loadlevel() {
    progress::setActive(WeaponSelectionPanel, true, *this, "WeaponSelectionPanel");
    progress::setActive(LevelSelecPanel, false, *this, "LevelSelecPanel");
}

void LevelController::BackButton() {
    progress::setActive(LevelSelecPanel, false, *this, "LevelSelecPanel");
    progress::setActive(GameDifficultyPanel, true, *this, "GameDifficultyPanel");
}

void LevelController::bind(host::ClassBinder<LevelController>& b) {
    FIELD(b, LevelSelecPanel);
    FIELD(b, GameDifficultyPanel);
    FIELD(b, WeaponSelectionPanel);
    FIELD(b, LevelButtons);
    FIELD(b, LockImages);
    FIELD(b, levelID);
    FIELD(b, MaxLevel);
    FIELD(b, LevelScroller);
    METHOD(b, LevelIndex);
    METHOD(b, Loadlevel);
    METHOD(b, BackButton);
    METHOD(b, showlock);
}
