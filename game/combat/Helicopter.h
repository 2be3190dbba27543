#pragma once
// A task target of a combat mission: the first time the player reaches it, its rotors start, its
// engine sounds, the guide arrow goes and one task is done. The rotor objects carry their spin
// components disabled until then.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class AudioSource;
class SceneObject;
} // namespace host

class Helicopter : public host::Component {
public:
    host::Ref<host::AudioSource> Heli; ///< its own engine sound
    host::Ref<host::SceneObject> LargePropelar;
    host::Ref<host::SceneObject> SmallPropelar;
    host::Ref<host::SceneObject> PointArrow; ///< guide arrow, hidden once reached
    bool playonce = false;                   ///< the player has reached it

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<Helicopter>& b);

private:
    void startRotor(const host::Ref<host::SceneObject>& rotor, const char* field);
};
