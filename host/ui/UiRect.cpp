#include "host/ui/UiRect.h"

#include "host/core/SceneObject.h"
#include "host/ui/Canvas.h"

namespace host {

namespace {

Rect canvasRect(const Canvas& canvas) {
    const glm::vec2 s = canvas.size();
    return {0, 0, s.x, s.y};
}

// A rect placed by anchors and offsets inside `parent`.
Rect place(const UiRect& r, const Rect& parent) {
    const glm::vec2 span{parent.width, parent.height};
    const glm::vec2 lo = parent.min() + r.anchorMin * span + r.offsetMin;
    const glm::vec2 hi = parent.min() + r.anchorMax * span + r.offsetMax;
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The rect of `object` as a layout parent: a canvas covers itself, a UiRect is placed in its
// own parent, anything else passes its parent's rect through.
Rect layoutRectOf(const SceneObject& object) {
    if (const Canvas* c = object.getComponent<Canvas>()) return canvasRect(*c);
    if (const UiRect* r = object.getComponent<UiRect>()) return place(*r, parentUiRect(object));
    return parentUiRect(object);
}

} // namespace

Rect parentUiRect(const SceneObject& object) {
    if (const SceneObject* p = object.parent()) return layoutRectOf(*p);
    const Canvas fallback;
    return canvasRect(fallback);
}

Rect UiRect::computeRect() const {
    if (const Canvas* c = object().getComponent<Canvas>()) return canvasRect(*c);
    return place(*this, parentUiRect(object()));
}

glm::vec2 UiRect::size() const {
    const Rect r = computeRect();
    return {r.width, r.height};
}

} // namespace host
