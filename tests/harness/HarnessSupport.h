#pragma once
// What the harness tests share: a component whose fields name every kind of content that scene
// data can point at, and running a check in a child process (for resource limits and for an
// unprivileged user, which must not leak into the test process).
#include "host/core/Asset.h"
#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace harness {

/// The data asset kind a Probe names.
struct ProbeTable {
    std::vector<float> times;
    static void bind(host::RecordBinder<ProbeTable>& b) { FIELD(b, times); }
};

class Probe : public host::Component {
public:
    std::string label;
    host::AssetRef<ProbeTable> table;
    host::Event onClick;

    static void bind(host::ClassBinder<Probe>& b) {
        FIELD(b, label);
        FIELD(b, table);
        FIELD(b, onClick);
    }
};

/// Probe, plus the engine classes that name materials, clips and links.
void registerHarnessClasses();

/// Runs `check` in a forked child and returns its exit code (its own failures go to stderr as
/// "check failed: ..." lines); -1 when the child died of a signal.
int inChild(const std::function<void(std::vector<std::string>& failures)>& check);

/// Root ignores file modes; a child that checks permission handling runs as nobody.
bool becomeNobody();

} // namespace harness
