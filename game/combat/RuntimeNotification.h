#pragma once
// Shows any text on the mission notification panel for five seconds of game time. Each call hides
// the panel five seconds after that call, so a second call within the five seconds replaces the
// text but not the first call's hiding.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <string>

class RuntimeNotification : public host::Component {
public:
    /// Seconds of game time a text stays on the panel.
    static constexpr float showFor = 5;

    /// The runtime notification that woke last.
    static host::Ref<RuntimeNotification> share;

    void awake() override;

    void ShowRunTimeNotification(std::string Notification);
    void HideRunTimeNotification();

    static void bind(host::ClassBinder<RuntimeNotification>& b) {
        METHOD(b, ShowRunTimeNotification);
        METHOD(b, HideRunTimeNotification);
    }

private:
    host::Sequence showThenHide(std::string text);
};
