#include "host/ui/Button.h"

namespace host {
bool Button::click() {
    return false;
}
} // namespace host
