#pragma once
// The mission notification panel. Each time a mission advances (enemies cleared, a task done) it
// picks the text for the current mission and the enemies and tasks left, starts the countdown or
// hides its panel where the mission asks for it, and fades the panel in. The animation controller
// on the label's object fades the panel through its bool parameters "Play", "FadeIN", "Fadeout".
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Animator;
class SceneObject;
class Text;
} // namespace host

class GamePlayNotificationController : public host::Component {
public:
    /// The controller that woke last.
    static host::Ref<GamePlayNotificationController> _instace;

    host::Ref<host::SceneObject> notificationPanel;
    host::Ref<host::Text> _notificationText;
    host::Ref<host::Animator> AnimatorComponent; ///< taken from the label's object at start

    void awake() override;
    void start() override;

    /// The text of the first matching row for the mission; with no row the text stays as it was.
    /// The panel fades in either way.
    void ShowGamePlayNotification();
    void HideGamePlayNotification();
    /// Fades the panel in with whatever text it holds.
    void ShowRunTimeNotification();
    void FadIn();
    void FadOut();

    static void bind(host::ClassBinder<GamePlayNotificationController>& b);

private:
    void setFade(bool in);
};
