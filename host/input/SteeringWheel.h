#pragma once
// The on-screen steering wheel: the player grabs it and turns it round its centre with a finger
// or the mouse; let go, it turns back to the centre. Its image is drawn turned by angle().
#include "host/ui/Selectable.h"

#include <glm/glm.hpp>

namespace host {

class SteeringWheel : public Selectable {
public:
    float maximumSteeringAngle = 180; ///< degrees of wheel turn for full lock either way
    float returnSpeed = 400;          ///< degrees per second back to the centre once released

    /// Degrees, clockwise positive, within +-maximumSteeringAngle.
    float angle() const { return m_angle; }
    /// -1 full left .. 1 full right.
    float steer() const;
    bool grabbed() const { return m_grabbed; }

    /// Canvas-space points (y up) from the pointer that holds the wheel.
    void grab(glm::vec2 canvasPoint);
    void drag(glm::vec2 canvasPoint);
    void letGo() { m_grabbed = false; }

    void update() override;
    void onDisable() override;

    static void bind(ClassBinder<SteeringWheel>& b) {
        b.base<Selectable>();
        FIELD(b, maximumSteeringAngle);
        FIELD(b, returnSpeed);
    }

private:
    float pointerAngle(glm::vec2 canvasPoint) const;
    float m_angle = 0;
    float m_lastPointerAngle = 0;
    bool m_grabbed = false;
};

} // namespace host
