/*
 * Enters the light and map-view component classes in the shared class registry.
 */
#include "host/render/RegisterRender.h"

#include "host/render/Light.h"
#include "host/render/MapView.h"

namespace host {

void registerRenderClasses() {
    auto& r = ClassRegistry::instance();
    REGISTER_CLASS(r, Light);
    REGISTER_CLASS(r, MapView);
}

} // namespace host
