#pragma once
// A probe volume: writes a debug line when the player's truck (tag "Player") passes through.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class levelup : public host::Component {
public:
    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<levelup>&) {}
};
