#pragma once
// Placement of a UI element inside its parent's rectangle, in canvas reference pixels.
//
// Canvas space: origin at the canvas's lower-left corner, +x right, +y up, one unit per
// reference pixel (the Canvas scales reference pixels to the screen). The parent rectangle is
// that of the nearest ancestor carrying a UiRect, or the whole canvas when there is none; an
// object carrying the Canvas itself always covers the whole canvas.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>

namespace host {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; ///< lower-left corner and size
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Inclusive of the lower-left edges, exclusive of the upper-right ones, so two rects that
    /// share an edge never both contain a point on it.
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f}; ///< fraction 0..1 of the parent rect (lower-left anchor)
    glm::vec2 anchorMax{0.5f, 0.5f}; ///< fraction 0..1 of the parent rect (upper-right anchor)
    glm::vec2 offsetMin{-50, -50};   ///< reference pixels from the lower-left anchor
    glm::vec2 offsetMax{50, 50};     ///< reference pixels from the upper-right anchor
    glm::vec2 pivot{0.5f, 0.5f};     ///< fraction of the own rect that rotation and scale turn about

    /// This element's rectangle in canvas space, resolved up the hierarchy.
    Rect computeRect() const;
    /// The size the anchors and offsets give inside the current parent rect.
    glm::vec2 size() const;

    static void bind(ClassBinder<UiRect>& b) {
        FIELD(b, anchorMin);
        FIELD(b, anchorMax);
        FIELD(b, offsetMin);
        FIELD(b, offsetMax);
        FIELD(b, pivot);
    }
};

/// The canvas rectangle an object's UI is laid out in: its nearest ancestor UiRect's rect, or
/// the rect of the canvas it belongs to (the default reference resolution without a canvas).
Rect parentUiRect(const SceneObject& object);

} // namespace host
