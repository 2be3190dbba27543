#include "host/render/RegisterRender.h"

#include "host/render/Light.h"

namespace host {

void registerRenderClasses() {
    REGISTER_CLASS(ClassRegistry::instance(), Light);
}

} // namespace host
