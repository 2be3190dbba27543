#pragma once
// The level controller: one per level scene, it owns the run of one level from wake-up until the
// player leaves. Mission components and the countdown end the run through it; the level's
// buttons call the rest. It freezes time (scale 0) whenever a menu interrupts play and lets it
// run again (scale 1) on resume, and stops or starts the countdown with it.
//
// A run pays its cash once: a second completion of the same run (two mission components finishing
// in the same step, say) is ignored. Failing and timing out may be raised again; they only
// re-show their panel.
#include "game/progress/gameEmpire.h"
#include "host/audio/AudioClip.h"
#include "host/core/Asset.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class AudioSource;
class SceneObject;
class Text;
} // namespace host

class GameManager : public host::Component {
public:
    /// The level controller of the loaded level scene.
    static host::Ref<GameManager> instance;

    host::AssetRef<gameEmpire> mgameEmpire;
    host::Ref<host::AudioSource> mAudioSource; ///< plays the music, then the level-complete sound
    host::AudioClip bgMusic;
    host::AudioClip levelCompleteSound;
    host::Ref<host::SceneObject> restartLoading;        ///< overlay that reloads the level
    host::Ref<host::SceneObject> levelSelectionLoading; ///< overlay that nextLevel opens
    host::Ref<host::SceneObject> backLoading;           ///< overlay back to the menus
    host::Ref<host::SceneObject> pauseMenu;
    host::Ref<host::SceneObject> levelFailedMenu;
    host::Ref<host::SceneObject> levelCompleteMenu;
    host::Ref<host::SceneObject> timesUp;
    host::Ref<host::SceneObject> objectiveMenu;
    host::Ref<host::Text> objText;
    host::Ref<host::SceneObject> nextBtn; ///< next-level button, on every level but the last
    host::Ref<host::SceneObject> congo;   ///< shown instead of nextBtn on the last level
    int howManyLevels = 0;
    host::Ref<host::SceneObject> environment;
    int i = 0; ///< the cash total last written by cashEarned

    void awake() override;
    void start() override;

    void showObjectives();
    void readForGame();
    void hideObjective();
    void pauseGame();
    void resumeGame();
    void restartGame();
    void nextLevel();
    void backToMain();
    void levelComplete();
    void levelFailed();
    void timesUpNow();
    void playLevelCompleteSounds();
    /// Puts the objective of level `number` (0 to 9) on objText; other numbers leave it as it is.
    void objectiveSetter(int number);
    /// Pays 1000 into the saved cash for a level index 0 to 14; other numbers pay nothing.
    void cashEarned(int number);
    /// Writes the unlock flag of the level after level index `number` (0 to 13).
    void unlockLevels(int number);
    void EnableSounds();

    static void bind(host::ClassBinder<GameManager>& b);

private:
    void playClip(const host::AudioClip& clip, const char* field);
    bool m_completed = false; ///< this run has been completed (and paid)
};
