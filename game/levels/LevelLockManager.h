#pragma once
// The level-select screen: fifteen level buttons on paged scrollers, levels two to fifteen gated
// by their saved unlock flags (level one is always open), the cash, and the start of a level
// through the loading overlay.
//
// The flags are read once when the screen wakes and applied once when it starts; afterwards the
// grid changes only through the delayed refresh that unlockLevels schedules. Each button's lock
// overlay is its first child when the screen wakes; it is removed once, the first time the level
// is found open, and no other child of the button is ever touched.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <array>
#include <vector>

namespace host {
class Button;
class PagedScroller;
class SceneObject;
class Scrollbar;
class Text;
} // namespace host

class LevelLockManager : public host::Component {
public:
    /// Loading overlay; it carries a disabled LoadingManager whose target is the level scene.
    host::Ref<host::SceneObject> loading;
    // Both scrollers start on the page saved under "levelNumber".
    host::Ref<host::PagedScroller> myPage;
    host::Ref<host::PagedScroller> bar;

    // Unlock flags of levels two to fifteen as last read from the store; non-zero is open.
    int levelTwo = 0;
    int levelThree = 0;
    int levelFour = 0;
    int levelFive = 0;
    int levelSix = 0;
    int levelSeven = 0;
    int levelEight = 0;
    int levelNine = 0;
    int levelTen = 0;
    int levelEleven = 0;
    int levelTwelve = 0;
    int levelThirteen = 0;
    int levelFourteen = 0;
    int levelFifteen = 0;

    /// The flags as applied to the buttons: element k gates level k + 2. Not scene data.
    std::array<int, 14> levelLocks{};
    /// Buttons of levels two to fifteen in level order, paired with levelLocks; the level-one
    /// button is not here.
    std::vector<host::Ref<host::Button>> buttons;
    host::Ref<host::Scrollbar> moveSlider;
    float moveValue = 0.01f; ///< scroll-bar value (0..1) of one step
    host::Ref<host::Text> totalcoins;
    int whichValue = 0; ///< starting page read when the screen woke

    void awake() override;
    void start() override;
    void update() override;

    /// Starts the level with this 0-based index (level one is 0).
    void startLevel(int levelNumber);
    /// Opens the level after level index `number` (when it has a flag) and re-reads the grid
    /// 0.2 to 0.4 s later.
    void unlockLevels(int number);
    void getAllLevelPrefs();
    void setAllLevelPrefs();
    void lockUnlock();
    void doJob();
    void moveLeft();
    void moveRight();
    void backToMain();
    void backToShop();

    static void bind(host::ClassBinder<LevelLockManager>& b);

private:
    std::vector<host::Ref<host::SceneObject>> m_lockOverlays; ///< per button, taken when woken
};
