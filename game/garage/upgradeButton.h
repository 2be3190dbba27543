#pragma once
// Slides the upgrade panel out and in through its animator's "out" and "in" bools.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Animator;
}

class upgradeButton : public host::Component {
public:
    /// The toggle of the loaded scene, set when it wakes; the garage reaches it here.
    static host::Ref<upgradeButton> instance;

    host::Ref<host::Animator> anim;
    /// 0: the next toggle slides the panel out; 1: it slides it in; any other value: it does nothing.
    int index = 0;

    void awake() override;

    void upGrageCall();
    void outPanel();
    void inPanel();

    static void bind(host::ClassBinder<upgradeButton>& b);
};
