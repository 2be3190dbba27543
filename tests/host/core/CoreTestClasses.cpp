/*
 * Defines the log the recorders share and registers both test components by class name.
 */
#include "tests/host/core/CoreTestClasses.h"

namespace coretest {

std::vector<std::string> Recorder::log;

void registerCoreTestClasses() {
    auto& r = host::ClassRegistry::instance();
    REGISTER_CLASS(r, Recorder);
    REGISTER_CLASS(r, AllFields);
}

} // namespace coretest
