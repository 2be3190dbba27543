#pragma once
// An engine over a throw-away content folder with the menu, UI, audio and ad classes
// registered, a fixed application identifier and a recording link opener.
#include "game/ads/RegisterAds.h"
#include "game/menus/RegisterMenus.h"
#include "host/audio/RegisterAudio.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/RegisterUi.h"
#include "tests/game/menus/UrlRecorder.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MenuTestScene : public ::testing::Test {
protected:
    MenuTestScene() {
        registerMenusClasses();
        registerAdsClasses();
        host::registerUiClasses();
        host::registerAudioClasses();
        recorder.install(*device);
    }
    /// Loads a scene made of these objects (JSON text of the "objects" array's elements).
    void loadScene(const std::string& name, const std::string& objects) {
        content.buildList({name});
        content.scene(name, R"({"objects": [)" + objects + "]}");
        ASSERT_TRUE(engine.scenes().loadSceneNow(name));
    }
    host::SceneObject& find(const std::string& path) {
        host::SceneObject* o = engine.findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
    host::Device* device = &engine.addModule(std::make_unique<host::Device>(engine, [] {
        host::DeviceConfig config;
        config.applicationIdentifier = "com.example.trucks";
        config.randomSeed = 5;
        return config;
    }()));
    UrlRecorder recorder{content.root()};
};
