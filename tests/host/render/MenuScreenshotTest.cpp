// The menu drawn offscreen: not blank, and each button's colour where its rectangle says.
#include "RenderTestSupport.h"

#include "host/anim/Camera.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/SceneObject.h"
#include "host/input/InputModule.h"
#include "host/render/RegisterRender.h"
#include "host/render/RenderModule.h"
#include "tests/host/input/MenuFixture.h"

#include <stb_image.h>

namespace {

using menu_fixture::screenPoint;

/// Stands in for a physics body: moves its object 1 m along x in every physics step. Registered
/// under the physics body's class name, which is how the renderer knows what physics moves.
class SteppedBody : public host::Component {
public:
    // One metre a step makes x equal to the number of physics steps run, which the interpolation
    // test relies on.
    void fixedUpdate() override { transform().translate({1, 0, 0}, host::Space::World); }
    static void bind(host::ClassBinder<SteppedBody>&) {}
};

// Each test gets its own content directory and engine, while the window is shared by the whole
// run. A failed ASSERT in SetUp skips the test body, so the tests use `render` and `input` without
// checking them.
class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        menu_fixture::registerClasses();
        host::ClassRegistry::instance().add<SteppedBody>("Rigidbody");
        host::registerAnimClasses();
        host::registerRenderClasses();
        std::string error;
        host::Window* window = render_test::sharedWindow(&error);
        ASSERT_TRUE(window) << error;
        auto module = host::RenderModule::create(engine, *window, {}, &error);
        ASSERT_TRUE(module) << error;
        // The engine takes ownership of the module; the fixture keeps only a pointer to it, valid
        // as long as the engine.
        render = &engine.addModule(std::move(module));
        input = &engine.addModule(std::make_unique<host::InputModule>(engine));
    }

    // The row width is fixed at 1280, the width of the shared window, and fractions of a pixel are
    // cut off.
    glm::ivec3 at(const std::vector<unsigned char>& rgb, glm::vec2 p) const {
        return render_test::pixel(rgb, 1280, static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Declared before the engine, which is built from its root path and destroyed before it.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    host::RenderModule* render = nullptr;
    host::InputModule* input = nullptr;
};

TEST_F(Drawn, TheMenuScreenshotShowsEachButtonWhereItsRectangleSays) {
    content.buildList({"menu"});
    content.scene("menu", menu_fixture::menuScene);
    ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
    const std::string file = (content.root() / "menu.png").string();
    bool written = false;
    // The request is served during the next frame, so `written` is checked only after
    // engine.frame. It stays false both when the callback reports failure and when it never runs.
    render->requestScreenshot(file, [&](bool ok, const std::string&) { written = ok; });
    engine.frame(1.0f / 60);
    ASSERT_TRUE(written);

    int w = 0, h = 0, n = 0;
    // Asking for 3 channels makes the buffer w * h * 3 bytes whatever the file holds; `n` receives
    // the file's own channel count and is not used.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(data);
    std::vector<unsigned char> rgb(data, data + static_cast<std::size_t>(w * h * 3));
    stbi_image_free(data);
    ASSERT_EQ(glm::ivec2(w, h), glm::ivec2(1280, 720));

    // The Play button (490..790 x 350..450) is orange around its white label.
    EXPECT_EQ(at(rgb, screenPoint(500, 360)), glm::ivec3(255, 128, 0));
    // The two samples lie 10 units inside opposite corners, so a button that is shifted or too
    // small misses at least one.
    EXPECT_EQ(at(rgb, screenPoint(780, 440)), glm::ivec3(255, 128, 0));
    int white = 0;
    // This takes 80 samples along the middle of the button. Orange has no blue, so a blue value
    // above 200 can only come from the label.
    for (float x = 560; x < 720; x += 2)
        if (at(rgb, screenPoint(x, 400)).b > 200) ++white;
    EXPECT_GT(white, 10) << "the label's letters cross the middle of the button";
    // Just outside the button is the background.
    EXPECT_EQ(at(rgb, screenPoint(485, 400)), glm::ivec3(0x1A, 0x33, 0x66));
    // The locked button is drawn dimmed: grey at half strength over the background.
    const glm::ivec3 locked = at(rgb, screenPoint(200, 140));
    // The background's red is 0x1A, or 26, so the result must lie between that and half strength:
    // visible, but dimmed.
    EXPECT_LT(locked.r, 128);
    EXPECT_GT(locked.r, 0x1A);
    // The panel covers the green button with a light veil.
    const glm::ivec3 veiled = at(rgb, screenPoint(1000, 140));
    EXPECT_GT(veiled.r, 150);
    EXPECT_GT(veiled.g, 200);
}

TEST_F(Drawn, ThePressedButtonIsDrawnDarker) {
    content.buildList({"menu"});
    content.scene("menu", menu_fixture::menuScene);
    ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
    engine.frame(1.0f / 60);
    // The pixel is copied out before the next frame draws over the image. The point is near the
    // button's corner, clear of the label.
    const auto idle = at(render->renderer().readPixels(), screenPoint(500, 360));
    // The press lands in the middle of the button, and a second frame is needed before it shows.
    input->state().pointerDown(-1, screenPoint(640, 400));
    engine.frame(1.0f / 60);
    const auto pressed = at(render->renderer().readPixels(), screenPoint(500, 360));
    EXPECT_LT(pressed.r, idle.r);
}

TEST_F(Drawn, TheActiveCameraDrawsTheBoxesInFrontOfIt) {
    content.buildList({"level"});
    content.scene("level", R"({"objects": [
      {"name": "Camera", "position": [0, 2, -8], "components": [{"type": "Camera", "fields": {"backgroundColor": "#0000FFFF"}}]},
      {"name": "Off", "position": [0, 0, 20], "rotation": [0, 180, 0], "components": [{"type": "Camera", "enabled": false}]},
      {"name": "Crate", "position": [0, 2, 0], "scale": [2, 2, 2], "components": [{"type": "MeshRenderer"}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    engine.frame(1.0f / 60);
    const auto rgb = render->renderer().readPixels();
    // The scene has two cameras, but the one named Off is disabled and must not be counted.
    EXPECT_EQ(render->lastScene().cameras.size(), 1u);
    // The crate is straight ahead of the camera at the same height, so it covers the centre, while
    // the corner shows the camera's own background.
    const glm::ivec3 centre = at(rgb, {640, 360}), corner = at(rgb, {5, 5});
    EXPECT_EQ(corner, glm::ivec3(0, 0, 255));
    EXPECT_GT(centre.r, 60) << "a lit white box";
    EXPECT_NEAR(centre.r, centre.g, 12) << "white under a slightly warm sun";
}

// Drawing runs one step behind physics and blends the last two positions by the time left over.
// After steps to x = 1 and x = 2 with nothing left over, the body is drawn at 1; another 0.01 s is
// half a step, which gives 1 + 0.5 * (2 - 1) = 1.5.
TEST_F(Drawn, BodiesAndWhatTheyCarryAreDrawnBetweenTheirLastTwoPhysicsSteps) {
    content.buildList({"level"});
    content.scene("level", R"({"objects": [
      {"name": "Camera", "position": [0, 2, -20], "components": [{"type": "Camera"}]},
      {"name": "Truck", "components": [{"type": "Rigidbody"}, {"type": "MeshRenderer"}], "children": [
        {"name": "Cab", "position": [0, 0, 10], "components": [{"type": "MeshRenderer"}]}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    // Column 3 of a glm matrix holds the translation. Item 0 is the truck and item 1 its cab; `at`
    // throws if an item was not drawn.
    auto drawnX = [&](std::size_t item) { return render->lastScene().items.at(item).model[3].x; };
    engine.frame(0.02f); // first step: x = 1, no motion to blend yet
    engine.frame(0.02f); // second step: x = 2, drawn where the step before left it
    EXPECT_NEAR(drawnX(0), 1.0f, 1e-4f);
    engine.frame(0.01f); // half-way to the next step
    EXPECT_NEAR(drawnX(0), 1.5f, 1e-4f);
    EXPECT_NEAR(drawnX(1), 1.5f, 1e-4f) << "the cab rides with the drawn body";
    // The cab keeps its own offset of 10 along z while its x follows the blended parent.
    EXPECT_NEAR(render->lastScene().items.at(1).model[3].z, 10.0f, 1e-4f);
    // The blend goes only into the drawn matrices, so the transform still holds the position of
    // the last step.
    EXPECT_EQ(engine.findPath("Truck")->transform().position().x, 2.0f) << "drawing moves nothing";
}

TEST_F(Drawn, TheMapShowsTheSceneThroughItsRigInsideItsRectOnlyAndTheRigIsNoMainCamera) {
    content.buildList({"level"});
    content.data("materials/red", R"({"color": "#FF0000FF"})");
    // Each part has its own colour: red truck, green map ground, blue sky, yellow needle. The rig
    // hangs 60 above the truck and is turned to look straight down. It has depth 5 while the main
    // camera sets none, yet the sky outside the map must still be the main camera's.
    content.scene("level", R"({"objects": [
      {"name": "Camera", "position": [0, 50, -100], "components": [{"type": "Camera", "fields": {"backgroundColor": "#0000FFFF"}}]},
      {"name": "Truck", "position": [200, 0, 0], "scale": [6, 2, 6],
       "components": [{"type": "MeshRenderer", "fields": {"material": "red"}}]},
      {"name": "MapRig", "position": [200, 60, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "fields": {"depth": 5}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [
          {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [1000, 440], "offsetMax": [1260, 700]}},
          {"type": "MapView", "fields": {"rig": "MapRig", "viewSize": 30, "backgroundColor": "#00FF00FF"}}]},
        {"name": "Compass", "rotation": [0, 0, 90], "components": [
          {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 100], "offsetMax": [300, 140]}},
          {"type": "Image", "fields": {"color": "#FFFF00FF"}}]}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    engine.frame(1.0f / 60);
    const auto rgb = render->renderer().readPixels();
    // The map's rectangle runs from 1000 to 1260 and from 440 to 700, so this is its centre.
    // Neither green nor blue has any red in it, so a red value above 100 must be the truck.
    EXPECT_GT(at(rgb, screenPoint(1130, 570)).r, 100)
        << "the truck, seen from above, in the middle of the map";
    EXPECT_EQ(at(rgb, screenPoint(1005, 445)), glm::ivec3(0, 255, 0))
        << "the map's ground colour at its corner";
    EXPECT_EQ(at(rgb, screenPoint(990, 570)), glm::ivec3(0, 0, 255)) << "the main camera's sky just outside";
    // The compass needle, a bar turned a quarter round, stands upright.
    EXPECT_EQ(at(rgb, screenPoint(200, 200)), glm::ivec3(255, 255, 0));
    // Unturned, the needle would cover 100..300 by 100..140, this point included. Turned about its
    // centre (200, 120) it covers 180..220 by 20..220, so this point shows sky and the one above
    // shows the needle.
    EXPECT_EQ(at(rgb, screenPoint(120, 120)), glm::ivec3(0, 0, 255));
}

} // namespace
