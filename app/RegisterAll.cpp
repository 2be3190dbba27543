#include "app/RegisterAll.h"

namespace app {

void registerAllClasses() {}

} // namespace app
