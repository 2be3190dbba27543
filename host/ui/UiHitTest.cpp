#include "host/ui/UiHitTest.h"

#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiRect.h"

#include <algorithm>

namespace host {

namespace {

// Walks the subtree in drawing order; the last hit found is the one drawn on top. A nested
// canvas is a drawing layer of its own and is tried on its own.
void visit(SceneObject& o, const Canvas& canvas, glm::vec2 p, Graphic*& top) {
    if (!o.activeInHierarchy()) return;
    if (const Canvas* c = o.getComponent<Canvas>(); c && c != &canvas) return;
    if (const UiRect* r = o.getComponent<UiRect>(); r && r->computeRect().contains(p))
        for (Graphic* g : o.getComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) top = g;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        visit(*o.child(i), canvas, p, top);
}

} // namespace

UiHit UiHitTest::pick(Canvas& canvas, glm::vec2 canvasPoint) {
    UiHit hit;
    if (!canvas.isActiveAndEnabled()) return hit;
    visit(canvas.object(), canvas, canvasPoint, hit.graphic);
    if (hit.graphic) {
        hit.canvas = &canvas;
        hit.selectable = hit.graphic->object().getComponentInParent<Selectable>();
    }
    return hit;
}

UiHit UiHitTest::pickScreen(Engine& engine, glm::vec2 screenPoint, glm::vec2 screenSize) {
    for (Canvas* c : engine.findComponents<Canvas>())
        c->setScreenSize(screenSize);
    return pickScreen(engine, screenPoint);
}

UiHit UiHitTest::pickScreen(Engine& engine, glm::vec2 screenPoint) {
    std::vector<Canvas*> canvases = engine.findComponents<Canvas>();
    // Higher sorting order first; on a tie the later canvas in scene order is drawn on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (UiHit hit = pick(**it, (*it)->screenToCanvas(screenPoint))) return hit;
    return {};
}

} // namespace host
