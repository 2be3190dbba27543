/*
 * Uses whatever field values a fuzzed component was given: start() goes through its events,
 * references, lists and table, skipping null references, and update() keeps moving the target in
 * Fast mode.
 */
#include "fuzz/FuzzClasses.h"

#include "host/core/Transform.h"

namespace fuzzing {

void FuzzKinds::start() {
    onClick.invoke();
    onClick.invoke(count);
    if (target) target->transform().setLocalPosition(offset);
    if (receiver) receiver->ping();
    for (const auto& r : receivers)
        if (r) r->rename(title);
    for (const auto& item : items)
        if (item) item->setActive(flag);
    if (table) count += static_cast<int>(table->times.size() + table->entries.size());
    // A name that came from the data: an unknown one must be refused when scheduled.
    if (!title.empty()) invoke(title, 0);
}

void FuzzKinds::update() {
    if (mode == FuzzMode::Fast && target) target->transform().translate(offset);
}

void registerFuzzClasses() {
    // The static's initialiser runs once, so calling this repeatedly does not register the classes
    // again.
    static const bool registered = [] {
        auto& r = host::ClassRegistry::instance();
        REGISTER_CLASS(r, FuzzTarget);
        REGISTER_CLASS(r, FuzzKinds);
        return true;
    }();
    (void)registered;
}

} // namespace fuzzing
