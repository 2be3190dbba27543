/*
 * Builds, reads and writes the table that ties driving actions to SDL key and controller-button
 * codes. Files hold names instead of codes, so loading looks names up and toJson() converts codes
 * back. loadOrCreate() is the entry for a settings file: it writes the defaults when the file
 * cannot be opened, and otherwise hands the text to parse(). parse() starts from the defaults and
 * gives up at the first error, so a bad file never yields a half-applied set of bindings.
 */
#include "host/input/InputBindings.h"

#include "host/input/InputState.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace host {

namespace {

// Indexed by the numeric value of DriveAction, so the order must follow that enum. The assertion
// below catches a wrong count but not two swapped names. These strings are also the keys in the
// JSON file, so renaming one makes existing files fail with "unknown action".
constexpr const char* actionNames[] = {"throttle", "brake", "steerLeft", "steerRight", "handbrake",
                                       "nitro",    "reset", "back",      "camera"};
static_assert(std::size(actionNames) == driveActionCount);

std::optional<DriveAction> actionNamed(const std::string& name) {
    for (std::size_t i = 0; i < driveActionCount; ++i)
        if (name == actionNames[i]) return static_cast<DriveAction>(i);
    return std::nullopt;
}

std::string keyName(int scancode) {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

std::string buttonName(int button) {
    const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL returns null for a button it has no name for, and a std::string must not be built from
    // null.
    return n ? n : "";
}

} // namespace

const char* driveActionName(DriveAction action) {
    return actionNames[static_cast<std::size_t>(action)];
}

InputBindings InputBindings::defaults() {
    InputBindings b;
    // The looked-up code is stored without the negative-value check that parse() makes, so a name
    // listed below must be one the lookup knows.
    auto keys = [&](DriveAction a, std::initializer_list<const char*> names) {
        for (const char* n : names)
            b.keys[static_cast<std::size_t>(a)].push_back(scancodeFromName(n));
    };
    auto pad = [&](DriveAction a, std::initializer_list<const char*> names) {
        for (const char* n : names)
            b.padButtons[static_cast<std::size_t>(a)].push_back(padButtonFromName(n));
    };
    keys(DriveAction::Throttle, {"W", "Up"});
    keys(DriveAction::Brake, {"S", "Down"});
    keys(DriveAction::SteerLeft, {"A", "Left"});
    keys(DriveAction::SteerRight, {"D", "Right"});
    keys(DriveAction::Handbrake, {"Space"});
    keys(DriveAction::Nitro, {"Left Shift", "Right Shift"});
    keys(DriveAction::Reset, {"R"});
    keys(DriveAction::Back, {"Escape", "AC Back"});
    keys(DriveAction::Camera, {"C"});
    pad(DriveAction::Handbrake, {"a"});
    pad(DriveAction::Nitro, {"x"});
    pad(DriveAction::Reset, {"y"});
    pad(DriveAction::Back, {"start", "back"});
    pad(DriveAction::Camera, {"rightshoulder"});
    return b;
}

std::string InputBindings::defaultPath() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return (fs::path(x) / "truckgame" / "controls.json").string();
    if (const char* h = std::getenv("HOME"); h && *h)
        return (fs::path(h) / ".config" / "truckgame" / "controls.json").string();
    // With neither variable available, the file is relative to the working directory.
    return "truckgame-controls.json";
}

std::optional<InputBindings> InputBindings::parse(const std::string& text, const std::string& file,
                                                  std::string* error) {
    // Reports through the optional error pointer and returns nullopt, so each check can end the
    // parse in one statement.
    auto fail = [&](const std::string& why) -> std::optional<InputBindings> {
        if (error) *error = file + ": " + why;
        return std::nullopt;
    };
    // The false argument turns exceptions off; malformed text comes back as a discarded value,
    // which the next line tests.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // Actions the file leaves out keep their default bindings.
    InputBindings b = defaults();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& section = it.key();
        if (section == "deadzone") {
            // The type test must come first, since get<float>() throws on a value such as a
            // string. 1 is refused because applyDeadzone would then return 0 for any input.
            if (!it->is_number() || it->get<float>() < 0 || it->get<float>() >= 1)
                return fail("/deadzone: expected a number from 0 up to (not including) 1");
            b.deadzone = it->get<float>();
            continue;
        }
        const bool isKeys = section == "keys";
        if (!isKeys && section != "gamepad")
            return fail("/" + section + ": unknown section (expected keys, gamepad or deadzone)");
        if (!it->is_object()) return fail("/" + section + ": expected an object of actions");
        for (auto a = it->begin(); a != it->end(); ++a) {
            const std::string where = "/" + section + "/" + a.key();
            const auto action = actionNamed(a.key());
            if (!action) return fail(where + ": unknown action");
            if (!a->is_array()) return fail(where + ": expected a list of names");
            // Gathered separately and then assigned whole, so a file's list replaces the default
            // one: "throttle": ["W"] drops the Up key, and an empty list unbinds the action.
            std::vector<int> codes;
            for (const auto& name : *a) {
                if (!name.is_string()) return fail(where + ": expected a list of names");
                const std::string n = name.get<std::string>();
                const int code = isKeys ? scancodeFromName(n) : padButtonFromName(n);
                // Both lookups signal an unknown name with a negative code.
                if (code < 0)
                    return fail(where + ": unknown " + (isKeys ? "key \"" : "controller button \"") + n +
                                "\"");
                codes.push_back(code);
            }
            (isKeys ? b.keys : b.padButtons)[static_cast<std::size_t>(*action)] = codes;
        }
    }
    return b;
}

std::string InputBindings::toJson() const {
    // ordered_json keeps insertion order, so the file lists actions in table order and not
    // alphabetically.
    nlohmann::ordered_json j;
    for (std::size_t i = 0; i < driveActionCount; ++i) {
        nlohmann::json names = nlohmann::json::array();
        for (int k : keys[i])
            names.push_back(keyName(k));
        j["keys"][actionNames[i]] = names;
    }
    for (std::size_t i = 0; i < driveActionCount; ++i) {
        // Actions without a button are left out of the gamepad section, while the keys section
        // names each action.
        if (padButtons[i].empty()) continue;
        nlohmann::json names = nlohmann::json::array();
        for (int k : padButtons[i])
            names.push_back(buttonName(k));
        j["gamepad"][actionNames[i]] = names;
    }
    j["deadzone"] = deadzone;
    return j.dump(2) + "\n";
}

InputBindings InputBindings::loadOrCreate(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        InputBindings d = defaults();
        std::error_code ec;
        // The error code overload does not throw on failure. Its result is not examined, because a
        // missing directory shows up as a failed write below.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path);
        out << d.toJson();
        // A failed write is reported, but the defaults are still returned and the game stays
        // playable.
        if (!out && error) *error = path + ": cannot write the default controls";
        return d;
    }
    std::stringstream text;
    text << in.rdbuf();
    // On a parse error the caller gets the defaults and the message, and the user's file is left
    // as it was.
    if (auto b = parse(text.str(), path, error)) return *b;
    return defaults();
}

} // namespace host
