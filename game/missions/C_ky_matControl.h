#pragma once
// Ramps a float property of its renderer's own material up to `prpValueMax` while its particle
// system plays, and puts the starting value back whenever the system stops, loops or restarts
// (seen as its playback time not moving forward).
#include "host/anim/Material.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>

namespace host {
class ParticleSystem;
}

class C_ky_matControl : public host::Component {
public:
    host::MaterialRef thisMat;   ///< its renderer's own material, taken at wake-up
    std::string prpName;         ///< a float property of that material
    float prpValue = 0;          ///< the value written now
    float prpValueBck = 0;       ///< the value at wake-up, written back on a reset
    float prpValueDynSpd = 1.0f; ///< property units per second of game time
    float prpValueMax = 1.0f;
    host::Ref<host::ParticleSystem> thisPS; ///< the particle system on its own object
    float particleTimeBck = 0;              ///< the system's playback time last seen, seconds
    bool resetFlg = false;                  ///< the system has looped or restarted since the last reset

    void awake() override;
    void start() override;
    void update() override;

    static void bind(host::ClassBinder<C_ky_matControl>& b);

private:
    void write(float value);
};
