#pragma once
// An on-screen driving control held by a finger or the mouse: the pedals, the left and right
// buttons of the touch-button mode, the handbrake and the nitro button. While a pointer that
// went down on it stays down it is held; pointerDown / pointerUp are raised on the edges (the
// nitro button binds them to its press and release operations).
#include "host/core/Event.h"
#include "host/ui/Selectable.h"

#include <array>
#include <utility>

namespace host {

enum class TouchAction { None, Throttle, Brake, Left, Right, Handbrake, Nitro };

template <> struct EnumNames<TouchAction> {
    static constexpr std::array values{
        std::pair{"None", TouchAction::None},   std::pair{"Throttle", TouchAction::Throttle},
        std::pair{"Brake", TouchAction::Brake}, std::pair{"Left", TouchAction::Left},
        std::pair{"Right", TouchAction::Right}, std::pair{"Handbrake", TouchAction::Handbrake},
        std::pair{"Nitro", TouchAction::Nitro}};
};

class TouchControl : public Selectable {
public:
    TouchAction action = TouchAction::None;
    Event pointerDown;
    Event pointerUp;

    bool held() const { return m_holders > 0; }
    /// A pointer went down on it (ignored when not interactable) / went up.
    void press();
    void release();

    void onDisable() override;

    static void bind(ClassBinder<TouchControl>& b) {
        b.base<Selectable>();
        FIELD(b, action);
        FIELD(b, pointerDown);
        FIELD(b, pointerUp);
    }

private:
    int m_holders = 0; ///< pointers holding it: two fingers on one pedal release it once
};

} // namespace host
