/*
 * Checks that ChangeMaterialOfTruck paints the shared material from the saved index when its truck
 * becomes active. Each call to paintWith builds a new engine over the same store and material, so
 * the texture name it returns shows what the component did.
 */
#include "game/garage/ChangeMaterialOfTruck.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class Paint : public ::testing::Test {
protected:
    /// Paints a truck with three paints and the saved index, if any; returns the shared texture.
    std::string paintWith(std::optional<int> saved) {
        // With no value the key stays unwritten, which is how a first run looks.
        if (saved) PrefKeys::set(*prefs, PrefKeys::SlectedWeaponIndex, *saved);
        host::Engine engine({{}, prefs.get()});
        auto& truck = engine.createObject("truck");
        // The truck is inactive while the fields are filled in, so the component does not run
        // before it has its textures.
        truck.setActive(false);
        auto* paint = truck.addComponent<ChangeMaterialOfTruck>();
        paint->Trucktextues = {"red", "blue", "green"};
        paint->TruckMaterial = material;
        truck.setActive(true);
        return material->mainTexture;
    }
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::MaterialRef material = [] {
        auto m = host::MaterialRef::create("truckPaint");
        m->mainTexture = "factory";
        return m;
    }();
};

TEST_F(Paint, NoSavedIndexGivesPaintZero) {
    EXPECT_EQ(paintWith(std::nullopt), "red");
}

TEST_F(Paint, SavedIndexPicksItsTextureOnTheSharedMaterial) {
    EXPECT_EQ(paintWith(2), "green");
}

TEST_F(Paint, IndexWithoutATextureIsReportedAndKeepsTheMaterial) {
    // Valid indexes are 0 to 2, so these are the nearest values on either side. Neither may touch
    // the texture, which therefore still reads "factory" on the second pass.
    for (int saved : {3, -1}) {
        SCOPED_TRACE(saved);
        host::LogCapture log;
        EXPECT_EQ(paintWith(saved), "factory");
        ASSERT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
        EXPECT_NE(log.lines().back().text.find("truck"), std::string::npos);
    }
}

} // namespace
