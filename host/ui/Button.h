#pragma once
// A button: its onClick event calls operations bound by name in scene data (see Event.h).
#include "host/core/Event.h"
#include "host/ui/Selectable.h"
#include <functional>

namespace host {

class Button : public Selectable {
public:
    Event onClick;

    /// A press by the player (window input, scripted input in tests): fires onClick only when
    /// the button is interactable, enabled and active in the hierarchy. True if it fired.
    bool click();

    /// Told of every click that fires, from any source (window input, scripts, replays), so a
    /// recorder can write it down. Empty when nothing records.
    static std::function<void(Button&)> clickObserver;

    static void bind(ClassBinder<Button>& b) {
        b.base<Selectable>();
        FIELD(b, onClick);
    }
};

} // namespace host
