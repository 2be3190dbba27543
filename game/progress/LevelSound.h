#pragma once
// The sound object of the persistent settings controller, as the level scenes switch it: the
// controller's first child carries an audio source, and that child's own first child is an object
// shown while the source is off. The finish line switches it off when the truck crosses; the
// level controller switches it back on at every ending. The controller itself never touches them.
namespace host {
class Engine;
}

/// Finds the settings controller ("SettingController") in the running scenes and enables (on) or
/// disables its first child's audio source, hiding (on) or showing that child's first child. A
/// missing controller or child is one logged warning and changes nothing.
void setLevelSoundOn(host::Engine& engine, bool on);
