/*
 * Walks the active canvases from lowest to highest sortingOrder and appends their elements to a
 * UiBatch. paintUi prepares the canvases and hands each to a Painter, whose node method resolves
 * an element's rectangle, draws its graphics, map view, control parts and outline, then descends
 * into the children. The painter keeps the current canvas and its scale as state that the drawing
 * helpers read, so both are set before anything is drawn. An open dropdown list comes last, over
 * everything else.
 */
#include "host/render/UiPainter.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/input/SteeringWheel.h"
#include "host/input/UiPointer.h"
#include "host/render/MapView.h"
#include "host/render/Renderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A box in window pixels with y down: min is the top left corner, max the bottom right.
struct Screen {
    glm::vec2 min, max;
};

class Painter {
public:
    Painter(Renderer& r, const UiPointer* p, UiBatch& b) : m_renderer(r), m_pointer(p), m_batch(b) {}

    void canvas(Canvas& c) {
        m_canvas = &c;
        m_scale = c.scaleFactor();
        node(c.object());
    }

    // The list may belong to a different canvas than the last one painted, so canvas and scale are
    // set again from the dropdown's own parents.
    void openList() {
        Dropdown* d = m_pointer ? m_pointer->openDropdown() : nullptr;
        if (!d || !d->isActiveAndEnabled()) return;
        m_canvas = d->object().getComponentInParent<Canvas>();
        if (!m_canvas) return;
        m_scale = m_canvas->scaleFactor();
        for (int i = 0; i < static_cast<int>(d->options().size()); ++i) {
            const Screen s = toScreen(dropdownOptionRect(*d, i));
            const bool selected = i == d->value();
            m_batch.quad(s.min, s.max, selected ? Color{0.85f, 0.9f, 1, 1} : Color{0.97f, 0.97f, 0.97f, 1});
            m_batch.outline(s.min, s.max, 1, {0.5f, 0.5f, 0.5f, 1});
            label(d->options()[static_cast<std::size_t>(i)], s, 0.5f, Color::black());
        }
    }

private:
    // Canvas y points up and pixel y down, so the rectangle's lower edge has the larger pixel y.
    // Swapping the y values keeps min above max, which UiBatch::quad needs in order to draw at
    // all.
    Screen toScreen(const Rect& r) const {
        const glm::vec2 a = m_canvas->canvasToScreen(r.min()), b = m_canvas->canvasToScreen(r.max());
        return {{a.x, b.y}, {b.x, a.y}};
    }

    // Disabled outranks pressed, and pressed outranks hovered. White becomes 0.72 grey while
    // pressed, and a disabled control also loses half its alpha. Without a pointer only the
    // disabled state shows.
    Color tinted(Color c, const Selectable* s) const {
        if (!s) return c;
        float k = 1;
        if (!s->isInteractable()) {
            k = 0.78f;
            c.a *= 0.5f;
        } else if (m_pointer && m_pointer->isPressed(*s)) {
            k = 0.72f;
        } else if (m_pointer && m_pointer->hovered() == s) {
            k = 0.9f;
        }
        return {c.r * k, c.g * k, c.b * k, c.a};
    }

    // Sizes the text from the box height: a 40 pixel row with a share of 0.5 gives 20 pixel text
    // and 8 pixels of padding on either side.
    void label(const std::string& text, const Screen& s, float sizeShare, const Color& color) {
        TextLayoutOptions o;
        o.size = (s.max.y - s.min.y) * sizeShare;
        o.valign = TextVAlign::Middle;
        o.wrap = false;
        const float pad = o.size * 0.4f;
        m_batch.text(m_renderer.font(), m_renderer.fontAtlas(), text, {s.min.x + pad, s.min.y},
                     {s.max.x - pad, s.max.y}, o, color);
    }

    void image(const Image& img, const Screen& s, const Selectable* control, const SceneObject& o) {
        const Color c = tinted(img.color, control);
        const TextureId tex = m_renderer.texture(img.sprite);
        // A turned element (the compass dial) turns its picture: +z is anticlockwise, as on a
        // canvas with y up; the steering wheel turns by its own angle, clockwise.
        float turn = -o.transform().eulerAngles().z;
        // A steering wheel's own angle replaces the transform's rotation rather than adding to it.
        if (auto* wheel = dynamic_cast<const SteeringWheel*>(control)) turn = wheel->angle();
        // The remainder lies between -180 and 180, so 359.995 counts as -0.005 and takes the
        // unturned path. A turned image is drawn whole, without its fill.
        if (std::abs(std::remainder(turn, 360.0f)) > 0.01f) {
            m_batch.rotatedQuad((s.min + s.max) * 0.5f, (s.max - s.min) * 0.5f, turn, c, tex);
            return;
        }
        const float f = img.fillAmount();
        switch (img.fillMethod) {
        case FillMethod::None:
            m_batch.quad(s.min, s.max, c, tex);
            break;
        case FillMethod::Horizontal:
            // Box and texture range shrink together, so the picture is cut and not squeezed: a
            // fill of 0.25 shows its left quarter at normal size.
            m_batch.quad(s.min, {s.min.x + (s.max.x - s.min.x) * f, s.max.y}, c, tex, {0, 0}, {f, 1});
            break;
        case FillMethod::Vertical:
            // Fills from the bottom up.
            m_batch.quad({s.min.x, s.max.y - (s.max.y - s.min.y) * f}, s.max, c, tex, {0, 1 - f}, {1, 1});
            break;
        case FillMethod::Radial360:
            m_batch.radial(s.min, s.max, f, RadialOrigin::Top, true, c, tex);
            break;
        }
    }

    void text(const Text& t, const Screen& s) {
        TextLayoutOptions o;
        o.size = static_cast<float>(t.fontSize) * m_scale;
        // Relies on the alignment values running row by row in threes, in the same order as
        // TextAlign and TextVAlign: 5 gives column 2 and row 1.
        const int a = static_cast<int>(t.alignment);
        o.align = static_cast<TextAlign>(a % 3);
        o.valign = static_cast<TextVAlign>(a / 3);
        m_batch.text(m_renderer.font(), m_renderer.fontAtlas(), t.text, s.min, s.max, o, t.color);
    }

    // Draws the filled part up to the value and a handle centred there. For a box from x 100 to
    // 300, a value of 0.25 puts the handle at 150. At either end half of the handle extends past
    // the box.
    void slider(const Slider& sl, const Screen& s) {
        const float h = s.max.y - s.min.y, t = sl.normalizedValue();
        const float x = s.min.x + (s.max.x - s.min.x) * t;
        const float track = std::max(2.0f, h * 0.3f), mid = (s.min.y + s.max.y) * 0.5f;
        m_batch.quad({s.min.x, mid - track * 0.5f}, {x, mid + track * 0.5f}, tinted({0.2f, 0.6f, 1, 1}, &sl));
        const float r = h * 0.5f;
        // A full radial fill reaches the edges of its box, so the handle covers a square as tall
        // as the slider.
        m_batch.radial({x - r, mid - r}, {x + r, mid + r}, 1, RadialOrigin::Top, true,
                       tinted(Color::white(), &sl));
    }

    // The longer side decides the direction. Value 0 puts the handle at the bottom or the left.
    void scrollbar(const Scrollbar& sb, const Screen& s) {
        const glm::vec2 size = s.max - s.min;
        const bool vertical = size.y > size.x;
        // Keeps the handle at no less than a twentieth of the bar, however long the content is.
        const float share = std::max(0.05f, sb.size());
        if (vertical) {
            // With a height of 200, a share of 0.25 and value 1, the handle is 50 long and its top
            // is 50 + 150 above the bottom, exactly the upper edge.
            const float len = size.y * share, top = s.max.y - len - (size.y - len) * sb.value();
            m_batch.quad({s.min.x, top}, {s.max.x, top + len}, tinted({0.85f, 0.85f, 0.85f, 1}, &sb));
        } else {
            const float len = size.x * share, left = s.min.x + (size.x - len) * sb.value();
            m_batch.quad({left, s.min.y}, {left + len, s.max.y}, tinted({0.85f, 0.85f, 0.85f, 1}, &sb));
        }
    }

    // Paints an element before its children, so children cover it. An inactive object hides its
    // whole subtree.
    void node(SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const Canvas* own = o.getComponent<Canvas>();
        if (own && own != m_canvas) return; // a nested canvas is its own layer
        const UiRect* rect = o.getComponent<UiRect>();
        // The canvas object spans the full canvas. An object without a UiRect takes its parent's
        // rectangle, so plain grouping objects do not disturb the layout.
        const Rect r = own ? Rect{0, 0, m_canvas->size().x, m_canvas->size().y}
                           : (rect ? rect->computeRect() : parentUiRect(o));
        const Screen s = toScreen(r);
        // Only a control on this same object tints the image. Text components keep their own
        // colour.
        const Selectable* control = o.getComponent<Selectable>();
        for (Graphic* g : o.getComponents<Graphic>()) {
            if (!g->enabled()) continue;
            if (auto* img = dynamic_cast<Image*>(g)) image(*img, s, control, o);
            if (auto* t = dynamic_cast<Text*>(g)) text(*t, s);
        }
        // Added after the object's graphics, so the map covers them, while the outline and
        // children still come on top.
        if (const MapView* map = o.getComponent<MapView>(); map && map->enabled() && map->rig)
            m_batch.sceneInset(s.min, s.max, map);
        if (control && control->enabled()) {
            if (auto* sl = dynamic_cast<const Slider*>(control)) slider(*sl, s);
            if (auto* sb = dynamic_cast<const Scrollbar*>(control)) scrollbar(*sb, s);
            if (auto* d = dynamic_cast<const Dropdown*>(control)) {
                label(d->selectedText(), s, 0.5f, tinted(Color::black(), d));
                // The arrow sits in a square at the right end: a 30 pixel high dropdown gives it a
                // 30 pixel box and 12 pixel text.
                const float h = s.max.y - s.min.y;
                m_batch.text(m_renderer.font(), m_renderer.fontAtlas(), "\u25BC", {s.max.x - h, s.min.y},
                             s.max, {h * 0.4f, TextAlign::Center, TextVAlign::Middle, false, 1},
                             tinted(Color::black(), d));
            }
        }
        if (const Outline* ol = o.getComponent<Outline>(); ol && ol->enabled()) {
            // Uses the larger distance in pixels, but at least 2: a distance of (1, -1) at scale
            // 1.5 gives 1.5 and is raised to 2, while (3, -3) gives 4.5.
            const float t = std::max(
                2.0f, std::max(std::abs(ol->effectDistance.x), std::abs(ol->effectDistance.y)) * m_scale);
            m_batch.outline(s.min, s.max, t, ol->effectColor);
        }
        // The clip opens after the object's own parts are drawn, so it cuts only the children. An
        // outline lies outside the rectangle and would otherwise vanish.
        const bool clips = o.getComponent<PagedScroller>() != nullptr;
        if (clips) m_batch.pushClip(s.min, s.max);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            node(*o.child(i));
        // Each push needs this pop, or the clip would also cut the siblings that follow.
        if (clips) m_batch.popClip();
    }

    Renderer& m_renderer;
    const UiPointer* m_pointer;
    UiBatch& m_batch;
    Canvas* m_canvas = nullptr;
    float m_scale = 1;
};

} // namespace

void paintUi(Engine& engine, Renderer& renderer, const UiPointer* pointer, glm::vec2 screenSize,
             UiBatch& out) {
    out.clear();
    std::vector<Canvas*> canvases = engine.findComponents<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->isActiveAndEnabled(); });
    // A stable sort keeps canvases with equal sortingOrder in the order they were found, so their
    // layering does not change from frame to frame.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Painter painter(renderer, pointer, out);
    for (Canvas* c : canvases) {
        // Set before painting, because the painter reads the canvas's scale and size as soon as it
        // starts on it.
        c->setScreenSize(screenSize);
        painter.canvas(*c);
    }
    painter.openList();
}

} // namespace host
