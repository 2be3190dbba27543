#pragma once
// Which keys and controller buttons drive the truck. Kept in a small settings file,
// $XDG_CONFIG_HOME/truckgame/controls.json (else ~/.config/truckgame/controls.json):
//
//   {"keys":    {"throttle": ["W", "Up"], "steerLeft": ["A", "Left"], ...},
//    "gamepad": {"handbrake": ["a"], "nitro": ["x"], ...},
//    "deadzone": 0.15}
//
// Key names are SDL's ("Left Shift", "Space"), button names SDL's controller names ("a",
// "start"). An action left out of the file keeps its default; an unknown action, key or button
// rejects the file (the defaults are used and the file is left as it is, so a typo is never
// overwritten).
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class DriveAction {
    Throttle,
    Brake,
    SteerLeft,
    SteerRight,
    Handbrake,
    Nitro,
    Reset,
    Back,
    Camera,
    Count
};

constexpr std::size_t driveActionCount = static_cast<std::size_t>(DriveAction::Count);
/// The name of an action in the settings file ("throttle", "steerLeft", ...).
const char* driveActionName(DriveAction action);

struct InputBindings {
    std::array<std::vector<int>, driveActionCount> keys;       ///< scancodes per action
    std::array<std::vector<int>, driveActionCount> padButtons; ///< controller buttons per action
    float deadzone = 0.15f; ///< share of the stick's travel around the centre that reads 0

    static InputBindings defaults();
    /// The settings file's place (see above).
    static std::string defaultPath();
    /// Reads the file; a missing one is created with the defaults. On a bad file `error` names
    /// the file and the problem and the defaults are returned.
    static InputBindings loadOrCreate(const std::string& path, std::string* error = nullptr);
    static std::optional<InputBindings> parse(const std::string& text, const std::string& file,
                                              std::string* error);
    std::string toJson() const;
};

} // namespace host
