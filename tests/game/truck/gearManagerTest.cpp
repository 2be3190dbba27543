/*
 * Drives a two-position gear selector through its up and down calls and checks that the slider and
 * the two pictures agree. Position 0 shows the `up` picture and position 1 the `down` picture,
 * never both.
 */
#include "game/truck/gearManager.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/Scrollbar.h"

#include <gtest/gtest.h>

namespace {

class Gears : public ::testing::Test {
protected:
    void SetUp() override {
        auto& controls = engine.createObject("controls");
        slider = engine.createObject("slider", &controls).addComponent<host::Scrollbar>();
        up = engine.createObject("up", &controls).addComponent<host::Image>();
        down = engine.createObject("down", &controls).addComponent<host::Image>();
        up->setEnabled(false);
        gears = controls.addComponent<gearManager>();
        gears->gearSlider = slider;
        gears->imagee = {up, down};
        // The slider starts at 1 with `up` hidden, the opposite of position 0, so the first frame
        // has to change something for the start check to pass.
        slider->setValue(1);
    }
    bool shows(int position) const {
        return slider->value() == static_cast<float>(position) && up->enabled() == (position == 0) &&
               down->enabled() == (position == 1);
    }
    host::Engine engine{{}};
    host::Scrollbar* slider = nullptr;
    host::Image* up = nullptr;
    host::Image* down = nullptr;
    gearManager* gears = nullptr;
};

TEST_F(Gears, StartsInPositionZeroAndEachCallSettlesTheSameEndState) {
    engine.frame(0.02f);
    EXPECT_TRUE(shows(0));
    gears->gearDown();
    gears->gearDown();
    EXPECT_TRUE(shows(1));
    gears->gearUp();
    EXPECT_TRUE(shows(0));
    gears->gearUp();
    EXPECT_TRUE(shows(0));
}

TEST_F(Gears, MissingPictureIsReportedAndLeavesTheSelectorAlone) {
    gears->imagee = {up};
    host::LogCapture log;
    // The slider must still read 1 afterwards, so the picture list is checked before the slider is
    // moved.
    gears->gearUp();
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    // The message has to name the object that carries the component, so the faulty one can be
    // found in a scene.
    EXPECT_TRUE(log.lines().back().text.find("controls") != std::string::npos);
    EXPECT_EQ(slider->value(), 1.0f);
}

} // namespace
