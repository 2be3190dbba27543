/*
 * Advances a playback clock through two phases, emission and then a tail in which the last
 * particles live out. update() moves between them, and play() rewinds the clock unless emission is
 * already running.
 */
#include "host/anim/ParticleSystem.h"

#include "host/core/Engine.h"

#include <cmath>

namespace host {

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    if (m_playing && m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0;
    m_tail = 0;
}

void ParticleSystem::stop() {
    m_playing = false;
    m_emitting = false;
    m_time = 0;
    m_tail = 0;
}

void ParticleSystem::update() {
    if (!m_playing) return;
    const float dt = engine().time().deltaTime * simulationSpeed;
    if (m_emitting) {
        m_time += dt;
        if (m_time < duration) return;
        // A looping system with duration 0 ends like a one-shot, as fmod by 0 gives NaN.
        if (looping && duration > 0) {
            m_time = std::fmod(m_time, duration);
            return;
        }
        // Overshoot counts toward the tail: a duration of 5 reached at 5.02 starts it at 0.02.
        m_tail = m_time - duration;
        m_time = duration;
        m_emitting = false;
    } else {
        m_tail += dt;
    }
    if (m_tail >= startLifetime) m_playing = false;
}

} // namespace host
