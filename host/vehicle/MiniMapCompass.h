#pragma once
// The mini-map's compass: each frame it turns its object (a dial or needle on the screen) about
// its own forward axis so that it shows the target's heading, 0 degrees when the target faces
// world +Z ("north"), 90 when it faces +X.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class MiniMapCompass : public Component {
public:
    Ref<SceneObject> target;

    static void bind(ClassBinder<MiniMapCompass>& b) { FIELD(b, target); }

    void lateUpdate() override;
    /// The target's heading in degrees, 0..360; 0 without a target.
    float heading() const;
    /// Heading of any object in degrees, 0..360, from its forward axis projected on the ground.
    static float headingOf(const SceneObject& o);
};

} // namespace host
