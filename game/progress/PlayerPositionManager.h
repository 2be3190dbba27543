#pragma once
// Turns the level scene, which holds every level's start marker and content, into the one level
// being played: 0.2 s of game time after start it moves the truck to the current level's marker,
// keeps that level's content, destroys the other levels' content and lifts the cover.
//
// It also owns `currentLevel`, the 0-based index of the level being played, which lives for the
// whole run of the application (never saved) and so crosses scene loads: the level select sets it,
// the level controller reads and advances it, the countdown reads it.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class Engine;
class SceneObject;
} // namespace host

class PlayerPositionManager : public host::Component {
public:
    /// The placement component of the loaded level scene; the last one woken wins.
    static host::Ref<PlayerPositionManager> instance;
    /// 0-based index of the level being played (level one is 0).
    static int currentLevel;
    /// Activates and tunes the placed truck (`TruckSwitchManager.instance.activatetruck()`). The
    /// truck subsystem builds on this one, so its switch manager installs the call when it wakes;
    /// unset, or with no truck left in the scene, placing activates nothing.
    static void (*activateTruck)(host::Engine& engine);

    std::vector<host::Ref<host::SceneObject>> playerPositions; ///< start marker per level index
    std::vector<host::Ref<host::SceneObject>> levelItems;      ///< content root per level index
    host::Ref<host::SceneObject> playerHolder;                 ///< its first child is the truck moved
    host::Ref<host::SceneObject> blockOut;                     ///< cover until the truck is placed
    bool testing = false; ///< development switch: `num` overrides the level index when woken
    int num = 0;

    void awake() override;
    void start() override;

    void playerPosition();
    /// Places the truck at marker `levelIndex`, shows the current level's content and lifts the cover;
    /// every other marker is hidden. Also the truck reset's way back to the start pose.
    void setPlayerPosition(int levelIndex);
    /// Keeps content root `levelIndex` active and destroys every other one.
    void showHideLevelItems(int levelIndex);

    static void bind(host::ClassBinder<PlayerPositionManager>& b);
};
