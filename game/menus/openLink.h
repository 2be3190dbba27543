#pragma once
// A button target that opens the link it is given, as one argument to the device's opener.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

class openLink : public host::Component {
public:
    void openThisLink(std::string link);

    static void bind(host::ClassBinder<openLink>& b) { METHOD(b, openThisLink); }
};
