#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace host {

float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending the two ratios in log space keeps the result symmetric: half-way between
    // "twice as wide" and "half as tall" is a scale of 1.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 screenPoint) const {
    const float s = scaleFactor();
    return {screenPoint.x / s, (screenSize().y - screenPoint.y) / s};
}

glm::vec2 Canvas::canvasToScreen(glm::vec2 canvasPoint) const {
    const float s = scaleFactor();
    return {canvasPoint.x * s, screenSize().y - canvasPoint.y * s};
}

} // namespace host
