#include "host/ui/UiHitTest.h"

namespace host {
UiHit UiHitTest::pick(Canvas&, glm::vec2) {
    return {};
}
UiHit UiHitTest::pickScreen(Engine&, glm::vec2) {
    return {};
}
} // namespace host
