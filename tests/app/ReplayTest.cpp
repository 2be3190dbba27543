/*
 * Checks that a driven run can be recorded to a file and played back to the same end state, and
 * that malformed replay text is turned down. A small cart turns driver input into movement and
 * button presses into a saved count, so both kinds of input leave something to compare. The
 * fixture's `run` builds a new engine and store, drives them from a script or from a replay file,
 * and returns the cart's place and the count. The recording run has to come first, because the
 * replaying run reads the file it wrote.
 */
#include "app/Replay.h"
#include "app/GameScriptHost.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/Button.h"
#include "host/ui/RegisterUi.h"
#include "host/vehicle/VehicleSettings.h"
#include "tests/support/TestContent.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr float kDelta = 1.0f / 60.0f;

/// Moves its object by the driver input and counts presses of its button into the store, so a
/// run's inputs leave traces in both the scene and the saved data.
class InputDrivenCart : public host::Component {
public:
    void fixedUpdate() override {
        // Steering both shifts and turns the cart, while throttle and brake cancel each other:
        // full throttle with full brake moves it nowhere along z. The steps add up over fixed
        // updates, so one update more or less shows in the final place.
        const host::DriverInput& in = host::VehicleSettings::of(engine()).input;
        transform().translate({in.steer * 0.1f, 0, (in.throttle - in.brake) * 0.2f});
        transform().rotate({0, in.steer * 3, 0});
    }
    void honk() { engine().prefs().setInt("honks", engine().prefs().getInt("honks") + 1); }
    static void bind(host::ClassBinder<InputDrivenCart>& b) { METHOD(b, honk); }
};

class Replays : public ::testing::Test {
protected:
    Replays() {
        host::registerUiClasses();
        REGISTER_CLASS(host::ClassRegistry::instance(), InputDrivenCart);
        content.buildList({"yard"});
        // The horn reaches `honk` by object path and method name, which is why the cart has to be
        // registered with its method bound before a scene is loaded.
        content.scene("yard", R"({"objects": [
            {"name": "Cart", "components": [{"type": "InputDrivenCart"}]},
            {"name": "Canvas", "children": [{"name": "Horn", "components": [{"type": "Button", "fields": {
                "onClick": [{"target": "Cart", "method": "honk"}]}}]}]}]})");
    }

    struct Outcome {
        glm::vec3 position;
        glm::quat rotation;
        int honks;
    };

    /// Runs the script (recording when `record` is set) or the replay, on a fresh store.
    Outcome run(const std::string* script, const std::string* replay, const std::string* record) {
        auto prefs = host::PrefsStore::openInMemory();
        // The engine is declared after the store it points to, so it is destroyed first and the
        // pointer stays good for its whole life.
        host::Engine engine({content.root().string(), prefs.get()});
        host::VehicleSettings::of(engine);
        host::Device::of(engine);
        EXPECT_TRUE(engine.scenes().loadSceneNow("yard"));
        std::string error;
        // The recorder joins before the first driven frame and goes with this engine when `run`
        // returns, before a later call opens the file.
        if (record) engine.addModule(app::ReplayRecorder::open(engine, *record, error));
        if (script) {
            app::GameScriptHost scriptHost(engine, {});
            auto parsed = app::parseScript(*script, "drive.txt");
            EXPECT_TRUE(parsed.script) << parsed.error;
            app::ScriptRunner runner(*parsed.script, scriptHost, engine, kDelta);
            // The frame after the last command runs too, so that command's effects land.
            for (auto status = app::ScriptRunner::Status::Running;
                 status == app::ScriptRunner::Status::Running;) {
                status = runner.beforeFrame();
                engine.frame(kDelta);
            }
        } else {
            auto frames = app::readReplay(*replay);
            EXPECT_TRUE(frames.frames) << frames.error;
            auto& player = engine.addModule(std::make_unique<app::ReplayPlayer>(engine, *frames.frames));
            // Playback advances by the deltas read from the file, not by `kDelta`, and stops when
            // `nextDelta` comes back empty.
            while (auto delta = player.nextDelta())
                engine.frame(*delta);
        }
        host::Transform& t = engine.findPath("Cart")->transform();
        return {t.position(), t.rotation(), prefs->getInt("honks")};
    }

    testing_support::TestContent content;
    // Built from `content`, so it must stay declared after it.
    std::string file = (content.root() / "run.replay").string();
};

TEST_F(Replays, ARecordedRunReplaysToTheSamePlaceAndSavedKeys) {
    const std::string script = "hold throttle 1.5\npress left\nclick Canvas/Horn\nwait 0.7\nrelease left\n"
                               "press brake\nclick Canvas/Horn\nwait 0.3\nclick Canvas/Horn\n";
    const Outcome recorded = run(&script, nullptr, &file);
    const Outcome replayed = run(nullptr, &file, nullptr);
    // The script clicks the horn three times, and each click adds one to a count that starts from
    // nothing in the new store.
    EXPECT_EQ(recorded.honks, 3);
    EXPECT_EQ(replayed.honks, recorded.honks);
    EXPECT_EQ(replayed.position, recorded.position); // bit for bit
    EXPECT_EQ(replayed.rotation, recorded.rotation);
    // Guards against an empty proof: two carts that stayed at the origin would also compare equal.
    EXPECT_GT(glm::length(recorded.position), 1.0f);
}

TEST_F(Replays, MalformedReplayFilesAreRejectedWithTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"f 0.016 0 0 0 0 0 0 0\n", "r:1: not a replay file"},
        {"truckgame-replay 1\nf 0.016 1 0\n", "r:2: expected \"f DELTA"},
        {"truckgame-replay 1\nf -1 0 0 0 0 0 0 0\n", "r:2: expected \"f DELTA"},
        {"truckgame-replay 1\nf 0.016 0 0 0 0 0 0 0 honk \"x\"\n", "r:2: expected click \"PATH\""},
    };
    for (const auto& [text, error] : cases) {
        const auto r = app::parseReplay(text, "r");
        EXPECT_FALSE(r.frames);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the expected strings leave off the tail of the message.
        EXPECT_EQ(r.error.rfind(error, 0), 0u) << r.error;
    }
}

} // namespace
