#pragma once
// Base of the UI elements that draw something (Text, Image). The renderer draws the graphics of
// a canvas in hierarchy order, parents before children and earlier siblings before later ones,
// so what comes later is on top; hit tests use the same order (UiHitTest.h).
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

namespace host {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true; ///< takes taps: a covering graphic blocks the elements below it

    static void bind(ClassBinder<Graphic>& b) {
        FIELD(b, color);
        FIELD(b, raycastTarget);
    }
};

} // namespace host
