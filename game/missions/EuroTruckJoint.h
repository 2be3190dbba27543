#pragma once
// The trailer's coupling. The trailer stands unhitched until a collider tagged "Joint_01" (the
// truck's coupling) enters this object's trigger volume; then the trailer is snapped onto
// `trailerPoint`, its joint is connected to the truck's body and the chase camera is set for
// towing. Nothing unhitches it again, and a second entry repeats the snap and the connection.
//
// The last coupling woken publishes itself in `instance`; the parking bays and the truck reset
// read `instance->attached`.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Collider;
class ConfigurableJoint;
class SceneObject;
} // namespace host
class trailerAttached;

class EuroTruckJoint : public host::Component {
public:
    static host::Ref<EuroTruckJoint> instance;

    host::Ref<host::ConfigurableJoint> _ConfigurableJoint; ///< connected to the truck on hitching
    host::Ref<host::SceneObject> TruckEngine;              ///< the tractor whose body the joint takes
    host::Ref<trailerAttached> parent;                     ///< the towing settings to apply
    bool attached = false;                                 ///< hitched; never cleared
    host::Ref<host::SceneObject> arrow;                    ///< guide arrow, destroyed on hitching
    host::Ref<host::SceneObject> trailerPoint;             ///< the trailer's place and rotation when hitched
    host::Ref<host::SceneObject> trailer;                  ///< the trailer body moved into place
    host::Ref<host::SceneObject> boundary;                 ///< hidden on hitching

    void awake() override;
    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<EuroTruckJoint>& b);

private:
    void hitch();
};
