// Rects resolve through the UI hierarchy to the canvas, and taps go to what is drawn on top.
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RegisterUi.h"
#include "host/ui/Text.h"
#include "host/ui/UiHitTest.h"
#include "host/ui/UiRect.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new engine and its own content, so a canvas resized or a panel shown in one
// test does not reach the next.
class Layout : public ::testing::Test {
protected:
    // The scenes name their components by type, so the classes must be registered before a scene
    // loads. This runs again before each test, so repeated registration has to be harmless.
    void SetUp() override { host::registerUiClasses(); }
    testing_support::TestContent content;
    // Built from content.root(), so it must stay declared after content: members are constructed
    // in declaration order and destroyed in reverse.
    host::Engine engine{{content.root().string(), nullptr}};
};

// A menu: a full-screen canvas, a button in the lower-left quarter with a label, and a panel
// covering the left half that is shown over it.
constexpr const char* menuScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "offsetMin": [10, 10], "offsetMax": [-10, -10]}},
        {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
        {"type": "Text", "fields": {"text": "PLAY", "alignment": "MiddleCenter"}}]}]},
    {"name": "Panel", "active": false, "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
        {"type": "Image", "fields": {"color": "#00000080"}}]}
  ]}]})";

// Each rect is worked out from its parent's. On the 1280x720 canvas the button's anchors span
// 640x360, and the 10-pixel insets on each side leave 620x340 at (10, 10).
TEST_F(Layout, RectsResolveThroughTheHierarchyInReferencePixels) {
    content.buildList({"menu"});
    content.scene("menu", menuScene);
    ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
    EXPECT_EQ(engine.findPath("Canvas/Play")->getComponent<host::UiRect>()->computeRect(),
              (host::Rect{10, 10, 620, 340}));
    // The label's anchors fill its parent with no offsets, so it must come out as the button's
    // rect exactly.
    EXPECT_EQ(engine.findPath("Canvas/Play/Label")->getComponent<host::UiRect>()->computeRect(),
              (host::Rect{10, 10, 620, 340}));
    // A wider screen keeps the height matched half-way: the canvas grows sideways.
    auto* canvas = engine.find("Canvas")->getComponent<host::Canvas>();
    // At 1 the height alone sets the scale. 1440 / 720 gives 2, so a 3200-wide screen is 1600
    // canvas units wide, and the button's half becomes 800 - 20 = 780.
    canvas->matchWidthOrHeight = 1;
    canvas->setScreenSize({2560, 720 * 2});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    canvas->setScreenSize({3200, 1440});
    EXPECT_EQ(canvas->size(), glm::vec2(1600, 720));
    EXPECT_EQ(engine.findPath("Canvas/Play")->getComponent<host::UiRect>()->computeRect(),
              (host::Rect{10, 10, 780, 340}));
    // Screen points come from the window top-down.
    EXPECT_EQ(canvas->screenToCanvas({0, 1440}), glm::vec2(0, 0));
    // The canvas counts y upwards and the screen downwards, so the height is flipped after
    // scaling: 1440 - 360 * 2 = 720.
    EXPECT_EQ(canvas->canvasToScreen({800, 360}), glm::vec2(1600, 720));
}

TEST_F(Layout, TapsGoToTheTopmostTargetAndItsControl) {
    content.buildList({"menu"});
    content.scene("menu", menuScene);
    ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
    auto& canvas = *engine.find("Canvas")->getComponent<host::Canvas>();
    auto* play = engine.findPath("Canvas/Play")->getComponent<host::Button>();

    host::UiHit onLabel = host::UiHitTest::pick(canvas, {100, 100});
    EXPECT_EQ(onLabel.graphic, engine.findPath("Canvas/Play/Label")->getComponent<host::Text>());
    EXPECT_EQ(onLabel.selectable, play) << "a label inside a button presses the button";
    EXPECT_FALSE(host::UiHitTest::pick(canvas, {1000, 600})) << "nothing drawn there";
    // This point also lies inside the panel's 640x720 rect, so it shows that an inactive graphic
    // takes no taps.
    EXPECT_FALSE(host::UiHitTest::pick(canvas, {5, 5})) << "in the canvas but outside the button";

    engine.findPath("Canvas/Panel")->setActive(true);
    host::UiHit onPanel = host::UiHitTest::pick(canvas, {100, 100});
    EXPECT_EQ(onPanel.graphic, engine.findPath("Canvas/Panel")->getComponent<host::Image>());
    EXPECT_EQ(onPanel.selectable, nullptr) << "the panel drawn over the button takes the tap";

    // Being drawn is not what blocks a tap: the panel stays visible, and clearing raycastTarget
    // alone lets the pick go on to the label and from there up to the button.
    engine.findPath("Canvas/Panel")->getComponent<host::Image>()->raycastTarget = false;
    EXPECT_EQ(host::UiHitTest::pick(canvas, {100, 100}).selectable, play)
        << "a see-through panel lets taps pass";
}

// Popup comes first in the scene, so hierarchy order alone would put Hud on top. Its sortingOrder
// of 5 has to outweigh that.
TEST_F(Layout, HigherSortingOrderCanvasesTakeTapsFirst) {
    content.buildList({"two"});
    content.scene("two", R"({"objects": [
      {"name": "Popup", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}], "children": [
        {"name": "Ok", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pause", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}]}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("two"));
    // Both buttons are 100x100 in the middle of 1280x720; the screen point is the centre.
    const glm::vec2 centre{640, 360};
    EXPECT_EQ(host::UiHitTest::pickScreen(engine, centre).selectable,
              engine.findPath("Popup/Ok")->getComponent<host::Button>());
    engine.find("Popup")->setActive(false);
    EXPECT_EQ(host::UiHitTest::pickScreen(engine, centre).selectable,
              engine.findPath("Hud/Pause")->getComponent<host::Button>());
    // On a screen twice the size the same spot is twice as far from the corner.
    EXPECT_EQ(host::UiHitTest::pickScreen(engine, centre * 2.0f, {2560, 1440}).selectable,
              engine.findPath("Hud/Pause")->getComponent<host::Button>());
    // With no size given, the canvas keeps the 2560x1440 of the call before. At scale 2 the point
    // (640, 360) is (320, 540) on the canvas, outside the button's 590..690 by 310..410.
    EXPECT_FALSE(host::UiHitTest::pickScreen(engine, centre));
}

} // namespace
