#include "host/render/RegisterRender.h"

#include "host/render/Light.h"
#include "host/render/MiniMap.h"

namespace host {

void registerRenderClasses() {
    auto& r = ClassRegistry::instance();
    REGISTER_CLASS(r, Light);
    REGISTER_CLASS(r, MiniMap);
    REGISTER_CLASS(r, MiniMapCompass);
}

} // namespace host
