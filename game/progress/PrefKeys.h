#pragma once
// Every key of the saved-progress store, in one place. Each constant carries the value type the
// key holds, so a reader cannot ask for a float under an integer key: read and write through
// PrefKeys::get / set / add. Two families of keys are named by data, not listed here: the truck
// ownership keys (the `Name` of each garage catalogue entry) and the weapon keys (weaponKey).
//
// Keys are case-sensitive and several differ only by case ("levelNumber" / "LevelNumber"): the
// constant's identifier is the key text itself, so the two stay visibly distinct.
#include "host/prefs/PrefsStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace PrefKeys {

/// A key of the store and the one type of value it holds.
template <class T> struct Key { std::string_view name; };
using IntKey = Key<std::int32_t>;
using FloatKey = Key<float>;
using StringKey = Key<std::string>;

// Progress and levels
inline constexpr IntKey PLAYER_CASH{"PLAYER_CASH"}; ///< cash; no starting grant
/// Starting page of the level-select scrollers: the 0-based index of the level last started + 1.
inline constexpr IntKey levelNumber{"levelNumber"};
inline constexpr IntKey level{"level"}; ///< 0-based index of the level last started; never read back

/// Unlock flags of levels 2 to 15, in level order: element k gates the level with 0-based index
/// k + 1 and is written when the level with index k is completed. Level 1 has no flag.
inline constexpr std::array<IntKey, 14> levelUnlockFlags{{
    {"levelTwo"},
    {"levelThree"},
    {"levelFour"},
    {"levelFive"},
    {"levelSix"},
    {"levelSeven"},
    {"levelEight"},
    {"levelNine"},
    {"levelTen"},
    {"levelEleven"},
    {"levelTwelve"},
    {"levelThirteen"},
    {"levelFourteen"},
    {"levelFifteen"},
}};

/// The flag that gates the level with 0-based index `levelIndex`; empty name for level index 0
/// (always open) and for indices past the last level.
constexpr IntKey unlockFlagOfLevel(int levelIndex) {
    if (levelIndex < 1 || levelIndex > static_cast<int>(levelUnlockFlags.size())) return {};
    return levelUnlockFlags[static_cast<std::size_t>(levelIndex - 1)];
}

/// Whether the level with 0-based index `levelIndex` may be started: level 0 always, others once
/// their flag holds any non-zero value.
bool isLevelUnlocked(const host::PrefsStore& prefs, int levelIndex);

// Garage
inline constexpr IntKey firstTime{"firstTime"}; ///< 1 once the first-time stat values are written

/// Current value of each driving stat, by truck index 0 to 3.
inline constexpr std::array<FloatKey, 4> handlingStat{
    {{"handling0"}, {"handling1"}, {"handling2"}, {"handling3"}}};
inline constexpr std::array<FloatKey, 4> accerlarationStat{
    {{"accerlaration0"}, {"accerlaration1"}, {"accerlaration2"}, {"accerlaration3"}}};
inline constexpr std::array<FloatKey, 4> powerStat{{{"power0"}, {"power1"}, {"power2"}, {"power3"}}};
inline constexpr std::array<FloatKey, 4> nitroStat{{{"nitro0"}, {"nitro1"}, {"nitro2"}, {"nitro3"}}};

/// Slider presets read once when the upgrade panel starts; nothing writes them, so they read 0.
/// Two are floats and two integers, as the panel reads them.
inline constexpr FloatKey handling{"handling"};
inline constexpr FloatKey accerlaration{"accerlaration"};
inline constexpr IntKey power{"power"};
inline constexpr IntKey nitro{"nitro"};

/// Upgrades bought per stat, by truck index 0 to 3; also the index into that stat's price list.
inline constexpr std::array<IntKey, 4> handlingUpgrades{
    {{"handling00"}, {"handling10"}, {"handling20"}, {"handling30"}}};
inline constexpr std::array<IntKey, 4> accerUpgrades{{{"accer00"}, {"accer10"}, {"accer20"}, {"accer30"}}};
inline constexpr std::array<IntKey, 4> powerUpgrades{{{"power00"}, {"power10"}, {"power20"}, {"power30"}}};
inline constexpr std::array<IntKey, 4> nitroUpgrades{{{"nitro00"}, {"nitro10"}, {"nitro20"}, {"nitro30"}}};

// Settings and menus
inline constexpr IntKey Sound{"Sound"};           ///< dropdown index: 0 on, anything else muted
inline constexpr IntKey Music{"Music"};           ///< dropdown index: 0 on, anything else off
inline constexpr IntKey Quality{"Quality"};       ///< graphics quality level index
inline constexpr IntKey Difficulty{"Difficulty"}; ///< combat missions: 0 easy, 1 medium, 2 hard
inline constexpr IntKey GameMode{"GameMode"};     ///< 0 alone, 1 team; never read back
inline constexpr IntKey ShowLevels{"ShowLevels"}; ///< 1: the main menu opens on its second panel
inline constexpr IntKey rate{"rate"};             ///< 1 once a high rating went to the store page
inline constexpr StringKey playerName{"playerName"};

// Combat missions
inline constexpr IntKey LevelNumber{"LevelNumber"}; ///< 1-based combat mission number, 1 to 10
inline constexpr IntKey EasyLevelUnlock{"EasyLevelUnlock"};
inline constexpr IntKey MediamLevelUnlock{"MediamLevelUnlock"};
inline constexpr IntKey HardLevelUnlock{"HardLevelUnlock"};
inline constexpr IntKey DontRepeate{"DontRepeate"}; ///< 1 once the three unlock keys above are set
inline constexpr IntKey SlectedWeaponIndex{"SlectedWeaponIndex"};
inline constexpr IntKey UnlockedWeaponIndex{"UnlockedWeaponIndex"};
inline constexpr IntKey RepeatOnce{"RepeatOnce"};   ///< 1 once the store has unlocked weapon 0
inline constexpr IntKey WeponIndex{"WeponIndex"};   ///< weapon last shown in the store; never read back
inline constexpr FloatKey TotalScore{"TotalScore"}; ///< score currency of the store
inline constexpr FloatKey HighScore{"HighScore"};
inline constexpr IntKey HealthBoxes{"HealthBoxes"};
inline constexpr IntKey TotalGernades{"TotalGernades"};
/// Which item the player last lacked; they pick the insufficient-amount panel's icon.
inline constexpr IntKey Health{"Health"};
inline constexpr IntKey Gernades{"Gernades"};
inline constexpr IntKey Coins{"Coins"};
inline constexpr IntKey PlayerLevel1Once{"PlayerLevel1Once"}; ///< 1 once mission 1 bought its supplies

/// Unlock key of a weapon: "Weapon_" and the index in decimal, no leading zeros (integer, 1 unlocked).
std::string weaponKey(int weaponIndex);

inline std::int32_t get(const host::PrefsStore& prefs, IntKey key, std::int32_t fallback = 0) {
    return prefs.getInt(key.name, fallback);
}
inline float get(const host::PrefsStore& prefs, FloatKey key, float fallback = 0.0f) {
    return prefs.getFloat(key.name, fallback);
}
inline std::string get(const host::PrefsStore& prefs, StringKey key, std::string_view fallback = {}) {
    return prefs.getString(key.name, fallback);
}
inline void set(host::PrefsStore& prefs, IntKey key, std::int32_t value) {
    prefs.setInt(key.name, value);
}
inline void set(host::PrefsStore& prefs, FloatKey key, float value) {
    prefs.setFloat(key.name, value);
}
inline void set(host::PrefsStore& prefs, StringKey key, std::string_view value) {
    prefs.setString(key.name, value);
}

/// A counter update as every counter of the store is kept: read with default 0, add, write back.
/// Returns the value written.
std::int32_t add(host::PrefsStore& prefs, IntKey key, std::int32_t amount);
float add(host::PrefsStore& prefs, FloatKey key, float amount);

} // namespace PrefKeys
