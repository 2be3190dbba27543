#include "host/ui/Canvas.h"

namespace host {
float Canvas::scaleFactor() const {
    return 1;
}
glm::vec2 Canvas::size() const {
    return referenceResolution;
}
glm::vec2 Canvas::screenToCanvas(glm::vec2 p) const {
    return p;
}
glm::vec2 Canvas::canvasToScreen(glm::vec2 p) const {
    return p;
}
} // namespace host
