/*
 * Gates a press on isInteractable, then tells the observer before invoking onClick.
 */
#include "host/ui/Button.h"

namespace host {

std::function<void(Button&)> Button::clickObserver;

bool Button::click() {
    if (!isInteractable()) return false;
    if (clickObserver) clickObserver(*this);
    onClick.invoke();
    return true;
}

} // namespace host
