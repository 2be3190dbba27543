#pragma once
// A UI element showing the scene through a map camera: the scene is drawn, orthographic and
// `viewSize` metres across, from the transform of `rig` (the mini-map's camera rig, which hangs
// above the truck looking down) into this element's UiRect, in the UI's drawing order, so menus
// shown over the map still cover it. A Camera on the rig's object is the map's: it is never
// taken for the main view.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class MapView : public Component {
public:
    Ref<SceneObject> rig;
    float viewSize = 90; ///< metres of ground across the element's width
    Color backgroundColor{0.2f, 0.3f, 0.2f, 1};

    static void bind(ClassBinder<MapView>& b) {
        FIELD(b, rig);
        FIELD(b, viewSize);
        FIELD(b, backgroundColor);
    }
};

} // namespace host
