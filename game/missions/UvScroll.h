#pragma once
// Scrolls the main texture of its renderer's own material with the game clock, so the scroll
// stands still while time does.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class MeshRenderer;
}

class UvScroll : public host::Component {
public:
    float scrollSpeed_u = 0.5f;         ///< texture widths per second
    float scrollSpeed_v = 0.5f;         ///< texture heights per second
    host::Ref<host::MeshRenderer> rend; ///< the renderer on its own object, found at start

    void start() override;
    void update() override;

    static void bind(host::ClassBinder<UvScroll>& b);
};
