#pragma once
// Shows the objects of `sets` one at a time, in turn, each for `waitTime` seconds of game time,
// for as long as its object stays active.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <vector>

namespace host {
class SceneObject;
}

class arrowCortine : public host::Component {
public:
    std::vector<host::Ref<host::SceneObject>> sets;
    float waitTime = 0; ///< game seconds each entry is shown
    int index = 0;      ///< the entry shown next

    void start() override;

    static void bind(host::ClassBinder<arrowCortine>& b);

private:
    host::Sequence cycle();
    void showOnly(std::size_t shown);
};
