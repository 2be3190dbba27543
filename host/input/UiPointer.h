#pragma once
// Routes pointers (mouse, fingers) to the UI each frame. A press goes to the topmost raycast
// target under it (UiHitTest.h); its control, if interactable, takes the pointer until release:
//   Button         clicked on release if the pointer is still over the same button;
//   TouchControl   held while the pointer is down;   SteeringWheel  turned by the drag;
//   Slider, Scrollbar  set from the pointer's place along them while dragged;
//   Dropdown       a tap opens its list below it; a tap on an option picks it, any other tap
//                  closes the list (and goes no further).
// A drag that starts inside a PagedScroller and moves sideways becomes a swipe: the press is
// cancelled, the pages follow the finger and the release snaps to the next or previous page.
// A target covered by another graphic never sees the tap: the covering panel takes it.
//
// Paged scrollers lay out their pages here, once per frame: page i sits i view-widths to the
// right of where its UiRect puts it, shifted by the scroll position, so drawing and hit tests
// agree on where every page is. Pages are authored each covering the view.
#include "host/core/Handle.h"
#include "host/ui/Dropdown.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiRect.h"

#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

namespace host {

class Engine;
class InputState;

/// Canvas-space rect of option `index` in a dropdown's open list: rows of the dropdown's own
/// height, stacked downward from its lower edge.
Rect dropdownOptionRect(const Dropdown& dropdown, int index);

class UiPointer {
public:
    /// Lays out the paged scrollers, then routes this frame's pointer edges and drags.
    void update(Engine& engine, const InputState& input);

    /// The control under the mouse (for the hover look), if interactable.
    Selectable* hovered() const { return m_hovered.get(); }
    /// True while a pointer that went down on `s` is held (the pressed look).
    bool isPressed(const Selectable& s) const;
    /// The dropdown whose option list is open, if any.
    Dropdown* openDropdown() const { return m_open.get(); }
    void closeDropdown() { m_open = {}; }
    /// Canvas pixels a swipe in progress (or easing out) moves the scroller's pages by.
    float swipeOffset(const PagedScroller& scroller) const;

private:
    struct Capture {
        Ref<Selectable> control;
        Ref<PagedScroller> scroller; ///< the scroller the press began in, if any
        bool swiping = false;
        bool cancelled = false; ///< the press became a swipe: no click on release
    };
    struct PageHome {
        Ref<UiRect> rect;
        glm::vec2 offsetMin, offsetMax; ///< as authored
    };

    void layoutScrollers(Engine& engine);
    void press(Engine& engine, long long id, glm::vec2 screen);
    void move(long long id, glm::vec2 screen, glm::vec2 pressScreen);
    void release(Engine& engine, long long id, glm::vec2 screen, glm::vec2 pressScreen);
    bool routeToOpenDropdown(glm::vec2 screen);
    void setAlong(Selectable& control, glm::vec2 screen);

    std::unordered_map<long long, Capture> m_captures;
    std::unordered_map<const PagedScroller*, std::vector<PageHome>> m_pageHomes;
    std::unordered_map<const PagedScroller*, float> m_swipe; ///< canvas pixels the pages follow a finger
    glm::vec2 m_screen{1280, 720};                           ///< window pixels of this frame
    Ref<Selectable> m_hovered;
    Ref<Dropdown> m_open;
};

} // namespace host
