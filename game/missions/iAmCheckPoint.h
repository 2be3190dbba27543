#pragma once
// A checkpoint volume: the player's truck passing through it makes it the place a reset with the
// trailer hitched returns to. The last one entered counts, not the furthest.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

class resetPlayer;

class iAmCheckPoint : public host::Component {
public:
    host::Ref<resetPlayer> mReset;

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<iAmCheckPoint>& b);
};
