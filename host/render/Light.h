#pragma once
// The scene's directional light (the sun): it shines along its object's forward axis. The first
// active, enabled one lights the scene; without one a default sun from the upper left is used.
// Ambient light lives here too, since a scene has one light.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

namespace host {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1;
    Color ambientColor{0.38f, 0.4f, 0.45f, 1.0f};
    bool shadows = true; ///< casts shadows at the quality levels that draw them

    static void bind(ClassBinder<Light>& b) {
        FIELD(b, color);
        FIELD(b, intensity);
        FIELD(b, ambientColor);
        FIELD(b, shadows);
    }
};

} // namespace host
