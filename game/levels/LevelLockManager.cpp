/*
 * Carries the unlock flags from the store to the buttons in three steps: getAllLevelPrefs reads
 * them into the named fields, setAllLevelPrefs copies those into levelLocks, and lockUnlock
 * applies the array to the buttons. Each step sees only what the one before it left, so the order
 * is fixed. awake does the first step and start the other two; unlockLevels schedules all three
 * again. startLevel saves the chosen level and then enables the loader on the overlay.
 */
#include "game/levels/LevelLockManager.h"

#include "game/ads/AdManager.h"
#include "game/progress/LoadingManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneOrder.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Button.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Text.h"

#include <string>

namespace {

/// The flag fields in the order of PrefKeys::levelUnlockFlags.
constexpr std::array<int LevelLockManager::*, 14> flagFields{
    &LevelLockManager::levelTwo,      &LevelLockManager::levelThree,   &LevelLockManager::levelFour,
    &LevelLockManager::levelFive,     &LevelLockManager::levelSix,     &LevelLockManager::levelSeven,
    &LevelLockManager::levelEight,    &LevelLockManager::levelNine,    &LevelLockManager::levelTen,
    &LevelLockManager::levelEleven,   &LevelLockManager::levelTwelve,  &LevelLockManager::levelThirteen,
    &LevelLockManager::levelFourteen, &LevelLockManager::levelFifteen,
};
// The loops below index both arrays with the same k. A key added without a matching field stops
// the build here.
static_assert(flagFields.size() == PrefKeys::levelUnlockFlags.size());

} // namespace

void LevelLockManager::awake() {
    getAllLevelPrefs();
    // startLevel saves the level index plus one under this key, so after level index 3 was started
    // both scrollers are given page 4.
    whichValue = PrefKeys::get(engine().prefs(), PrefKeys::levelNumber);
    if (host::PagedScroller* s = progress::require(myPage, *this, "myPage")) s->startingPage = whichValue;
    if (host::PagedScroller* s = progress::require(bar, *this, "bar")) s->startingPage = whichValue;

    if (buttons.size() != levelLocks.size())
        host::logError(progress::describe(*this) + ": 'buttons' holds " + std::to_string(buttons.size()) +
                       " buttons, one is needed for each of the " + std::to_string(levelLocks.size()) +
                       " levels two to fifteen; levels without a button are left out");
    // Each button gets a slot, even a missing one, so that k means the same level in buttons,
    // m_lockOverlays and levelLocks.
    m_lockOverlays.assign(buttons.size(), nullptr);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const host::Button* button = buttons[k].get();
        if (!button) {
            progress::reportMissing(*this, "buttons/" + std::to_string(k));
            continue;
        }
        // The overlay is remembered now because lockUnlock destroys it later. Looking up child 0
        // at that time could find another child that had moved into its place. A button without
        // children keeps a null slot.
        if (button->object().childCount() > 0) m_lockOverlays[k] = button->object().child(0);
    }
    progress::require(loading, *this, "loading");
    progress::require(moveSlider, *this, "moveSlider");
    progress::require(totalcoins, *this, "totalcoins");
}

void LevelLockManager::start() {
    // levelLocks is all zero, meaning all locked, until this copy is made, so it must come before
    // lockUnlock.
    setAllLevelPrefs();
    lockUnlock();
    if (AdManager* ads = AdManager::Instance.get()) ads->ShowSequence(1);
}

void LevelLockManager::update() {
    if (engine().time().frameCount % 10 != 0) return;
    if (host::Text* text = totalcoins.get())
        text->text = std::to_string(PrefKeys::get(engine().prefs(), PrefKeys::PLAYER_CASH));
}

void LevelLockManager::getAllLevelPrefs() {
    const host::PrefsStore& prefs = engine().prefs();
    // Each element of flagFields is a member pointer, so this->* picks the field for position k: 0
    // is levelTwo and 13 is levelFifteen. Both lists must keep the same order.
    for (std::size_t k = 0; k < flagFields.size(); ++k)
        this->*flagFields[k] = PrefKeys::get(prefs, PrefKeys::levelUnlockFlags[k]);
}

void LevelLockManager::setAllLevelPrefs() {
    for (std::size_t k = 0; k < flagFields.size(); ++k)
        levelLocks[k] = this->*flagFields[k];
}

void LevelLockManager::lockUnlock() {
    // The shorter list ends the loop. With 12 buttons, levels two to thirteen are set and the last
    // two flags are not applied.
    for (std::size_t k = 0; k < levelLocks.size() && k < buttons.size(); ++k) {
        host::Button* button = buttons[k].get();
        if (!button) continue;
        if (levelLocks[k] != 0) {
            // Forgotten once destroyed, so the overlay goes once however often the grid is refreshed.
            if (host::SceneObject* overlay = m_lockOverlays[k].get()) engine().destroy(overlay);
            m_lockOverlays[k].reset();
            button->interactable = true;
        } else {
            button->interactable = false;
        }
    }
}

// The 0-based index is stored unchanged in currentLevel and under level, but plus one under
// levelNumber: level three arrives as 2 and is saved as 2 and 3. The overlay appears at once,
// while its LoadingManager is enabled only after these writes, so that it starts with the new
// choice in place.
void LevelLockManager::startLevel(int levelNumber) {
    progress::setActive(loading, true, *this, "loading");
    PlayerPositionManager::currentLevel = levelNumber;
    host::PrefsStore& prefs = engine().prefs();
    PrefKeys::set(prefs, PrefKeys::levelNumber, levelNumber + 1);
    PrefKeys::set(prefs, PrefKeys::level, levelNumber);
    if (host::SceneObject* overlay = loading.get()) {
        if (LoadingManager* loader = overlay->getComponent<LoadingManager>())
            loader->setEnabled(true);
        else
            host::logError(progress::describe(*this) + ": the 'loading' overlay '" + overlay->path() +
                           "' has no LoadingManager; the level cannot be loaded");
    }
}

void LevelLockManager::unlockLevels(int number) {
    // Flag k belongs to level k + 2, so the index of one level is also the position of the next
    // level's flag. Index 0 opens level two and 13 opens level fifteen; 14, the last level, has no
    // flag and writes nothing, though the refresh still runs.
    if (number >= 0 && number < static_cast<int>(PrefKeys::levelUnlockFlags.size()))
        PrefKeys::set(engine().prefs(), PrefKeys::levelUnlockFlags[static_cast<std::size_t>(number)], 1);
    // The rising delays keep the steps in the order read, copy, apply. The methods are named by
    // strings, so renaming one means changing it here as well.
    invoke("getAllLevelPrefs", 0.2f);
    invoke("setAllLevelPrefs", 0.3f);
    invoke("lockUnlock", 0.4f);
}

void LevelLockManager::doJob() {
    // Uses the page read on waking; the store is not read again.
    if (host::PagedScroller* s = progress::require(bar, *this, "bar")) s->startingPage = whichValue;
}

void LevelLockManager::moveLeft() {
    if (host::Scrollbar* s = progress::require(moveSlider, *this, "moveSlider"))
        s->setValue(s->value() + moveValue);
}

void LevelLockManager::moveRight() {
    if (host::Scrollbar* s = progress::require(moveSlider, *this, "moveSlider"))
        s->setValue(s->value() - moveValue);
}

void LevelLockManager::backToMain() {
    engine().scenes().loadScene(SceneOrder::mainMenuName);
}

// The garage comes just before this screen in the build order.
void LevelLockManager::backToShop() {
    // The target is relative: from build index 3 this loads scene 2, so moving either scene in the
    // build order changes where the button leads.
    engine().scenes().loadScene(engine().scenes().activeBuildIndex() - 1);
}

// levelLocks and m_lockOverlays are not bound, as both are worked out at run time from the flags
// and the buttons.
void LevelLockManager::bind(host::ClassBinder<LevelLockManager>& b) {
    FIELD(b, loading);
    FIELD(b, myPage);
    FIELD(b, bar);
    FIELD(b, levelTwo);
    FIELD(b, levelThree);
    FIELD(b, levelFour);
    FIELD(b, levelFive);
    FIELD(b, levelSix);
    FIELD(b, levelSeven);
    FIELD(b, levelEight);
    FIELD(b, levelNine);
    FIELD(b, levelTen);
    FIELD(b, levelEleven);
    FIELD(b, levelTwelve);
    FIELD(b, levelThirteen);
    FIELD(b, levelFourteen);
    FIELD(b, levelFifteen);
    FIELD(b, buttons);
    FIELD(b, moveSlider);
    FIELD(b, moveValue);
    FIELD(b, totalcoins);
    FIELD(b, whichValue);
    METHOD(b, startLevel);
    METHOD(b, unlockLevels);
    METHOD(b, getAllLevelPrefs);
    METHOD(b, setAllLevelPrefs);
    METHOD(b, lockUnlock);
    METHOD(b, doJob);
    METHOD(b, moveLeft);
    METHOD(b, moveRight);
    METHOD(b, backToMain);
    METHOD(b, backToShop);
}
