#pragma once
// One scene of mission components loaded from its text, strictly, over a throw-away content
// folder, with the host classes the missions use registered alongside the given ones.
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/physics/RegisterPhysics.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/RegisterUi.h"
#include "host/vehicle/RegisterVehicle.h"
#include "tests/support/TestContent.h"

#include <memory>

struct SceneDataScene {
    SceneDataScene(const char* sceneText, void (*registerMissionClasses)()) {
        host::registerPhysicsClasses();
        host::registerVehicleClasses();
        host::registerAnimClasses();
        host::registerUiClasses();
        registerMissionClasses();
        content.buildList({"level"});
        content.scene("level", sceneText);
        loaded = engine.scenes().loadSceneNow("level");
    }
    host::SceneObject& at(const char* path) { return *engine.findPath(path); }

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
    bool loaded = false;
};
