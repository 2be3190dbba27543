#pragma once
// The level's camera control (C, a controller button, or an on-screen button bound to `next`):
// each press enables the next camera of `cameras` and disables the others, wrapping round. A
// level with fewer than two cameras has nothing to cycle.
#include "host/anim/Camera.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {

class CameraCycle : public Component {
public:
    std::vector<Ref<Camera>> cameras;

    /// Index of the first enabled camera of the list; -1 when none is.
    int current() const;
    void next();

    void update() override;

    static void bind(ClassBinder<CameraCycle>& b) {
        FIELD(b, cameras);
        METHOD(b, next);
    }
};

} // namespace host
