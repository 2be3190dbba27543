// The persistent singletons destroy their later copies in awake; those copies must never start.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Destroys its own object during awake. The counter is static so that it can still be read after
// the instance has gone.
struct RemovesItselfAtWake : host::Component {
    static inline int starts = 0;
    void awake() override { engine().destroy(&object()); }
    void start() override { ++starts; }
    static void bind(host::ClassBinder<RemovesItselfAtWake>&) {}
};

// Two frames are run so that a start merely postponed to a later frame would also be counted.
TEST(CoreLifecycle, AnObjectDestroyedWhileWakingIsNeverStarted) {
    testing_support::TestContent content;
    auto prefs = host::PrefsStore::openInMemory();
    host::Engine engine({content.root().string(), prefs.get()});
    engine.createObject("copy").addComponent<RemovesItselfAtWake>();
    engine.runFrames(2);
    EXPECT_EQ(RemovesItselfAtWake::starts, 0);
}

} // namespace
