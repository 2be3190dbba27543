#pragma once
// A particle emitter's playback state; the renderer draws the particles from these settings.
//
// Playback time runs 0..duration with game time: a looping system wraps back to 0 (that is how
// a reader tells it has looped); a one-shot system stops emitting at `duration` and stays
// playing until its last particles have lived `startLifetime`. stop() ends playback at once and
// rewinds to 0.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

namespace host {

class ParticleSystem : public Component {
public:
    float duration = 5; ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true; ///< plays when first enabled
    float startLifetime = 5; ///< seconds each particle lives
    float startSpeed = 5;    ///< metres per second
    float startSize = 1;     ///< metres
    Color startColor = Color::white();
    float emissionRate = 10;   ///< particles per second while emitting
    float simulationSpeed = 1; ///< multiplies game time

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    /// Emitting (playing and within the cycle); a finished one-shot is playing but not emitting.
    bool isEmitting() const { return m_playing && m_emitting; }
    /// Playback position in seconds, 0..duration.
    float time() const { return m_time; }

    void awake() override;
    void update() override;

    static void bind(ClassBinder<ParticleSystem>& b) {
        FIELD(b, duration);
        FIELD(b, looping);
        FIELD(b, playOnAwake);
        FIELD(b, startLifetime);
        FIELD(b, startSpeed);
        FIELD(b, startSize);
        FIELD(b, startColor);
        FIELD(b, emissionRate);
        FIELD(b, simulationSpeed);
    }

private:
    bool m_playing = false;
    bool m_emitting = false;
    float m_time = 0;
    float m_tail = 0; ///< seconds since a one-shot stopped emitting
};

} // namespace host
