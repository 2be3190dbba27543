#pragma once
// A component that UI events in test scenes call, recording what reached it.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>
#include <vector>

namespace uitest {

class UiProbe : public host::Component {
public:
    std::vector<std::string> calls;
    void pressed() { calls.push_back("pressed"); }
    void picked(int index) { calls.push_back("picked " + std::to_string(index)); }
    static void bind(host::ClassBinder<UiProbe>& b) {
        METHOD(b, pressed);
        METHOD(b, picked);
    }
};

inline void registerUiTestClasses() {
    REGISTER_CLASS(host::ClassRegistry::instance(), UiProbe);
}

} // namespace uitest
