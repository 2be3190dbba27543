#pragma once
// A scene holding the ad object (AdManager + FBManager) over a sandbox with quick, full fills
// and a fixed device clock; fields are given as JSON text.
#include "game/ads/AdManager.h"
#include "game/ads/FBManager.h"
#include "game/ads/RegisterAds.h"
#include "host/ads/AdSandbox.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/RegisterUi.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class AdsTestScene : public ::testing::Test {
protected:
    AdsTestScene() {
        content.buildList({"first", "second"});
        host::AdSandboxConfig config;
        config.primary = config.video = config.audience = host::AdFill{0.1f, 1.0f};
        config.rewardedCountdown = 0.5f;
        sandbox = &engine.addModule(std::make_unique<host::AdSandbox>(engine, config));
        device = &host::Device::of(engine);
        device->setClock([this] { return now; });
        registerAdsClasses();
        host::registerUiClasses();
    }

    static std::string adObject(const std::string& managerFields, const std::string& fbFields) {
        return R"({"name": "Ads", "components": [{"type": "AdManager", "fields": )" + managerFields +
               R"(}, {"type": "FBManager", "fields": )" + fbFields + "}]}";
    }
    /// Loads the scene with a fresh ad object; one kept from an earlier load is removed first.
    void load(const std::string& managerFields, const std::string& fbFields = R"({"InitID": "fb-inter"})") {
        if (AdManager* previous = AdManager::Instance.get()) {
            engine.destroy(&previous->object());
            engine.runFrames(1);
        }
        content.scene("first", R"({"objects": [)" + adObject(managerFields, fbFields) + "]}");
        ASSERT_TRUE(engine.scenes().loadSceneNow("first"));
        manager = AdManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    static std::string describe(const host::AdView* view) {
        if (!view) return "nothing";
        return std::string(host::adNetworkName(view->network)) + " " + host::adFormatName(view->format);
    }
    /// Requests the slot, reports what went on screen, closes it and lets the reloads finish.
    std::string request(int slot) {
        manager->ShowSequence(slot);
        engine.runFrames(1);
        const std::string shown = describe(sandbox->fullScreen());
        sandbox->closeFullScreen();
        engine.runSeconds(1.5f);
        return shown;
    }

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
    host::AdSandbox* sandbox = nullptr;
    host::Device* device = nullptr;
    host::DateTime now{2030, 6, 15, 12, 0, 0};
    AdManager* manager = nullptr;
};
