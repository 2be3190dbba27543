#pragma once
// The build order the game's code relies on (content/build.json must list the scenes so).
// Only the main menu is reached by name; the others by index or through a loader's scene data.
#include <string_view>

namespace SceneOrder {

inline constexpr int splash = 0;
inline constexpr int mainMenu = 1;
inline constexpr std::string_view mainMenuName = "startMenu";
inline constexpr int garage = 2;
inline constexpr int levelSelect = 3;
/// The level scene and the combat-mission scenes have build indices from here on; the menu
/// music stops in them.
inline constexpr int firstPlayScene = 4;

} // namespace SceneOrder
