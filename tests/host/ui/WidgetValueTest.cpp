// Values the game reads back from widgets are always the kept (clamped) values, whatever the
// scene data, the saved settings or the code put in.
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/RegisterUi.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTestProbe.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// NaN compares false with every number, so a clamp written as plain comparisons can let it
// through. The tests using it expect the low end of the range instead.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Widgets are made either in code through make or from scene data. UiProbe is registered too, so
// that a scene can name it as the target of a widget's event.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        host::registerUiClasses();
        uitest::registerUiTestClasses();
    }
    // Each call adds a new object, and the engine owns it. Calls without a name all produce
    // "Widget", so keep the returned reference rather than looking the object up by name.
    template <class T> T& make(const char* name = "Widget") {
        return *engine.createObject(name).addComponent<T>();
    }
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

// The table covers both ends, a negative range, a range of one value and NaN. NaN must give the
// minimum, and the range 2..2 must give 2 whatever is set.
TEST_F(Widgets, SliderKeepsEverySetValueWithinItsRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, kept;
    } cases[] = {
        {0, 1, false, 0.5f, 0.5f},    {0, 1, false, 1.7f, 1}, {0, 1, false, -3, 0},
        {0.4f, 1, false, 0.1f, 0.4f}, {0, 10, true, 3.6f, 4}, {0, 10, true, 11, 10},
        {0, 1, false, nan, 0},        {-5, -1, false, 0, -1}, {2, 2, false, 9, 2},
    };
    for (const Case& c : cases) {
        auto& s = make<host::Slider>();
        // A new slider's maximum is 1, so a minimum of 2 leaves the range reversed until the next
        // line. The setters must get through that moment and still end up with 2..2.
        s.setMinValue(c.min);
        s.setMaxValue(c.max);
        // Set before the value, so that setValue does the rounding: 3.6 becomes 4, while 11 is
        // brought down to 10.
        s.wholeNumbers = c.whole;
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.kept) << "range " << c.min << ".." << c.max << " set " << c.set;
    }
}

// A change is judged on the kept value, not on the one passed in. Setting 5 moves 0.8 to 1 and is
// reported; setting 7 is kept at 1 again and stays silent.
TEST_F(Widgets, SliderReportsOnlyRealChangesAndReclampsWhenItsRangeShrinks) {
    auto& s = make<host::Slider>();
    int changes = 0;
    s.onValueChanged.addListener([&] { ++changes; });
    s.setValue(0.8f);
    s.setValue(0.8f);
    s.setValue(5); // kept at 1: a change
    s.setValue(7); // still 1: none
    EXPECT_EQ(changes, 2);
    // Shrinking the range moves the value from 1 to 0.5, so the range setter has to notify just as
    // setValue does.
    s.setMaxValue(0.5f);
    EXPECT_FLOAT_EQ(s.value(), 0.5f);
    EXPECT_EQ(changes, 3);
    // Widening the range again does not bring back a value that was never kept.
    s.setMaxValue(1);
    EXPECT_FLOAT_EQ(s.value(), 0.5f);
    s.setValueWithoutNotify(0.1f);
    // Still 3: neither widening the range, which left the value alone, nor the silent setter
    // called the listener.
    EXPECT_EQ(changes, 3);
    EXPECT_FLOAT_EQ(s.value(), 0.1f);
}

// Loading fills fields from data without the test calling a setter, so the limits must also hold
// on that path. Index 7 with two options reads back as 1, and a size of 4 as 1.
TEST_F(Widgets, SceneValuesOutsideTheRangeReadBackKept) {
    content.buildList({"ui"});
    content.scene("ui", R"({"objects": [
      {"name": "Stat", "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 1.3}}]},
      {"name": "Bar", "components": [{"type": "Scrollbar", "fields": {"value": -0.2, "size": 4}}]},
      {"name": "Fill", "components": [{"type": "Image", "fields": {"fillAmount": 2.5, "fillMethod": "Radial360"}}]},
      {"name": "Pick", "components": [{"type": "Dropdown", "fields": {"options": ["On", "Off"], "value": 7}}]},
      {"name": "Backwards", "components": [{"type": "Slider", "fields": {"minValue": 3, "maxValue": 1}}]}
    ]})");
    // Must exist before the load, because the message about the reversed range is logged while the
    // scene is read.
    host::LogCapture log;
    ASSERT_TRUE(engine.scenes().loadSceneNow("ui"));
    EXPECT_FLOAT_EQ(engine.find("Stat")->getComponent<host::Slider>()->value(), 1);
    EXPECT_FLOAT_EQ(engine.find("Bar")->getComponent<host::Scrollbar>()->value(), 0);
    EXPECT_FLOAT_EQ(engine.find("Bar")->getComponent<host::Scrollbar>()->size(), 1);
    EXPECT_FLOAT_EQ(engine.find("Fill")->getComponent<host::Image>()->fillAmount(), 1);
    EXPECT_EQ(engine.find("Pick")->getComponent<host::Dropdown>()->value(), 1);
    // A reversed range is a scene mistake: named in the log and collapsed, never undefined.
    EXPECT_TRUE(log.contains("Slider 'Backwards': maxValue"));
    // The minimum wins: with 3 and 1 given, both ends become 3, and so does the value.
    EXPECT_FLOAT_EQ(engine.find("Backwards")->getComponent<host::Slider>()->value(), 3);
}

// The load has to succeed with all of these fields present, and a handful are then read back.
// Renaming a field in a widget breaks scene files that use the old name, so this data should
// change along with it.
TEST_F(Widgets, EveryWidgetFieldLoadsFromSceneDataByItsName) {
    content.buildList({"select"});
    content.scene("select", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
        "matchWidthOrHeight": 1, "sortingOrder": 2}}], "children": [
        {"name": "Levels", "components": [
          {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                                        "offsetMax": [0, 0], "pivot": [0, 1]}},
          {"type": "PagedScroller", "fields": {"startingPage": 5, "content": "Canvas/Levels/Pages",
                                               "transitionSeconds": 0, "onPageChanged": []}}],
         "children": [{"name": "Pages", "children": [{"name": "P0"}, {"name": "P1"}]}]},
        {"name": "Tilt", "components": [
          {"type": "Image", "fields": {"color": "#FFFFFF80", "raycastTarget": false, "sprite": "tilt"}},
          {"type": "Outline", "enabled": false, "fields": {"effectColor": "#FFFF00", "effectDistance": [2, -2]}},
          {"type": "Button", "fields": {"interactable": false, "onClick": []}}]},
        {"name": "Cash", "components": [{"type": "Text", "fields": {"text": "0", "fontSize": 32,
          "alignment": "MiddleRight", "color": "#00FF00"}}]},
        {"name": "Move", "components": [{"type": "Scrollbar", "fields": {"interactable": true, "onValueChanged": []}}]},
        {"name": "Stat", "components": [{"type": "Slider", "fields": {"wholeNumbers": true, "onValueChanged": []}}]}
      ]}]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("select"));
    auto* scroller = engine.findPath("Canvas/Levels")->getComponent<host::PagedScroller>();
    // The pages are the children of the object that the content path leads to, here P0 and P1.
    EXPECT_EQ(scroller->pageCount(), 2);
    // No frame has been run since the load, yet startingPage 5 already reads as 1, the last of two
    // pages.
    EXPECT_EQ(scroller->currentPage(), 1);
    // For a component, enabled stands beside its fields in the scene data, not among them.
    EXPECT_FALSE(engine.findPath("Canvas/Tilt")->getComponent<host::Outline>()->enabled());
    EXPECT_FALSE(engine.findPath("Canvas/Tilt")->getComponent<host::Button>()->click());
    EXPECT_EQ(engine.findPath("Canvas/Cash")->getComponent<host::Text>()->alignment,
              host::TextAnchor::MiddleRight);
}

TEST_F(Widgets, ScrollbarAndFillStayWithinZeroToOne) {
    auto& bar = make<host::Scrollbar>();
    auto& img = make<host::Image>();
    // The first pair spells out its type so that the bare braces after it can convert to the same
    // type.
    for (auto [set, kept] : {std::pair{0.25f, 0.25f}, {1.01f, 1.0f}, {-0.5f, 0.0f}, {nan, 0.0f}}) {
        bar.setValue(set);
        img.setFillAmount(set);
        EXPECT_FLOAT_EQ(bar.value(), kept) << set;
        EXPECT_FLOAT_EQ(img.fillAmount(), kept) << set;
    }
}

// With options the index is held to 0..count - 1, so 3 and 99 both give 2 when there are three.
TEST_F(Widgets, DropdownClampsItsIndexToTheOptions) {
    auto& d = make<host::Dropdown>();
    EXPECT_EQ(d.value(), 0) << "no options";
    d.setValue(3);
    // Without options the index is still 0, although there is no entry 0. Code that uses value()
    // to index its own list must check for that, while selectedText() returns an empty string.
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(d.selectedText(), "");
    d.setOptions({"Low", "Medium", "High"});
    for (auto [set, kept] : {std::pair{1, 1}, {2, 2}, {3, 2}, {99, 2}, {-1, 0}, {-50, 0}}) {
        d.setValue(set);
        EXPECT_EQ(d.value(), kept) << set;
    }
    d.setValue(2);
    // Replacing the options clamps the index again: 2 is past the end of a two-entry list, so it
    // becomes 1. The index is kept where possible, not the chosen text.
    d.setOptions({"On", "Off"});
    EXPECT_EQ(d.value(), 1);
    EXPECT_EQ(d.selectedText(), "Off");
}

// The scene binds the event to an object and a method by name, and the dropdown supplies the
// argument. The method must get the index as kept, so setting 5 calls picked with 1.
TEST_F(Widgets, DropdownChangePassesTheKeptIndexToBoundOperations) {
    content.buildList({"ui"});
    content.scene("ui", R"({"objects": [
      {"name": "Settings", "components": [{"type": "UiProbe"}]},
      {"name": "Quality", "components": [{"type": "Dropdown", "fields": {"options": ["Low", "High"],
        "onValueChanged": [{"target": "Settings", "method": "picked"}]}}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("ui"));
    auto* d = engine.find("Quality")->getComponent<host::Dropdown>();
    // Has to be a reference to the probe's own list. A copy taken here would stay empty.
    auto& calls = engine.find("Settings")->getComponent<uitest::UiProbe>()->calls;
    d->setValue(5);  // kept 1: a change
    d->setValue(1);  // the same: none
    d->setValue(-3); // kept 0
    // Moves the index from 0 to 1, which would have added a third entry had it been announced.
    d->setValueWithoutNotify(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"picked 1", "picked 0"}));
}

// click() returns whether the press was accepted. A switched-off control, an inactive ancestor and
// a disabled component each refuse it.
TEST_F(Widgets, ButtonFiresOnlyWhenThePlayerCouldPressIt) {
    content.buildList({"ui"});
    content.scene("ui", R"({"objects": [
      {"name": "Menu", "components": [{"type": "UiProbe"}]},
      {"name": "Panel", "children": [{"name": "Play", "components": [{"type": "Button", "fields": {
        "onClick": [{"target": "Menu", "method": "pressed"}]}}]}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("ui"));
    auto* button = engine.findPath("Panel/Play")->getComponent<host::Button>();
    auto& calls = engine.find("Menu")->getComponent<uitest::UiProbe>()->calls;
    EXPECT_TRUE(button->click());
    button->interactable = false;
    EXPECT_FALSE(button->click());
    // Each obstacle is removed before the next is set up, so every refusal has a single cause.
    button->interactable = true;
    engine.find("Panel")->setActive(false);
    EXPECT_FALSE(button->click());
    engine.findPath("Panel")->setActive(true);
    button->setEnabled(false);
    EXPECT_FALSE(button->click());
    // The one entry comes from the first click, so a refused click must not reach the bound method
    // either.
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed"}));
}

class Scroller : public Widgets {
protected:
    // Builds the scroller on "Levels" with the page objects under a separate "Content" child,
    // since pages are counted as children of content. Repeated calls add further scrollers to the
    // same engine, and the earlier ones keep running.
    host::PagedScroller& scrollerWithPages(int pages) {
        auto& root = engine.createObject("Levels");
        auto& pageHolder = engine.createObject("Content", &root);
        for (int i = 0; i < pages; ++i)
            engine.createObject("Page" + std::to_string(i), &pageHolder);
        auto* s = root.addComponent<host::PagedScroller>();
        s->content = &pageHolder;
        return *s;
    }
};

// The clamp is applied when the page is read and startingPage itself is left alone, so 15 stays 15
// while page 2 is shown.
TEST_F(Scroller, StartingPageOutsideThePagesIsShownClampedAndKeptAsGiven) {
    struct Case {
        int start, shown;
    } cases[] = {{0, 0}, {2, 2}, {-1, 0}, {3, 2}, {15, 2}};
    for (const Case& c : cases) {
        auto& s = scrollerWithPages(3);
        s.startingPage = c.start;
        engine.frame(1.0f / 60);
        EXPECT_EQ(s.currentPage(), c.shown) << c.start;
        EXPECT_EQ(s.startingPage, c.start);
        // The position runs from 0 at the first page to 1 at the last, so with three pages it is
        // page / 2.
        EXPECT_FLOAT_EQ(s.scrollPosition(), c.shown / 2.0f)
            << "the first frame shows the page without easing";
    }
}

// Until changePage is called, the current page follows startingPage, even after the first frame.
// Afterwards startingPage has no more effect, so 3 is ignored here.
TEST_F(Scroller, StartingPageSetAfterStartStillMovesTheViewUntilAPageIsChosen) {
    auto& s = scrollerWithPages(4);
    engine.frame(1.0f / 60);
    s.startingPage = 2;
    EXPECT_EQ(s.currentPage(), 2);
    s.changePage(1);
    s.startingPage = 3;
    EXPECT_EQ(s.currentPage(), 1);
    // changePage clamps as well: with four pages 9 gives 3, and -4 gives 0.
    s.changePage(9);
    EXPECT_EQ(s.currentPage(), 3);
    s.changePage(-4);
    EXPECT_EQ(s.currentPage(), 0);
}

TEST_F(Scroller, PageChangesAreAnnouncedAndTheViewEasesThereInRealTime) {
    auto& s = scrollerWithPages(3);
    std::vector<int> seen;
    // Added before the first frame, so the final check also shows that the initial page is not
    // announced.
    s.onPageChanged.addListener([&] { seen.push_back(s.currentPage()); });
    engine.frame(1.0f / 60);
    engine.setTimeScale(0); // a pause menu does not freeze the view
    s.changePage(2);
    engine.frame(0.1f);
    EXPECT_GT(s.scrollPosition(), 0);
    EXPECT_LT(s.scrollPosition(), 1);
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(s.scrollPosition(), 1);
    // One entry for the whole move: the listener already reads the destination when it is called,
    // and passing page 1 on the way is not reported.
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

// No content is set, so there is nothing to count. Both the starting page and the requested page
// must fall back to 0 instead of clamping to -1.
TEST_F(Scroller, WithoutPagesEveryPageIsZero) {
    auto& s = make<host::PagedScroller>();
    s.startingPage = 4;
    s.changePage(2);
    engine.frame(1.0f / 60);
    EXPECT_EQ(s.pageCount(), 0);
    EXPECT_EQ(s.currentPage(), 0);
}

} // namespace
