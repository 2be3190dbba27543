#pragma once
// Base of the UI controls the player operates (buttons, sliders, scroll bars, dropdowns).
#include "host/core/Component.h"
#include "host/core/Reflection.h"

namespace host {

class Selectable : public Component {
public:
    /// A control that is not interactable ignores the player (and is drawn dimmed); code may
    /// still set its value.
    bool interactable = true;

    /// Interactable, enabled and active in the hierarchy: the player can operate it now.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }

    static void bind(ClassBinder<Selectable>& b) { FIELD(b, interactable); }
};

} // namespace host
