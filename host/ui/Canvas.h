#pragma once
// The root of a UI tree. Its children are laid out in reference pixels (see UiRect.h) and the
// canvas scales them to the screen the way a reference-resolution scaler does: the scale factor
// blends, in log space, between matching the screen's width and matching its height.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <glm/glm.hpp>

namespace host {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280, 720}; ///< pixels the layout is authored in
    float matchWidthOrHeight = 0.5f;          ///< 0: match screen width, 1: match height
    int sortingOrder = 0;                     ///< canvases with a higher order draw (and take taps) on top

    /// Screen pixels per reference pixel for the current screen size.
    float scaleFactor() const;
    /// Size of the canvas in reference pixels: the screen size divided by the scale factor, so it
    /// equals the reference resolution only when the aspect ratios match.
    glm::vec2 size() const;
    /// A screen point (pixels, origin top-left, +y down, as window input reports) in canvas space.
    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const;
    /// A canvas point back to screen pixels (origin top-left).
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const;

    /// Set by the window when it opens or resizes; until then the screen is the reference size.
    void setScreenSize(glm::vec2 pixels) { m_screenSize = pixels; }
    glm::vec2 screenSize() const { return m_screenSize.x > 0 ? m_screenSize : referenceResolution; }

    static void bind(ClassBinder<Canvas>& b) {
        FIELD(b, referenceResolution);
        FIELD(b, matchWidthOrHeight);
        FIELD(b, sortingOrder);
    }

private:
    glm::vec2 m_screenSize{0, 0};
};

} // namespace host
