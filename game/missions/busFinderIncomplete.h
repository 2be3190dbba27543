#pragma once
// The door button's press handler: forwards the press to the level's door controller.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

class gateManager;

class busFinderIncomplete : public host::Component {
public:
    /// The handler woken last.
    static inline host::Ref<busFinderIncomplete> instance;

    host::Ref<gateManager> mGateManager;

    void awake() override;
    void pressMe();

    static void bind(host::ClassBinder<busFinderIncomplete>& b);
};
