/*
 * Cycles through a list of objects with one endless sequence that shows an entry, advances the
 * index and waits.
 */
#include "game/missions/arrowCortine.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <string>

void arrowCortine::start() {
    // An empty list has no valid index, so the cycle is not started; it would log an error on each
    // round.
    if (sets.empty()) {
        host::logError(progress::describe(*this) + ": 'sets' is empty; there is nothing to show in turn");
        return;
    }
    startSequence(cycle());
}

host::Sequence arrowCortine::cycle() {
    for (;;) {
        const int count = static_cast<int>(sets.size());
        // index is a bound field and may hold any value, so it is checked before use.
        if (index < 0 || index >= count) {
            host::logError(progress::describe(*this) + ": index " + std::to_string(index) +
                           " is outside 'sets' (" + std::to_string(count) +
                           " entries); starting again from 0");
            index = 0;
        }
        showOnly(static_cast<std::size_t>(index));
        // Advanced before the wait, so index already names the next entry; with 3 entries, 2 wraps
        // to 0.
        index = index + 1 == count ? 0 : index + 1;
        co_await host::WaitSeconds{waitTime};
    }
}

void arrowCortine::showOnly(std::size_t shown) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (host::SceneObject* entry = sets[i].get()) entry->setActive(i == shown);
}

void arrowCortine::bind(host::ClassBinder<arrowCortine>& b) {
    FIELD(b, sets);
    FIELD(b, waitTime);
    FIELD(b, index);
}
