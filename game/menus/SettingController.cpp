/*
 * Polls the stored choices instead of listening for changes, so whatever writes the keys needs no
 * link to this class. Each frame first finds the music source again if it is gone, then applies
 * the sound and music rules to the listener and that source.
 */
#include "game/menus/SettingController.h"

#include "game/progress/PrefKeys.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"

host::Ref<SettingController> SettingController::_Instance;

void SettingController::awake() {
    engine().keepFirstInstance(this, _Instance);
}

void SettingController::start() {
    // The source has to be known before the rules run, or the music could not start on this frame.
    findMusic();
    applyRules();
    host::Device::of(engine()).setQualityLevel(PrefKeys::get(engine().prefs(), PrefKeys::Quality), true);
}

void SettingController::update() {
    // One search per scene switch: a scene without tagged music is not searched again every frame.
    if (!BGMusic && engine().scenes().switchCount() != m_searchedAtSwitch) findMusic();
    applyRules();
}

void SettingController::findMusic() {
    // Recorded before the search, so a search that finds nothing counts as done too.
    m_searchedAtSwitch = engine().scenes().switchCount();
    if (host::SceneObject* tagged = engine().findWithTag("BGMusic"))
        BGMusic = tagged->getComponent<host::AudioSource>();
    if (host::AudioSource* music = BGMusic.get()) {
        music->playOnAwake = true;
        music->loop = true;
        music->volume = BgMusicValume;
        music->clip = GamePlayClip.valid() ? GamePlayClip : MainManueClip;
    }
}

void SettingController::applyRules() {
    const auto& prefs = engine().prefs();
    // A stored 0 means on for both settings. With sound 0 and time scale 0 the master volume still
    // goes to 0.
    const bool running = engine().time().timeScale != 0;
    const int sound = PrefKeys::get(prefs, PrefKeys::Sound);
    const int music = PrefKeys::get(prefs, PrefKeys::Music);
    if (sound == 0 && running)
        SoundOn();
    else
        SoundOff();
    // With music on and the game paused the source is left alone: the sound rule silences it.
    if (music == 0 && running)
        MusicOn();
    else if (music != 0)
        MusicOff();
}

void SettingController::SoundOn() {
    if (host::AudioListener::volume(engine()) != 1) host::AudioListener::setVolume(engine(), 1);
}

void SettingController::SoundOff() {
    if (host::AudioListener::volume(engine()) != 0) host::AudioListener::setVolume(engine(), 0);
}

void SettingController::MusicOn() {
    // Called every frame while music is on, so the playing test keeps the track from restarting
    // each time.
    if (host::AudioSource* music = BGMusic.get(); music && !music->isPlaying()) music->play();
}

void SettingController::MusicOff() {
    if (host::AudioSource* music = BGMusic.get(); music && music->isPlaying()) music->stop();
}

void SettingController::PlayOnButtonPress() {
    if (PrefKeys::get(engine().prefs(), PrefKeys::Sound) != 0) return;
    if (host::AudioSource* source = OnButtonPressSource.get()) source->playOneShot(ButtonPressClip, 1.0f);
}
