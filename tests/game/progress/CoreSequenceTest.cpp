// A fault of the engine core found while building the loaders, kept as the smallest repro for
// the core's owner. Disabled: it aborts the process (double free) when it fails.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Sequence.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class WaitsOnATemporary : public host::Component {
public:
    void start() override { startSequence(run()); }

private:
    host::Sequence run() {
        auto flag = std::make_shared<bool>(false);
        co_await host::WaitUntil{[flag] { return *flag; }};
    }
};

// Ending a sequence while it is suspended on a temporary WaitUntil (the usage Sequence.h shows)
// destroys the awaiter's std::function twice under g++ 12: "double free or corruption".
TEST(CoreSequence, DISABLED_SequenceEndedWhileWaitingOnATemporaryWaitUntil) {
    host::Engine engine({"", nullptr});
    host::SceneObject& o = engine.createObject("Waiter");
    o.addComponent<WaitsOnATemporary>();
    engine.runFrames(2);
    engine.destroy(&o);
    engine.runFrames(1);
}

} // namespace
