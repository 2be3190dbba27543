#pragma once
// Slides a UI rectangle to the place its Animator's state names: each entry of `slides` gives a
// state and how far, in reference pixels, the rect stands from where the scene put it while that
// state runs; a state not listed stands at the scene's place. A change of state eases the rect
// over `duration` game seconds (so a paused game holds it); the state the scene starts in is
// taken at once. The Animator and the UiRect are the ones on the same object.
#include "host/anim/Animator.h"
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/ui/UiRect.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace host {

struct StateSlideEntry {
    std::string state;
    glm::vec2 offset{0, 0};
    static void bind(RecordBinder<StateSlideEntry>& b) {
        FIELD(b, state);
        FIELD(b, offset);
    }
};

class StateSlide : public Component {
public:
    std::vector<StateSlideEntry> slides;
    float duration = 0.25f;

    /// Where the rect stands now, from the scene's place.
    glm::vec2 shift() const { return m_shift; }

    void awake() override;
    void start() override;
    void update() override;

    static void bind(ClassBinder<StateSlide>& b) {
        FIELD(b, slides);
        FIELD(b, duration);
    }

private:
    glm::vec2 wanted() const;
    void place(glm::vec2 shift);

    Ref<Animator> m_animator;
    Ref<UiRect> m_rect;
    glm::vec2 m_baseMin{0, 0}, m_baseMax{0, 0};
    glm::vec2 m_shift{0, 0}, m_from{0, 0}, m_to{0, 0};
    float m_progress = 1; ///< 0..1 along the current move
};

} // namespace host
