#include "host/ui/Button.h"

namespace host {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

} // namespace host
