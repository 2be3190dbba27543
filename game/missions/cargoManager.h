#pragma once
// The cargo sets of a level: child n of this object is the set carried in level index n. The set
// of the level being played is activated when this starts.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class cargoManager : public host::Component {
public:
    void start() override;
    /// Activates the child whose index is `PlayerPositionManager::currentLevel`; a level with no
    /// child of its own is a logged error and activates nothing.
    void activeCargo();

    static void bind(host::ClassBinder<cargoManager>& b);
};
