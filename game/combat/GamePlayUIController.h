#pragma once
// The panels of a combat mission: the objective typed out at the start, pause and resume, the
// loading overlays for replay, home and next, and the two outcomes. The first outcome decided
// wins: a win after a fail (or a fail after a win) is ignored, and so is a second call of the
// same outcome. Winning a mission's Next button unlocks the tier's next mission and, at ten
// unlocked, moves the player up one difficulty tier.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <string>
#include <vector>

namespace host {
class SceneObject;
class Text;
} // namespace host

class TypeWritter;

class GamePlayUIController : public host::Component {
public:
    /// Seconds of game time from the win to the win panel, and from the fail to the fail panel.
    static constexpr float levelUpWait = 2.5f;
    static constexpr float levelFailWait = 1.0f;
    /// Unlocked missions of a tier at which the player moves up to the next tier.
    static constexpr int missionsPerTier = 10;

    /// The controller that woke last.
    static host::Ref<GamePlayUIController> share;

    host::Ref<host::SceneObject> LoadingPanelBack;    ///< overlay that leaves for the menu
    host::Ref<host::SceneObject> LoadingPanelCurrent; ///< overlay that reloads the mission
    host::Ref<host::SceneObject> PausePanel;
    host::Ref<host::SceneObject> GamePlayPanel;
    host::Ref<host::SceneObject> levelUpPanel;
    host::Ref<host::SceneObject> levelFailedPanel;
    std::vector<host::Ref<host::SceneObject>> LevelUpButtons; ///< shown once the win text is typed
    host::Ref<host::SceneObject> LevelObjectPanel;
    host::Ref<host::SceneObject> LevelContainer; ///< the mission's content, shown after Start
    host::Ref<host::Text> LevelObejctiveText;
    host::Ref<host::Text> LevelUpText;
    host::Ref<host::Text> LevelFailText;
    /// One objective and one win text per mission, index = mission number - 1.
    std::vector<std::string> LevelObjectiveTxts;
    std::vector<std::string> LevelCompleteText;
    /// Fail texts by reason; the last entry of a list of two or more is never drawn.
    std::vector<std::string> LevelFailText_Mines;
    std::vector<std::string> LevelFailText_Grenad;
    std::vector<std::string> LevelFailText_Time;
    std::vector<std::string> LevelFailTexts; ///< when no reason is set
    int LevelNumber = 0;                     ///< the mission, 1-based, read when the scene starts
    bool MineExploded = false;
    bool gernadeKill = false;
    bool TimeOut = false;
    bool LevelUpp = false;
    bool LevelFaill = false;
    host::Ref<TypeWritter> _TypeWritter; ///< the scene's typewriter, found when the scene starts

    void awake() override;
    void start() override;

    void PauseBtnClick();
    void ResumeBtnClick();
    void ReplayBtnClick();
    void HomeBtClick();
    void NextLevelButton();
    void ObjectstartBtnClikck();

    void LevelUpMethod();
    void LevelFailMethod();

    void StartLevelObective();
    /// Unlocks after winning mission `LevelNumber` of the saved tier; see the file comment.
    void UnlockNextLevelMethod();
    void LevelUPPanelActive();
    void LevelFailPanelActive();
    /// Types the win text of the mission; false when there is none to type.
    bool ComplementTextLevelComplete();
    /// Types a fail text drawn for the reason; false when there is none to type.
    bool LevelFailInstructionText();

    static void bind(host::ClassBinder<GamePlayUIController>& b);

private:
    host::Sequence LevelUpDelay();
    host::Sequence LevelFailDelay();
    /// Points the typewriter at `label`; false (reported) when the scene has none.
    bool pointTypewriter(const host::Ref<host::Text>& label);
    /// Types the entry of `texts` at `index`; false when the index is outside the list.
    bool type(const std::vector<std::string>& texts, int index, const char* list);
    /// Waits until the typewriter has typed its text; no wait when nothing is being typed.
    host::Sequence untilTyped(bool typing);
};
