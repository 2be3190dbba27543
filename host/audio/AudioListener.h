#pragma once
// The ears of the scene (usually on the camera) and the master volume every sound is scaled by.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

namespace host {

class Engine;

class AudioListener : public Component {
public:
    /// The master volume 0..1 of the engine's audio.
    static float volume(Engine& engine);
    static void setVolume(Engine& engine, float volume);

    static void bind(ClassBinder<AudioListener>&) {}
};

} // namespace host
