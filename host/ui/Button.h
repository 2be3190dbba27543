#pragma once
// A button: its onClick event calls operations bound by name in scene data (see Event.h).
#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class Button : public Selectable {
public:
    Event onClick;

    /// A press by the player (window input, scripted input in tests): fires onClick only when
    /// the button is interactable, enabled and active in the hierarchy. True if it fired.
    bool click();

    static void bind(ClassBinder<Button>& b) {
        b.base<Selectable>();
        FIELD(b, onClick);
    }
};

} // namespace host
