#pragma once
// Shared set-up of the level-run tests: a throw-away content folder, an in-memory store, an engine
// with every class the fixture scenes name, and the cross-scene statics back at their start-up
// values (they are process-wide, and each test begins a fresh application run).
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Reflection.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace progresstest {

/// Samples a bar and a label after every frame's updates and sequences, so a test sees what the
/// overlay showed even in the frame whose end replaces the scene.
class FrameProbe : public host::Component {
public:
    struct Sample {
        float fill;
        std::string text;
    };
    static std::vector<Sample> samples;

    host::Ref<host::Image> bar;
    host::Ref<host::Text> label;

    void lateUpdate() override;

    static void bind(host::ClassBinder<FrameProbe>& b) {
        FIELD(b, bar);
        FIELD(b, label);
    }
};

/// `count` plain root objects "<prefix>0".."<prefix>N-1", as JSON array elements (no brackets).
std::string plainObjects(const std::string& prefix, int count);

class ProgressTest : public ::testing::Test {
protected:
    ProgressTest();

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
};

} // namespace progresstest
