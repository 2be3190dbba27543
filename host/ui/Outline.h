#pragma once
// An outline drawn around the graphic on the same object. Whether the component is enabled is
// the highlight: the game switches highlights with setEnabled.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>

namespace host {

class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1}; ///< reference pixels

    static void bind(ClassBinder<Outline>& b) {
        FIELD(b, effectColor);
        FIELD(b, effectDistance);
    }
};

} // namespace host
