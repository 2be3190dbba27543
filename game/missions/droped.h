#pragma once
// A volume that counts a passenger with the tag `myTag` as dropped at its drop-off stop. It only
// counts: the stop's door button is not brought back from here.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

class droped : public host::Component {
public:
    std::string myTag;

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<droped>& b);
};
