// Keys, controller axes and buttons to driving controls; the bindings file.
#include "host/input/DriveMapping.h"
#include "tests/support/TestContent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Each call starts from a fresh InputState, so no key carries over. Without a beginFrame() after
// setKey, the keys also count as newly pressed, which reset, back and cycleCamera depend on.
host::DriveCommand mapKeys(std::initializer_list<SDL_Scancode> keys) {
    host::InputState s;
    for (SDL_Scancode k : keys)
        s.setKey(k, true);
    return host::mapKeysAndPad(s, host::InputBindings::defaults());
}

TEST(Mapping, DefaultKeysDriveTheTruck) {
    EXPECT_EQ(mapKeys({SDL_SCANCODE_W}).throttle, 1);
    EXPECT_EQ(mapKeys({SDL_SCANCODE_UP}).throttle, 1);
    EXPECT_EQ(mapKeys({SDL_SCANCODE_DOWN}).brake, 1);
    EXPECT_EQ(mapKeys({SDL_SCANCODE_A}).steer, -1);
    EXPECT_EQ(mapKeys({SDL_SCANCODE_RIGHT}).steer, 1);
    EXPECT_EQ(mapKeys({SDL_SCANCODE_A, SDL_SCANCODE_D}).steer, 0) << "both ways at once cancel";
    EXPECT_TRUE(mapKeys({SDL_SCANCODE_SPACE}).handbrake);
    EXPECT_TRUE(mapKeys({SDL_SCANCODE_LSHIFT}).nitro);
    EXPECT_TRUE(mapKeys({SDL_SCANCODE_R}).reset);
    EXPECT_TRUE(mapKeys({SDL_SCANCODE_ESCAPE}).back);
    EXPECT_TRUE(mapKeys({SDL_SCANCODE_C}).cycleCamera);
}

TEST(Mapping, ResetBackAndCameraFireOnceAPress) {
    host::InputState s;
    s.setKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(host::mapKeysAndPad(s, host::InputBindings::defaults()).back);
    // Starts a new frame, which forgets the press but not that the key is down.
    s.beginFrame();
    s.setKey(SDL_SCANCODE_ESCAPE, true); // still held: no new press
    EXPECT_FALSE(host::mapKeysAndPad(s, host::InputBindings::defaults()).back);
}

TEST(Mapping, ControllerTriggersAndStickWithADeadzone) {
    host::InputState s;
    s.setPadConnected(true);
    const auto b = host::InputBindings::defaults();
    struct Case {
        float stick, expectedSteer;
    };
    // Values up to the deadzone give 0, and the rest is stretched to reach 1 at full travel. With
    // a deadzone of 0.15, a stick at 0.575 gives (0.575 - 0.15) / (1 - 0.15) = 0.5. The sign is
    // kept.
    for (const Case c :
         {Case{0.1f, 0}, Case{-0.15f, 0}, Case{1.0f, 1}, Case{-1.0f, -1}, Case{0.575f, 0.5f}}) {
        s.setPadAxis(host::PadAxis::LeftX, c.stick);
        EXPECT_NEAR(host::mapKeysAndPad(s, b).steer, c.expectedSteer, 1e-5f) << "stick " << c.stick;
    }
    s.setPadAxis(host::PadAxis::TriggerRight, 1);
    // The deadzone covers triggers as well, so a slight 0.05 does not drag the brake.
    s.setPadAxis(host::PadAxis::TriggerLeft, 0.05f);
    EXPECT_EQ(host::mapKeysAndPad(s, b).throttle, 1);
    EXPECT_EQ(host::mapKeysAndPad(s, b).brake, 0);
    s.setPadButton(SDL_CONTROLLER_BUTTON_A, true);
    s.setPadButton(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(host::mapKeysAndPad(s, b).handbrake);
    EXPECT_TRUE(host::mapKeysAndPad(s, b).back);
    // The trigger and the A button were never released, so disconnecting alone has to silence
    // them.
    s.setPadConnected(false);
    EXPECT_EQ(host::mapKeysAndPad(s, b).throttle, 0) << "a pulled controller leaves nothing held";
    EXPECT_FALSE(host::mapKeysAndPad(s, b).handbrake);
}

TEST(Bindings, FirstRunWritesTheDefaultsAndALaterRunReadsTheEdits) {
    testing_support::TestContent dir;
    const std::string path = (dir.root() / "config" / "truckgame" / "controls.json").string();
    std::string error;
    // Nothing has been written at this path yet, so this call has to create the file. Its return
    // value is not needed here.
    host::InputBindings::loadOrCreate(path, &error);
    EXPECT_EQ(error, "");
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    // Keys are stored under readable names rather than numeric scancodes, so a player can edit
    // them.
    EXPECT_NE(written.str().find("\"Left Shift\""), std::string::npos) << written.str();
    // Names one action and the deadzone only, to see what happens to everything left out.
    dir.write("config/truckgame/controls.json", R"({"keys": {"throttle": ["I"]}, "deadzone": 0.3})");
    const auto b = host::InputBindings::loadOrCreate(path, &error);
    EXPECT_EQ(error, "");
    // A listed action replaces its whole default list, so W and Up no longer drive. Brake, absent
    // from the file, keeps its defaults.
    EXPECT_EQ(b.keys[static_cast<std::size_t>(host::DriveAction::Throttle)],
              std::vector<int>{SDL_SCANCODE_I});
    EXPECT_EQ(b.keys[static_cast<std::size_t>(host::DriveAction::Brake)],
              host::InputBindings::defaults().keys[static_cast<std::size_t>(host::DriveAction::Brake)]);
    EXPECT_FLOAT_EQ(b.deadzone, 0.3f);
}

TEST(Bindings, ABadFileNamesThePlaceAndLeavesTheDefaultsInForce) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each message gives the file label passed to parse, then the path to the faulty entry inside
    // the JSON, then the reason. A document that is not an object has no such path.
    const Case cases[] = {
        {"[1, 2]", "controls.json: not a JSON object"},
        {R"({"keys": {"fly": ["F"]}})", "controls.json: /keys/fly: unknown action"},
        {R"({"keys": {"brake": ["NoSuchKey"]}})", "controls.json: /keys/brake: unknown key \"NoSuchKey\""},
        {R"({"gamepad": {"nitro": ["z"]}})",
         "controls.json: /gamepad/nitro: unknown controller button \"z\""},
        {R"({"deadzone": 1.5})",
         "controls.json: /deadzone: expected a number from 0 up to (not including) 1"},
        {R"({"mouse": {}})", "controls.json: /mouse: unknown section (expected keys, gamepad or deadzone)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(host::InputBindings::parse(c.text, "controls.json", &error)) << c.text;
        EXPECT_EQ(error, c.expected);
    }
    testing_support::TestContent dir;
    dir.write("controls.json", R"({"keys": {"fly": ["F"]}})");
    std::string error;
    // The file exists but does not parse, so the call reports the error and returns the defaults
    // without writing them out.
    const auto b = host::InputBindings::loadOrCreate((dir.root() / "controls.json").string(), &error);
    EXPECT_NE(error, "");
    // The whole file is rejected, not just the faulty entry, so every action has its default keys.
    EXPECT_EQ(b.keys, host::InputBindings::defaults().keys);
    std::stringstream kept;
    // Reads the file back to compare it with the original text character for character.
    kept << std::ifstream(dir.root() / "controls.json").rdbuf();
    EXPECT_EQ(kept.str(), R"({"keys": {"fly": ["F"]}})") << "a file with a typo is never overwritten";
}

} // namespace
