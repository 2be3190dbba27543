#pragma once
// Plays a weapon's demonstration clip on the legacy animation of its own object.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

class WeaponDemoAnimtion : public host::Component {
public:
    std::string DemoAnimation; ///< name of the clip

    void PlayDemoAnimation();

    static void bind(host::ClassBinder<WeaponDemoAnimtion>& b) {
        FIELD(b, DemoAnimation);
        METHOD(b, PlayDemoAnimation);
    }
};
