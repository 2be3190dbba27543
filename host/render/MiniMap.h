#pragma once
// The mini-map: a UI element (it takes its place from the UiRect on its object) in which the
// scene is drawn from straight above its target, in the UI's drawing order, so menus shown over
// it still cover it. With `rotateWithTarget` the target's heading points up.
//
// MiniMapCompass: the picture (Image) on its object is drawn turned by its target's heading, so
// an arrow drawn pointing up shows which way the target faces on a north-up map.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class MiniMap : public Component {
public:
    Ref<SceneObject> target;
    float height = 80;   ///< metres above the target
    float viewSize = 90; ///< metres of ground across the map's width
    bool rotateWithTarget = true;
    Color backgroundColor{0.2f, 0.3f, 0.2f, 1};

    static void bind(ClassBinder<MiniMap>& b) {
        FIELD(b, target);
        FIELD(b, height);
        FIELD(b, viewSize);
        FIELD(b, rotateWithTarget);
        FIELD(b, backgroundColor);
    }
};

class MiniMapCompass : public Component {
public:
    Ref<SceneObject> target;

    /// Degrees clockwise from north (+Z) of the target's forward axis; 0 without a target.
    float heading() const;

    static void bind(ClassBinder<MiniMapCompass>& b) { FIELD(b, target); }
};

} // namespace host
