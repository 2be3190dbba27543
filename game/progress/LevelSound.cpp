/*
 * Walks the loaded scene trees for the object carrying the settings component, then switches the
 * audio source on that object's first child. The child below the source gets the opposite active
 * state, so it shows while the sound is off. A lookup that fails is logged as a warning rather
 * than an error.
 */
#include "game/progress/LevelSound.h"

#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

#include <string_view>

namespace {

// Found by its registered name: the settings live in the menus subsystem, which builds on this
// one, so this side cannot name its type.
constexpr std::string_view settingsClass = "SettingController";

host::SceneObject* findSettingsObject(host::SceneObject& object) {
    // An inactive object ends the search of its whole branch, so a settings component beneath it
    // is not found.
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& c : object.components())
        if (c->classInfo().name == settingsClass) return &object;
    // Depth first: an object is tested before its children, and the first match wins.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (host::SceneObject* found = findSettingsObject(*object.child(i))) return found;
    return nullptr;
}

} // namespace

void setLevelSoundOn(host::Engine& engine, bool on) {
    host::SceneObject* settings = nullptr;
    for (host::SceneObject* root : engine.roots())
        if ((settings = findSettingsObject(*root))) break;
    if (!settings) {
        host::logWarning("level sound: no active " + std::string(settingsClass) + " in the running scenes");
        return;
    }
    host::SceneObject* soundObject = settings->child(0);
    host::AudioSource* source = soundObject ? soundObject->getComponent<host::AudioSource>() : nullptr;
    if (!source) {
        host::logWarning("level sound: '" + settings->path() + "' has no first child with an audio source");
        return;
    }
    source->setEnabled(on);
    // The source has already been switched here, so a missing child affects only the display.
    if (host::SceneObject* shown = soundObject->child(0))
        shown->setActive(!on);
    else
        host::logWarning("level sound: '" + soundObject->path() + "' has no first child to show or hide");
}
