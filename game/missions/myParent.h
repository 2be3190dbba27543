#pragma once
// Hangs its object under another one 1 s after start: `myParentt` is first brought to where this
// object stands, then this object becomes its child (so it keeps its world placement).
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class myParent : public host::Component {
public:
    host::Ref<host::SceneObject> myParentt;

    void start() override;
    void setParent();

    static void bind(host::ClassBinder<myParent>& b);
};
