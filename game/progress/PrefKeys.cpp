/*
 * Answers whether a level is open, builds weapon key names and updates the saved counters. Both
 * add overloads treat an absent key as zero and return the sum they wrote.
 */
#include "game/progress/PrefKeys.h"

#include <algorithm>
#include <limits>

namespace PrefKeys {

bool isLevelUnlocked(const host::PrefsStore& prefs, int levelIndex) {
    if (levelIndex == 0) return true;
    const IntKey flag = unlockFlagOfLevel(levelIndex);
    // Negative indices and those above 14 have no flag name, so they count as locked.
    return !flag.name.empty() && get(prefs, flag) != 0;
}

std::string weaponKey(int weaponIndex) {
    return "Weapon_" + std::to_string(weaponIndex);
}

std::int32_t add(host::PrefsStore& prefs, IntKey key, std::int32_t amount) {
    // Saturates instead of wrapping: a cash total at the top of the range stays there.
    const std::int64_t wide = std::int64_t{get(prefs, key, 0)} + amount;
    // For example, 2147483000 plus 1000 is 2147484000 in 64 bits and is stored as 2147483647.
    const auto sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    set(prefs, key, sum);
    return sum;
}

float add(host::PrefsStore& prefs, FloatKey key, float amount) {
    const float sum = get(prefs, key, 0.0f) + amount;
    set(prefs, key, sum);
    return sum;
}

} // namespace PrefKeys
