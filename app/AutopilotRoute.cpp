/*
 * Makes the AutopilotRoute component known to the class registry.
 */
#include "app/AutopilotRoute.h"

namespace app {

void registerAutopilotClasses() {
    REGISTER_CLASS(host::ClassRegistry::instance(), AutopilotRoute);
}

} // namespace app
