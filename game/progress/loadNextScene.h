#pragma once
// Direct scene loads bound to a combat menu's buttons, plus its daily-reward panel.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class loadNextScene : public host::Component {
public:
    host::Ref<host::SceneObject> DailyRewardPanel;

    void PlayBtnClick(); ///< the garage, build index 2
    void BackBtnClick(); ///< the main menu, build index 1
    void ShowDailyRewardPanel();
    /// Bound to the achievement buttons; achievements are not part of this game.
    void RevealAchievement(int index);

    static void bind(host::ClassBinder<loadNextScene>& b);
};
