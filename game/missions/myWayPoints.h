#pragma once
// On the bus: the path passengers walk from the kerb to the door and the path they walk off the
// bus by. The way-point volumes of both paths read the boarding path's length from the instance.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class SceneObject;
}

class myWayPoints : public host::Component {
public:
    /// The paths of the bus woken last.
    static inline host::Ref<myWayPoints> instance;

    std::vector<host::Ref<host::SceneObject>> allWayPoints;  ///< boarding path, in walking order
    std::vector<host::Ref<host::SceneObject>> dropWayPoints; ///< alighting path, in walking order

    void awake() override;

    static void bind(host::ClassBinder<myWayPoints>& b);
};
