/*
 * Couples a trailer to the truck when the hitch trigger meets the matching tag. The work runs in
 * one pass: open the boundary, snap the trailer into place, connect the joint, tell the towing
 * component, then remove the guide arrow. The static reference gives other code access to the
 * hitch that woke last.
 */
#include "game/missions/EuroTruckJoint.h"

#include "game/missions/trailerAttached.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/Rigidbody.h"

host::Ref<EuroTruckJoint> EuroTruckJoint::instance;

void EuroTruckJoint::awake() {
    instance = this;
}

void EuroTruckJoint::onTriggerEnter(host::Collider& other) {
    const std::string& tag = other.object().tag();
    host::logDebug("name ==" + tag);
    // Other tags are only logged, so the truck's coupling collider must carry exactly this tag.
    if (tag == "Joint_01") hitch();
}

// Each step checks its own references, so a missing boundary or trailer is reported and the later
// steps still run.
void EuroTruckJoint::hitch() {
    progress::setActive(boundary, false, *this, "boundary");

    // The trailer is placed before the joint is connected: the joint takes the bodies' relative
    // placement at connection as its rest pose, so the snap decides where the trailer rides.
    if (host::SceneObject* body = progress::require(trailer, *this, "trailer")) {
        // The trailer moves only when both it and its target point exist; position and rotation
        // are copied together so that it lines up with the truck.
        if (host::SceneObject* point = progress::require(trailerPoint, *this, "trailerPoint")) {
            body->transform().setPosition(point->transform().position());
            body->transform().setRotation(point->transform().rotation());
        }
    }

    host::ConfigurableJoint* joint = progress::require(_ConfigurableJoint, *this, "_ConfigurableJoint");
    host::SceneObject* truck = progress::require(TruckEngine, *this, "TruckEngine");
    if (joint && truck) {
        if (host::Rigidbody* truckBody = truck->getComponent<host::Rigidbody>())
            joint->connectedBody = truckBody;
        else
            host::logError(progress::describe(*this) + ": TruckEngine '" + truck->name() +
                           "' has no Rigidbody to hitch to");
    }

    if (trailerAttached* towing = progress::require(parent, *this, "parent")) {
        // Set before the camera call, so that setCamera() already sees the trailer as attached.
        towing->attached = true;
        towing->setCamera();
    }
    attached = true;
    // Read without require() because an absent arrow is no error: it is gone once a first hitch
    // has destroyed it.
    if (host::SceneObject* guide = arrow.get()) engine().destroy(guide);
}

void EuroTruckJoint::bind(host::ClassBinder<EuroTruckJoint>& b) {
    FIELD(b, _ConfigurableJoint);
    FIELD(b, TruckEngine);
    FIELD(b, parent);
    FIELD(b, attached);
    FIELD(b, arrow);
    FIELD(b, trailerPoint);
    FIELD(b, trailer);
    FIELD(b, boundary);
}
