#pragma once
// The main menu: two panels that take turns (main and level panel), the settings and store
// panels, three external pages opened only when online, and a quit confirmation that the Quit
// button and the device back key open over the main panel.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string>

class MainManueController : public host::Component {
public:
    host::Ref<host::SceneObject> NextPanel;    ///< the level panel
    host::Ref<host::SceneObject> CurrentPanel; ///< the main panel
    host::Ref<host::SceneObject> SettingPanel;
    host::Ref<host::SceneObject> StorePanel;
    host::Ref<host::SceneObject> Exitpanel; ///< the quit confirmation
    std::string MoreGamesURL, RateUSURL, PrivacyPolicyURL;

    void start() override;
    void update() override;

    void PlayButtonClick();
    void MoreGamesBtnClick();
    void RateUsBtnClick();
    void PrivacyBtnClick();
    void ShareBtnClick() {}
    void SettingBtnClick();
    void StoreBtnClick();
    void QuitBtnClick();
    void YesExit();
    void NoExit();

    static void bind(host::ClassBinder<MainManueController>& b);
};
