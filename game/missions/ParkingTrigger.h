#pragma once
// One of a bay's two trigger parts. While the truck or its trailer (colliders tagged "Player" or
// "Trailer") stays inside, the part marks itself occupied on its bay, but only with the trailer
// hitched; unhitched, the warning is shown instead (and left up). Either leaving clears the mark.
// Parts numbered other than 1 or 2 mark nothing.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Text;
}
class ParkingManager;

class ParkingTrigger : public host::Component {
public:
    int tNum = 0; ///< the bay part: 1 or 2
    host::Ref<host::Text> warning;
    host::Ref<ParkingManager> tManager;

    void start() override;
    void onTriggerStay(host::Collider& other) override;
    void onTriggerExit(host::Collider& other) override;

    static void bind(host::ClassBinder<ParkingTrigger>& b);

private:
    void mark(bool occupied);
    bool m_reportedNoCoupling = false;
};
