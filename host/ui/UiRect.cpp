#include "host/ui/UiRect.h"

namespace host {
Rect UiRect::computeRect() const {
    return {};
}
glm::vec2 UiRect::size() const {
    return {};
}
Rect parentUiRect(const SceneObject&) {
    return {};
}
} // namespace host
