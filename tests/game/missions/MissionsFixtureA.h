#pragma once
// A level yard for the trigger, parking and trailer tests: flat ground, a level controller whose
// two end menus show how the run ended, and helpers for bodies that glide (no gravity, no
// friction with the ground) at a set speed into trigger volumes. One physics step per frame.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/PhysicsWorld.h"
#include "host/prefs/PrefsStore.h"

#include "host/core/Log.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class GameManager;

namespace missionstest {

constexpr float kStep = 0.02f; ///< seconds per frame and per physics step
/// Delays count from the physics step that raised the event, which may lie a frame's clock
/// either side of the frame the test sees it in.
constexpr float kOneStep = kStep + 1e-4f;

class MissionsFixtureA : public ::testing::Test {
protected:
    MissionsFixtureA();
    ~MissionsFixtureA() override;

    void steps(int n) { engine.runFrames(n, kStep); }
    void seconds(float s) { engine.runSeconds(s, kStep); }
    /// Steps until `done` holds, at most `limit` steps; the steps taken, or -1.
    template <class Pred> int stepUntil(Pred done, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (done()) return i;
        }
        return -1;
    }

    /// Game seconds stepped until `done` holds, at most `limit`; -1 when it never does.
    template <class Pred> float secondsUntil(Pred done, float limit = 20) {
        const int n = stepUntil(done, static_cast<int>(limit / kStep));
        return n < 0 ? -1.0f : static_cast<float>(n) * kStep;
    }

    bool completed() const;
    bool failed() const;
    /// A line of `log` that is exactly `text`.
    static bool logged(const host::LogCapture& log, const std::string& text) {
        return std::ranges::any_of(log.lines(), [&](const auto& l) { return l.text == text; });
    }

    /// A box body with a solid collider, floating (no gravity) at `position` and moving at
    /// `velocity` m/s.
    host::SceneObject& glider(const std::string& name, const std::string& tag, glm::vec3 position,
                              glm::vec3 velocity, glm::vec3 size = {1, 1, 1}, float mass = 1000);
    host::SceneObject& triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size);
    host::SceneObject& solidBox(const std::string& name, const std::string& tag, glm::vec3 position,
                                glm::vec3 size);

    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{"", prefs.get()}};
    host::PhysicsWorld& world;
    GameManager* gameManager = nullptr;
    host::SceneObject* completeMenu = nullptr;
    host::SceneObject* failedMenu = nullptr;
};

} // namespace missionstest
