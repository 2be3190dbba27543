/*
 * Hands the concrete UI components to the shared class registry in one call.
 */
#include "host/ui/RegisterUi.h"

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"

namespace host {

void registerUiClasses() {
    ClassRegistry& r = ClassRegistry::instance();
    // Graphic and Selectable are not listed: the derived classes pull in their fields through
    // b.base in bind. A new UI component needs its own line here.
    REGISTER_CLASS(r, Canvas);
    REGISTER_CLASS(r, UiRect);
    REGISTER_CLASS(r, Text);
    REGISTER_CLASS(r, Image);
    REGISTER_CLASS(r, Button);
    REGISTER_CLASS(r, Slider);
    REGISTER_CLASS(r, Scrollbar);
    REGISTER_CLASS(r, Dropdown);
    REGISTER_CLASS(r, Outline);
    REGISTER_CLASS(r, PagedScroller);
}

} // namespace host
