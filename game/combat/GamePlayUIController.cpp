/*
 * Runs a combat mission's interface from the typed objective to the win or fail panel. start()
 * restores the time scale, reads the mission number and types the objective; the buttons then swap
 * panels and change the time scale. LevelUpMethod and LevelFailMethod share the flags LevelUpp and
 * LevelFaill to settle one outcome, then start a sequence that waits, shows its panel, types its
 * text and stops game time. The texts go through one shared typewriter, so pointTypewriter must
 * choose the label before type() hands over a text.
 */
#include "game/combat/GamePlayUIController.h"

#include "game/combat/TypeWritter.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneRefs.h"
#include "host/audio/AudioListener.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Text.h"

#include <cstddef>

host::Ref<GamePlayUIController> GamePlayUIController::share;

void GamePlayUIController::awake() {
    share = this;
}

void GamePlayUIController::start() {
    share = this;
    // Pause and both outcome sequences set the scale to 0, and the replay, home and next handlers
    // do not restore it, so a starting mission does.
    if (engine().time().timeScale != 1) engine().setTimeScale(1);
    LevelNumber = PrefKeys::get(engine().prefs(), PrefKeys::LevelNumber);
    // Searched for only when the field is not already set, and before StartLevelObective, which
    // needs it.
    if (!_TypeWritter) _TypeWritter = engine().findComponent<TypeWritter>();
    StartLevelObective();
}

void GamePlayUIController::PauseBtnClick() {
    // The outcome delays count game time, so a win or fail still waiting for its panel stays on
    // hold until ResumeBtnClick.
    engine().setTimeScale(0);
    progress::setActive(GamePlayPanel, false, *this, "GamePlayPanel");
    progress::setActive(PausePanel, true, *this, "PausePanel");
}

void GamePlayUIController::ResumeBtnClick() {
    engine().setTimeScale(1);
    progress::setActive(GamePlayPanel, true, *this, "GamePlayPanel");
    progress::setActive(PausePanel, false, *this, "PausePanel");
}

void GamePlayUIController::ReplayBtnClick() {
    progress::setActive(LoadingPanelCurrent, true, *this, "LoadingPanelCurrent");
    progress::setActive(GamePlayPanel, true, *this, "GamePlayPanel");
    progress::setActive(PausePanel, false, *this, "PausePanel");
    progress::setActive(levelFailedPanel, false, *this, "levelFailedPanel");
    progress::setActive(levelUpPanel, false, *this, "levelUpPanel");
}

void GamePlayUIController::HomeBtClick() {
    progress::setActive(LoadingPanelBack, true, *this, "LoadingPanelBack");
    progress::setActive(PausePanel, false, *this, "PausePanel");
    progress::setActive(levelFailedPanel, false, *this, "levelFailedPanel");
    progress::setActive(levelUpPanel, false, *this, "levelUpPanel");
}

void GamePlayUIController::NextLevelButton() {
    progress::setActive(LoadingPanelBack, true, *this, "LoadingPanelBack");
    PrefKeys::set(engine().prefs(), PrefKeys::ShowLevels, 1);
    // The unlock is saved on this press; LevelUpMethod saves nothing, so a win left through
    // HomeBtClick does not run it.
    UnlockNextLevelMethod();
}

void GamePlayUIController::ObjectstartBtnClikck() {
    // untilTyped polls this same flag for the outcome texts, so a true left behind by the
    // objective is cleared here.
    if (TypeWritter* typewriter = _TypeWritter.get()) typewriter->TypingCompleted = false;
    progress::setActive(LevelObjectPanel, false, *this, "LevelObjectPanel");
    // Only a volume of exactly 0 is raised; another level is kept as it is.
    if (host::AudioListener::volume(engine()) == 0) host::AudioListener::setVolume(engine(), 1);
    progress::setActive(LevelContainer, true, *this, "LevelContainer");
    if (engine().time().timeScale != 1) engine().setTimeScale(1);
}

void GamePlayUIController::StartLevelObective() {
    progress::setActive(LevelObjectPanel, true, *this, "LevelObjectPanel");
    // Mission numbers start at 1 and the list at 0, so mission 1 types entry 0. Without a
    // typewriter the panel still shows, but with no typed text.
    if (pointTypewriter(LevelObejctiveText)) type(LevelObjectiveTxts, LevelNumber - 1, "LevelObjectiveTxts");
}

void GamePlayUIController::UnlockNextLevelMethod() {
    host::PrefsStore& prefs = engine().prefs();
    // Raises the saved number only; the field LevelNumber still names the mission just won, which
    // the unlock test below relies on. This must come before the switch, because moving up a tier
    // overwrites the saved number with 1.
    PrefKeys::set(prefs, PrefKeys::LevelNumber, PrefKeys::get(prefs, PrefKeys::LevelNumber) + 1);
    // Only winning the highest unlocked mission of a tier unlocks one more; a replay unlocks nothing.
    auto unlockInTier = [&](PrefKeys::IntKey unlocked) {
        // With mission 3 won and a saved count of 5, 5 > 3 marks a replay and nothing changes;
        // with a count of 3 the count goes up by one.
        if (PrefKeys::get(prefs, unlocked) > LevelNumber) return false;
        return PrefKeys::add(prefs, unlocked, 1) >= missionsPerTier;
    };
    switch (PrefKeys::get(prefs, PrefKeys::Difficulty)) {
    case 0:
        if (unlockInTier(PrefKeys::EasyLevelUnlock)) {
            PrefKeys::set(prefs, PrefKeys::Difficulty, 1);
            PrefKeys::set(prefs, PrefKeys::LevelNumber, 1);
        }
        break;
    case 1:
        if (unlockInTier(PrefKeys::MediamLevelUnlock)) {
            PrefKeys::set(prefs, PrefKeys::Difficulty, 2);
            PrefKeys::set(prefs, PrefKeys::LevelNumber, 1);
        }
        break;
    case 2:
        // No tier above hard: the count grows past ten.
        unlockInTier(PrefKeys::HardLevelUnlock);
        break;
    default:
        break;
    }
}

void GamePlayUIController::LevelUpMethod() {
    // Read before the flag is set, or the first call would take its own flag for an earlier
    // outcome. The flag is set even for a late call, so both flags can end up true although only
    // the first outcome shows its panel.
    const bool decided = LevelUpp || LevelFaill;
    LevelUpp = true;
    if (decided) return;
    pointTypewriter(LevelUpText);
    startSequence(LevelUpDelay());
}

void GamePlayUIController::LevelFailMethod() {
    const bool decided = LevelUpp || LevelFaill;
    LevelFaill = true;
    if (decided) return;
    host::logDebug("Level Fail is called");
    pointTypewriter(LevelFailText);
    startSequence(LevelFailDelay());
}

host::Sequence GamePlayUIController::LevelUpDelay() {
    // This wait runs on game time, so the scale may only drop to 0 at the end of the sequence;
    // stopping earlier would keep the wait from finishing.
    co_await host::WaitSeconds{levelUpWait};
    LevelUPPanelActive();
    co_await untilTyped(ComplementTextLevelComplete());
    host::logDebug("Ok Ok");
    // With no win text or no typewriter, untilTyped returns at once, so the buttons still appear.
    // Empty entries are skipped.
    for (const auto& button : LevelUpButtons)
        if (host::SceneObject* shown = button.get()) shown->setActive(true);
    engine().setTimeScale(0);
    if (TypeWritter* typewriter = _TypeWritter.get()) typewriter->TypingCompleted = false;
}

host::Sequence GamePlayUIController::LevelFailDelay() {
    co_await host::WaitSeconds{levelFailWait};
    LevelFailPanelActive();
    co_await untilTyped(LevelFailInstructionText());
    engine().setTimeScale(0);
}

void GamePlayUIController::LevelUPPanelActive() {
    progress::setActive(levelUpPanel, true, *this, "levelUpPanel");
    progress::setActive(GamePlayPanel, false, *this, "GamePlayPanel");
}

void GamePlayUIController::LevelFailPanelActive() {
    progress::setActive(levelFailedPanel, true, *this, "levelFailedPanel");
    progress::setActive(GamePlayPanel, false, *this, "GamePlayPanel");
}

bool GamePlayUIController::ComplementTextLevelComplete() {
    return type(LevelCompleteText, LevelNumber - 1, "LevelCompleteText");
}

bool GamePlayUIController::LevelFailInstructionText() {
    const std::vector<std::string>* texts = &LevelFailTexts;
    const char* list = "LevelFailTexts";
    // The reasons are tested in a fixed order: with both MineExploded and TimeOut set, the mine
    // texts are used. With none set, the general list chosen above stays.
    if (MineExploded) {
        texts = &LevelFailText_Mines;
        list = "LevelFailText_Mines";
    } else if (gernadeKill) {
        texts = &LevelFailText_Grenad;
        list = "LevelFailText_Grenad";
    } else if (TimeOut) {
        texts = &LevelFailText_Time;
        list = "LevelFailText_Time";
    } else {
        host::logDebug("Code in else text");
    }
    // Checked before the draw, since an empty list would make the last index -1.
    if (texts->empty()) {
        host::logError(progress::describe(*this) + ": '" + list + "' is empty, so no fail text is shown");
        return false;
    }
    // Drawn from all but the last entry, which a list of two or more never shows.
    const int last = static_cast<int>(texts->size()) - 1;
    // A list of four gives last = 3 and draws entries 0 to 2; a single text gives the range 0 to
    // 0.
    return type(*texts, host::Device::of(engine()).randomRange(0, last), list);
}

// The outcome methods ignore the result, because type() checks for the typewriter again before
// using it.
bool GamePlayUIController::pointTypewriter(const host::Ref<host::Text>& label) {
    TypeWritter* typewriter = _TypeWritter.get();
    if (!typewriter) {
        host::logError(progress::describe(*this) + ": the scene has no TypeWritter, so no text is typed");
        return false;
    }
    typewriter->_TextLabel = label;
    return true;
}

bool GamePlayUIController::type(const std::vector<std::string>& texts, int index, const char* list) {
    TypeWritter* typewriter = _TypeWritter.get();
    // Silent because pointTypewriter has already reported the missing typewriter.
    if (!typewriter) return false;
    // A LevelNumber of 0 arrives as index -1, so the sign is tested before the cast to an unsigned
    // type.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        host::logError(progress::describe(*this) + ": '" + list + "' has no entry for mission " +
                       std::to_string(LevelNumber) + ", so the panel stays untyped");
        return false;
    }
    typewriter->AutoTypeMethod(texts[static_cast<std::size_t>(index)]);
    return true;
}

host::Sequence GamePlayUIController::untilTyped(bool typing) {
    TypeWritter* typewriter = _TypeWritter.get();
    // When type() started nothing, the completion flag might never turn true, so there must be no
    // wait.
    if (!typing || !typewriter) co_return;
    const host::Ref<TypeWritter> watched = typewriter;
    // The condition holds its own copy of the handle and also ends the wait once that handle is
    // empty, so the sequence does not hang on a typewriter that is gone.
    co_await host::WaitUntil{[watched] { return !watched || watched->TypingCompleted; }};
}

void GamePlayUIController::bind(host::ClassBinder<GamePlayUIController>& b) {
    FIELD(b, LoadingPanelBack);
    FIELD(b, LoadingPanelCurrent);
    FIELD(b, PausePanel);
    FIELD(b, GamePlayPanel);
    FIELD(b, levelUpPanel);
    FIELD(b, levelFailedPanel);
    FIELD(b, LevelUpButtons);
    FIELD(b, LevelObjectPanel);
    FIELD(b, LevelContainer);
    FIELD(b, LevelObejctiveText);
    FIELD(b, LevelUpText);
    FIELD(b, LevelFailText);
    FIELD(b, LevelObjectiveTxts);
    FIELD(b, LevelCompleteText);
    FIELD(b, LevelFailText_Mines);
    FIELD(b, LevelFailText_Grenad);
    FIELD(b, LevelFailText_Time);
    FIELD(b, LevelFailTexts);
    FIELD(b, LevelNumber);
    FIELD(b, MineExploded);
    FIELD(b, gernadeKill);
    FIELD(b, TimeOut);
    FIELD(b, LevelUpp);
    FIELD(b, LevelFaill);
    FIELD(b, _TypeWritter);
    METHOD(b, PauseBtnClick);
    METHOD(b, ResumeBtnClick);
    METHOD(b, ReplayBtnClick);
    METHOD(b, HomeBtClick);
    METHOD(b, NextLevelButton);
    METHOD(b, ObjectstartBtnClikck);
    METHOD(b, LevelUpMethod);
    METHOD(b, LevelFailMethod);
}
