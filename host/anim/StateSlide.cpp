/*
 * Eases a UiRect between offsets picked by the Animator's current state. awake() finds both
 * components and records the scene's offsets, start() takes the first target without motion, and
 * update() retargets and steps the ease. Every move goes through place(), which adds the shift to
 * the recorded base, so shifts don't accumulate.
 */
#include "host/anim/StateSlide.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <algorithm>

namespace host {

void StateSlide::awake() {
    m_animator = object().getComponent<Animator>();
    m_rect = object().getComponent<UiRect>();
    if (!m_animator || !m_rect) {
        logError("StateSlide on \"" + object().name() + "\" needs an Animator and a UiRect on the same object");
        return;
    }
    m_baseMin = m_rect->offsetMin;
    m_baseMax = m_rect->offsetMax;
}

void StateSlide::start() {
    if (!m_animator || !m_rect) return;
    m_to = m_from = wanted();
    m_progress = 1;
    place(m_to);
}

void StateSlide::update() {
    if (!m_animator || !m_rect) return;
    if (const glm::vec2 target = wanted(); target != m_to) {
        // A change in mid-move starts from where the rect stands now, so it doesn't jump.
        m_from = m_shift;
        m_to = target;
        m_progress = 0;
    }
    if (m_progress >= 1) return;
    const float dt = engine().time().deltaTime;
    m_progress = duration > 0 ? std::min(1.0f, m_progress + dt / duration) : 1.0f;
    // Smoothstep, slow at both ends: progress 0.25 gives 0.0625 * 2.5 = 0.15625.
    const float eased = m_progress * m_progress * (3 - 2 * m_progress);
    place(m_from + (m_to - m_from) * eased);
}

glm::vec2 StateSlide::wanted() const {
    const std::string& state = m_animator->currentState();
    for (const StateSlideEntry& e : slides)
        if (e.state == state) return e.offset;
    return {0, 0};
}

void StateSlide::place(glm::vec2 shift) {
    m_shift = shift;
    m_rect->offsetMin = m_baseMin + shift;
    m_rect->offsetMax = m_baseMax + shift;
}

} // namespace host
