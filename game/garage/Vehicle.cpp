/*
 * Binds the fields of a catalogue entry so that scene data can fill them.
 */
#include "game/garage/Vehicle.h"

#include "host/core/SceneObject.h"

void Vehicle::bind(host::RecordBinder<Vehicle>& b) {
    FIELD(b, CarObject);
    FIELD(b, Name);
    FIELD(b, price);
    FIELD(b, isLocked);
    FIELD(b, speed);
    FIELD(b, power);
    FIELD(b, handeling);
    FIELD(b, nitro);
}
