/*
 * Routes mouse and finger pointers to the UI. A press picks the control under it and stores a
 * Capture under the pointer's id; later moves and the release go to that capture, wherever the
 * pointer is by then. A capture may hold a control, a page scroller or both, and once a swipe
 * starts the control loses its click. An open dropdown gets the next press before anything else.
 * After the pointers, update places the scroller pages and then works out the hovered control.
 */
#include "host/input/UiPointer.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/input/InputState.h"
#include "host/input/SteeringWheel.h"
#include "host/input/TouchControl.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Graphic.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/UiHitTest.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

/// Screen pixels a press may move and still be a tap rather than a swipe.
constexpr float swipeStartPixels = 12;
/// Share of the view a swipe must cover to turn the page.
constexpr float swipeTurnShare = 0.15f;

Canvas* canvasOf(const SceneObject& o) {
    return o.getComponentInParent<Canvas>();
}

glm::vec2 toCanvas(const SceneObject& o, glm::vec2 screen) {
    const Canvas* c = canvasOf(o);
    return c ? c->screenToCanvas(screen) : screen;
}

float canvasScale(const SceneObject& o) {
    const Canvas* c = canvasOf(o);
    return c ? c->scaleFactor() : 1.0f;
}

// An object without a UiRect of its own takes its parent's area.
Rect rectOf(const SceneObject& o) {
    if (const UiRect* r = o.getComponent<UiRect>()) return r->computeRect();
    return parentUiRect(o);
}

SceneObject& pagesOf(PagedScroller& s) {
    return s.content ? *s.content.get() : s.object();
}

} // namespace

// Options hang below the dropdown, and y points up, so each lies one height lower. With y 100 and
// height 30, option 0 starts at y 70 and option 1 at y 40.
Rect dropdownOptionRect(const Dropdown& dropdown, int index) {
    const Rect r = rectOf(dropdown.object());
    return {r.x, r.y - r.height * static_cast<float>(index + 1), r.width, r.height};
}

// A capture cancelled by a swipe no longer counts, though the finger is still down.
bool UiPointer::isPressed(const Selectable& s) const {
    for (const auto& [id, c] : m_captures)
        if (c.control.get() == &s && !c.cancelled) return true;
    return false;
}

float UiPointer::swipeOffset(const PagedScroller& scroller) const {
    auto it = m_swipe.find(&scroller);
    return it == m_swipe.end() ? 0.0f : it->second;
}

void UiPointer::update(Engine& engine, const InputState& input) {
    m_screen = input.windowSize();
    // Captures whose control or scroller has gone are dropped; a held touch control is released.
    std::erase_if(m_captures,
                  [](const auto& entry) { return !entry.second.control && !entry.second.scroller; });
    // One pointer can be pressed and released in the same frame. Handling press, move and release
    // in this order gives such a quick tap its full course.
    for (const Pointer& p : input.pointers()) {
        if (p.pressed) press(engine, p.id, p.pressPosition);
        if (p.down || p.released) move(p.id, p.position, p.pressPosition);
        if (p.released) release(engine, p.id, p.position, p.pressPosition);
    }
    layoutScrollers(engine);
    // Hover is picked after the layout so that it sees the pages where they now stand.
    const UiHit hover = UiHitTest::pickScreen(engine, input.mousePosition(), m_screen);
    m_hovered = hover.selectable && hover.selectable->isInteractable() ? hover.selectable : nullptr;
}

void UiPointer::layoutScrollers(Engine& engine) {
    std::unordered_map<const PagedScroller*, std::vector<PageHome>> seen;
    for (PagedScroller* s : engine.findComponents<PagedScroller>()) {
        SceneObject& pages = pagesOf(*s);
        std::vector<PageHome> homes;
        // Homes are the page offsets without scroll or swipe. They are carried over while the same
        // rects stand in the same order, since reading them again would take in the shift added
        // last frame.
        auto it = m_pageHomes.find(s);
        bool valid = it != m_pageHomes.end() && it->second.size() == pages.childCount();
        for (std::size_t i = 0; valid && i < it->second.size(); ++i)
            valid = it->second[i].rect.get() == pages.child(i)->getComponent<UiRect>();
        if (valid) {
            homes = std::move(it->second);
        } else {
            for (std::size_t i = 0; i < pages.childCount(); ++i) {
                UiRect* r = pages.child(i)->getComponent<UiRect>();
                homes.push_back({r, r ? r->offsetMin : glm::vec2(0), r ? r->offsetMax : glm::vec2(0)});
            }
        }
        bool dragging = false;
        for (const auto& [id, c] : m_captures)
            dragging |= c.scroller.get() == s && c.swiping;
        // The easing is per frame: an offset of 40 goes to 24, then 14.4, and below half a unit it
        // snaps to 0.
        float& swipe = m_swipe[s];
        // After a release the pages ease back from where the finger left them.
        if (!dragging) swipe = std::abs(swipe) < 0.5f ? 0.0f : swipe * 0.6f;
        const float width = rectOf(s->object()).width;
        // Scroll position 0..1 becomes a page number. With three pages 800 wide, position 0.5
        // gives 1, so the pages shift by -800, 0 and 800.
        const float scrollPages = s->scrollPosition() * static_cast<float>(std::max(0, s->pageCount() - 1));
        for (std::size_t i = 0; i < homes.size(); ++i) {
            UiRect* r = homes[i].rect.get();
            if (!r) continue;
            const float shift = (static_cast<float>(i) - scrollPages) * width + swipe;
            r->offsetMin = {homes[i].offsetMin.x + shift, homes[i].offsetMin.y};
            r->offsetMax = {homes[i].offsetMax.x + shift, homes[i].offsetMax.y};
        }
        seen.emplace(s, std::move(homes));
    }
    m_pageHomes = std::move(seen);
    // The keys are plain pointers, so entries for scrollers not found this frame must go.
    std::erase_if(m_swipe, [&](const auto& entry) { return !m_pageHomes.count(entry.first); });
}

bool UiPointer::routeToOpenDropdown(glm::vec2 screen) {
    Dropdown* d = m_open.get();
    if (!d) return false;
    // Cleared first, so any press closes the list, whether or not it lands on an option.
    m_open = {};
    if (!d->isInteractable()) return true;
    const glm::vec2 p = toCanvas(d->object(), screen);
    // Only the list is checked: it is drawn above everything, so nothing below takes the tap.
    for (int i = 0; i < static_cast<int>(d->options().size()); ++i)
        if (dropdownOptionRect(*d, i).contains(p)) {
            d->setValue(i);
            return true;
        }
    return true;
}

void UiPointer::press(Engine& engine, long long id, glm::vec2 screen) {
    // The press is used up by the list. A cancelled capture without a control keeps the rest of
    // this pointer's course from reaching anything beneath.
    if (routeToOpenDropdown(screen)) {
        m_captures[id] = {};
        m_captures[id].cancelled = true;
        return;
    }
    const UiHit hit = UiHitTest::pickScreen(engine, screen, m_screen);
    Capture c;
    if (!hit) {
        m_captures.erase(id);
        return;
    }
    c.scroller = hit.graphic->object().getComponentInParent<PagedScroller>();
    // A page scrolled out of its scroller's view is not there to be tapped.
    if (PagedScroller* s = c.scroller.get();
        s && !rectOf(s->object()).contains(toCanvas(s->object(), screen))) {
        m_captures.erase(id);
        return;
    }
    // A control that is not interactable is left out of the capture, but the scroller stays, so a
    // swipe can still begin on it.
    if (hit.selectable && hit.selectable->isInteractable()) {
        Selectable* s = hit.selectable;
        c.control = s;
        if (auto* t = dynamic_cast<TouchControl*>(s)) t->press();
        if (auto* w = dynamic_cast<SteeringWheel*>(s)) w->grab(toCanvas(w->object(), screen));
        // Sliders and scrollbars jump to the pressed point at once, without waiting for a move.
        if (dynamic_cast<Slider*>(s) || dynamic_cast<Scrollbar*>(s)) setAlong(*s, screen);
    }
    m_captures[id] = c;
}

void UiPointer::setAlong(Selectable& control, glm::vec2 screen) {
    const Rect r = rectOf(control.object());
    const glm::vec2 p = toCanvas(control.object(), screen);
    // The longer side decides the direction. A slider from 0 to 10 at x 100, 200 wide, pressed at
    // x 150 gets a share of 0.25 and so the value 2.5.
    const bool vertical = r.height > r.width;
    const float t =
        vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
    const float along = std::clamp(t, 0.0f, 1.0f);
    if (auto* s = dynamic_cast<Slider*>(&control))
        s->setValue(s->minValue() + (s->maxValue() - s->minValue()) * along);
    if (auto* b = dynamic_cast<Scrollbar*>(&control)) b->setValue(along);
}

void UiPointer::move(long long id, glm::vec2 screen, glm::vec2 pressScreen) {
    auto it = m_captures.find(id);
    if (it == m_captures.end()) return;
    Capture& c = it->second;
    Selectable* control = c.control.get();
    const glm::vec2 moved = screen - pressScreen;
    // These controls use the movement or the hold themselves, so a pointer on them never turns
    // into a swipe. A null control fails each cast and may swipe.
    const bool holdsItsOwnDrag = dynamic_cast<SteeringWheel*>(control) || dynamic_cast<Slider*>(control) ||
                                 dynamic_cast<Scrollbar*>(control) || dynamic_cast<TouchControl*>(control);
    // The move must be long enough and mostly sideways: (20, 5) starts a swipe, while (10, 0) and
    // (20, 30) do not.
    if (PagedScroller* s = c.scroller.get(); s && !c.swiping && !holdsItsOwnDrag && !c.cancelled &&
                                             std::abs(moved.x) > swipeStartPixels &&
                                             std::abs(moved.x) > std::abs(moved.y)) {
        c.swiping = true;
        c.cancelled = true;
    }
    if (c.swiping) {
        // Page offsets are in canvas units, so 60 screen pixels at scale 2 move the pages by 30.
        if (PagedScroller* s = c.scroller.get()) m_swipe[s] = moved.x / canvasScale(s->object());
        return;
    }
    if (c.cancelled || !control) return;
    if (auto* w = dynamic_cast<SteeringWheel*>(control)) w->drag(toCanvas(w->object(), screen));
    if (dynamic_cast<Slider*>(control) || dynamic_cast<Scrollbar*>(control)) setAlong(*control, screen);
}

void UiPointer::release(Engine& engine, long long id, glm::vec2 screen, glm::vec2 pressScreen) {
    auto it = m_captures.find(id);
    if (it == m_captures.end()) return;
    // Copied because the erase below destroys the entry.
    const Capture c = it->second;
    m_captures.erase(it);
    if (c.swiping) {
        if (PagedScroller* s = c.scroller.get()) {
            const float dx = (screen.x - pressScreen.x) / canvasScale(s->object());
            // With a view 800 wide the swipe must pass 120 units. Moving left (negative dx) goes
            // to the next page, moving right to the one before.
            if (std::abs(dx) > rectOf(s->object()).width * swipeTurnShare)
                s->changePage(s->currentPage() + (dx < 0 ? 1 : -1));
        }
        return;
    }
    Selectable* control = c.control.get();
    // Done before the early returns, so a press is paired with its release even if the control has
    // since stopped being interactable or the pointer lifts elsewhere.
    if (auto* t = dynamic_cast<TouchControl*>(control)) t->release();
    if (auto* w = dynamic_cast<SteeringWheel*>(control)) w->letGo();
    if (c.cancelled || !control || !control->isInteractable()) return;
    // A click counts only if the pointer lifts over the control it went down on, so sliding off
    // abandons it.
    const UiHit hit = UiHitTest::pickScreen(engine, screen, m_screen);
    if (hit.selectable != control) return;
    if (auto* b = dynamic_cast<Button*>(control)) b->click();
    if (auto* d = dynamic_cast<Dropdown*>(control)) m_open = d;
}

} // namespace host
