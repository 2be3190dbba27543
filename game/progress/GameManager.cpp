/*
 * Runs a level's menus, sounds, rewards and loading screens. awake resets the time scale and hides
 * the menus; start fits the completion menu to the level. From then on the handlers work on two
 * shared switches, the engine's time scale and `TimeManager::isTimerPaused`: pausing, objectives
 * and the end of a level stop both, resuming releases both. `PlayerPositionManager::currentLevel`,
 * counted from 0, picks the objective text, the payment and the unlock flag. Ad sequences are
 * requested after the state is set, so a scene without an ad manager goes through the same steps.
 */
#include "game/progress/GameManager.h"

#include "game/ads/AdManager.h"
#include "game/progress/LevelSound.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "game/progress/TimeManager.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace {

constexpr int levelCash = 1000; ///< every level pays the same
constexpr int lastPayingLevel = 14;
constexpr int objectiveLevels = 10; ///< only levels 0 to 9 show an objective from the data

// A missing ad manager (a scene run on its own) means the request does nothing.
void showAdSequence(int slot) {
    if (AdManager* ads = AdManager::Instance.get()) ads->ShowSequence(slot);
}
void showBanner() {
    if (AdManager* ads = AdManager::Instance.get()) ads->ShowBanner();
}
void hideBanner() {
    if (AdManager* ads = AdManager::Instance.get()) ads->HideBanner();
}

} // namespace

host::Ref<GameManager> GameManager::instance;

void GameManager::awake() {
    // The manager that wakes last is the shared one.
    instance = this;
    progress::setActive(environment, true, *this, "environment");
    engine().setTimeScale(1);
    progress::setActive(pauseMenu, false, *this, "pauseMenu");
    progress::setActive(levelFailedMenu, false, *this, "levelFailedMenu");
    progress::setActive(levelCompleteMenu, false, *this, "levelCompleteMenu");
    progress::setActive(objectiveMenu, false, *this, "objectiveMenu");
    progress::setActive(timesUp, false, *this, "timesUp");
    objectiveSetter(PlayerPositionManager::currentLevel);
}

void GameManager::start() {
    // With howManyLevels 10, level 9 is the last, since 9 >= 9. Subtracting in long long keeps a
    // count of 0 from wrapping; the limit is then -1 and level 0 is already last.
    const bool lastLevel = PlayerPositionManager::currentLevel >= static_cast<long long>(howManyLevels) - 1;
    progress::setActive(nextBtn, !lastLevel, *this, "nextBtn");
    progress::setActive(congo, lastLevel, *this, "congo");
    playClip(bgMusic, "bgMusic");
    hideBanner();
}

// Game time and the level timer are stopped separately, so hideObjective has to release both.
void GameManager::showObjectives() {
    engine().setTimeScale(0);
    progress::setActive(objectiveMenu, true, *this, "objectiveMenu");
    TimeManager::isTimerPaused = true;
}

void GameManager::readForGame() {
    engine().setTimeScale(1);
    hideObjective();
}

void GameManager::hideObjective() {
    progress::setActive(objectiveMenu, false, *this, "objectiveMenu");
    engine().setTimeScale(1);
    TimeManager::isTimerPaused = false;
}

void GameManager::pauseGame() {
    progress::setActive(pauseMenu, true, *this, "pauseMenu");
    engine().setTimeScale(0);
    TimeManager::isTimerPaused = true;
    showAdSequence(1);
}

void GameManager::resumeGame() {
    progress::setActive(pauseMenu, false, *this, "pauseMenu");
    engine().setTimeScale(1);
    TimeManager::isTimerPaused = false;
}

// Does not touch the time scale, which is still 0 when this follows a pause; anything run by the
// loading object must allow for that.
void GameManager::restartGame() {
    EnableSounds();
    progress::setActive(restartLoading, true, *this, "restartLoading");
}

void GameManager::timesUpNow() {
    progress::setActive(timesUp, true, *this, "timesUp");
    TimeManager::isTimerPaused = true;
    engine().setTimeScale(0);
    EnableSounds();
    showAdSequence(0);
}

// Takes the same steps as timesUpNow with another menu; neither pays cash nor unlocks a level.
void GameManager::levelFailed() {
    progress::setActive(levelFailedMenu, true, *this, "levelFailedMenu");
    TimeManager::isTimerPaused = true;
    engine().setTimeScale(0);
    EnableSounds();
    showAdSequence(0);
}

void GameManager::levelComplete() {
    // Each cashEarned call adds cash, so the flag lets only the first completion pay; unlocking
    // again would change nothing.
    if (m_completed) {
        host::logDebug(progress::describe(*this) + ": level already completed; the repeat pays nothing");
        return;
    }
    m_completed = true;
    progress::setActive(levelCompleteMenu, true, *this, "levelCompleteMenu");
    cashEarned(PlayerPositionManager::currentLevel);
    unlockLevels(PlayerPositionManager::currentLevel);
    engine().setTimeScale(0);
    EnableSounds();
    TimeManager::isTimerPaused = true;
    showAdSequence(1);
}

void GameManager::objectiveSetter(int number) {
    // Level 9 is looked up in the data; level 10 or a negative one keeps the scene's text.
    if (number < 0 || number >= objectiveLevels) return;
    host::Text* text = progress::require(objText, *this, "objText");
    if (!text) return;
    // Data without an entry for this level keeps the scene's text (the error names the asset).
    if (const std::string* objective = levelObjectiveOf(mgameEmpire, number, progress::describe(*this)))
        text->text = *objective;
}

void GameManager::cashEarned(int number) {
    // Level 14 still adds 1000 to the saved cash; level 15 adds nothing and leaves `i` unchanged.
    if (number < 0 || number > lastPayingLevel) return;
    i = PrefKeys::add(engine().prefs(), PrefKeys::PLAYER_CASH, levelCash);
}

void GameManager::unlockLevels(int number) {
    // Checked against the flag list itself, so a level beyond it writes nothing: with n flags, n -
    // 1 is the last index accepted.
    if (number < 0 || number >= static_cast<int>(PrefKeys::levelUnlockFlags.size())) return;
    PrefKeys::set(engine().prefs(), PrefKeys::levelUnlockFlags[static_cast<std::size_t>(number)], 1);
}

void GameManager::playLevelCompleteSounds() {
    playClip(levelCompleteSound, "levelCompleteSound");
}

void GameManager::nextLevel() {
    progress::setActive(levelCompleteMenu, false, *this, "levelCompleteMenu");
    engine().setTimeScale(1);
    // Has to come before the increment, since the flag belongs to the level just played. The
    // increment has no upper limit of its own; start hides nextBtn on the last level.
    unlockLevels(PlayerPositionManager::currentLevel);
    ++PlayerPositionManager::currentLevel;
    progress::setActive(levelSelectionLoading, true, *this, "levelSelectionLoading");
    EnableSounds();
    showAdSequence(0);
    showBanner();
}

// Unlike nextLevel, leaves the current level number as it is.
void GameManager::backToMain() {
    progress::setActive(backLoading, true, *this, "backLoading");
    EnableSounds();
    showAdSequence(0);
    showBanner();
}

void GameManager::EnableSounds() {
    setLevelSoundOn(engine(), true);
}

void GameManager::playClip(const host::AudioClip& clip, const char* field) {
    host::AudioSource* source = progress::require(mAudioSource, *this, "mAudioSource");
    if (!source) return;
    // An empty clip only gives a warning and still replaces the former one. Music and completion
    // sound share this source, so the later one displaces the earlier.
    if (!clip) host::logWarning(progress::describe(*this) + ": clip '" + field + "' has nothing to play");
    source->clip = clip;
    source->play();
}

void GameManager::bind(host::ClassBinder<GameManager>& b) {
    FIELD(b, mgameEmpire);
    FIELD(b, mAudioSource);
    FIELD(b, bgMusic);
    FIELD(b, levelCompleteSound);
    FIELD(b, restartLoading);
    FIELD(b, levelSelectionLoading);
    FIELD(b, backLoading);
    FIELD(b, pauseMenu);
    FIELD(b, levelFailedMenu);
    FIELD(b, levelCompleteMenu);
    FIELD(b, timesUp);
    FIELD(b, objectiveMenu);
    FIELD(b, objText);
    FIELD(b, nextBtn);
    FIELD(b, congo);
    FIELD(b, howManyLevels);
    FIELD(b, environment);
    FIELD(b, i);
    METHOD(b, showObjectives);
    METHOD(b, readForGame);
    METHOD(b, hideObjective);
    METHOD(b, pauseGame);
    METHOD(b, resumeGame);
    METHOD(b, restartGame);
    METHOD(b, nextLevel);
    METHOD(b, backToMain);
    METHOD(b, levelComplete);
    METHOD(b, levelFailed);
    METHOD(b, timesUpNow);
    METHOD(b, playLevelCompleteSounds);
    METHOD(b, objectiveSetter);
    METHOD(b, cashEarned);
    METHOD(b, unlockLevels);
    METHOD(b, EnableSounds);
}
