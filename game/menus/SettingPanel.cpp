/*
 * Moves values between four dropdowns and their preference keys. Waking fills the dropdowns from
 * the keys; each change handler then writes its dropdown's index to the matching key through
 * store(), and other code acts on the stored value.
 */
#include "game/menus/SettingPanel.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/ui/Dropdown.h"

namespace {

// Showing a stored value does not raise the change event: a clamped display must not rewrite
// the key it came from.
void show(const host::Ref<host::Dropdown>& dropdown, const host::PrefsStore& prefs, PrefKeys::IntKey key) {
    if (dropdown) dropdown->setValueWithoutNotify(PrefKeys::get(prefs, key));
}

// A missing dropdown leaves its key untouched.
void store(const host::Ref<host::Dropdown>& dropdown, host::PrefsStore& prefs, PrefKeys::IntKey key) {
    if (!dropdown) return;
    PrefKeys::set(prefs, key, dropdown->value());
    // Reads the key back after writing, so the dropdown shows the value the preferences return
    // rather than the raw choice. The silent setter keeps this from calling the change handler
    // again.
    show(dropdown, prefs, key);
}

} // namespace

void SettingPanel::awake() {
    const auto& prefs = engine().prefs();
    show(SoundOnoffDropDown, prefs, PrefKeys::Sound);
    show(MusicOnOffDropDown, prefs, PrefKeys::Music);
    show(QualityDropDown, prefs, PrefKeys::Quality);
    show(DifficultyDropDown, prefs, PrefKeys::Difficulty);
}

void SettingPanel::SoundIndex() {
    store(SoundOnoffDropDown, engine().prefs(), PrefKeys::Sound);
}
void SettingPanel::MusicIndex() {
    store(MusicOnOffDropDown, engine().prefs(), PrefKeys::Music);
}
void SettingPanel::QualityIndex() {
    store(QualityDropDown, engine().prefs(), PrefKeys::Quality);
}
void SettingPanel::DifficultyIndex() {
    store(DifficultyDropDown, engine().prefs(), PrefKeys::Difficulty);
}

void SettingPanel::BackBtn() {
    object().setActive(false);
    if (mainPanel) mainPanel->setActive(true);
}
