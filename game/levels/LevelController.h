#pragma once
// The combat missions' level-select panel. Levels come in three difficulty tiers (the saved
// "Difficulty"), each with its own saved count of unlocked levels; the panel re-reads the tier and
// its count every frame, locks the buttons beyond the count and starts its scroller near the last
// unlocked level. Choosing a level saves it and, for levels 3 to 8, grants and selects a weapon.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class Button;
class PagedScroller;
class SceneObject;
} // namespace host

class LevelController : public host::Component {
public:
    host::Ref<host::SceneObject> LevelSelecPanel;
    host::Ref<host::SceneObject> GameDifficultyPanel;     ///< the panel before this one
    host::Ref<host::SceneObject> WeaponSelectionPanel;    ///< the panel after this one
    std::vector<host::Ref<host::Button>> LevelButtons;    ///< element i is level i + 1
    std::vector<host::Ref<host::SceneObject>> LockImages; ///< one per level button, same order
    /// Unlocked count of the current tier as last read, clamped to MaxLevel after the buttons
    /// have been set from it.
    int levelID = 0;
    int MaxLevel = 0; ///< highest count the scroller may start on
    /// Starts on page levelID - 1: -1 before any level of the tier is unlocked.
    host::Ref<host::PagedScroller> LevelScroller;

    void awake() override;
    void start() override;
    void update() override;

    /// Chooses level `level` (1-based, as the buttons pass it).
    void LevelIndex(int level);
    void Loadlevel();
    void BackButton();
    void showlock();

    static void bind(host::ClassBinder<LevelController>& b);

private:
    void readTier();
    void setStartingPage();
};
