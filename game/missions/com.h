#pragma once
// A centre-of-mass zone: while the player's truck is inside it is very heavy and uses the
// in-zone centre-of-mass marker of its body switcher (`coms[1]`); leaving gives it the ordinary
// marker (`coms[0]`) and the ordinary truck mass, whatever the mass was before.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class bodies;

class com : public host::Component {
public:
    void onTriggerStay(host::Collider& other) override;
    void onTriggerExit(host::Collider& other) override;

    static void bind(host::ClassBinder<com>& b);

private:
    void apply(bodies& truck, std::size_t marker, float mass);
    bool m_reportedMarkers = false; ///< a short `coms` list is logged once, not every step
};
