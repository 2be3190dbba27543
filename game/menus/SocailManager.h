#pragma once
// Menu controller of the combat-mission screens: cash label, exit panel, plain links (no
// connectivity test), a level-start button that shows an advert, and a reward-video button.
#include "host/core/Component.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <string>

class SocailManager : public host::Component {
public:
    host::Ref<host::SceneObject> loading;
    host::Ref<host::Text> totalcoins;
    host::Ref<host::SceneObject> exitPanal;

    /// The cash label is refreshed on frames whose number is a multiple of this.
    static constexpr std::uint64_t cashRefreshFrames = 10;

    void start() override;
    void update() override;

    void more(std::string link);
    void privacy(std::string link);
    void rateUs(std::string link);
    /// Shows `loading` and asks for an advert; the level name is not used and no scene is loaded.
    void gotoLevel(std::string levelName);
    void getUserName();
    void exit();
    void yes();
    void no();
    void quitGame();
    /// Shows a reward-video advert; nothing is granted for it.
    void showRewardVideo();

    static void bind(host::ClassBinder<SocailManager>& b);
};
