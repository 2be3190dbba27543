#pragma once
// The persistent settings controller: turns the stored sound and music choices into the master
// volume and the background music every frame (a paused game is silent whatever the setting),
// and applies the stored quality level once, when it starts. The first instance is kept for the
// whole run; copies in later scenes remove themselves when they wake.
//
// Its object's first child holds an audio source that the level run and the finish line switch,
// and that child's first child an object they show and hide; the controller leaves both alone.
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class SettingController : public host::Component {
public:
    static host::Ref<SettingController> _Instance;

    /// Looked up by the "BGMusic" tag at start, and again after a scene switch while it is gone
    /// (a menu scene's new music keeper brings its own, which the music setting must govern too).
    host::Ref<host::AudioSource> BGMusic;
    host::AudioClip MainManueClip;
    host::AudioClip GamePlayClip; ///< takes precedence over the menu clip when set
    float BgMusicValume = 1;      ///< 0 to 1, given to BGMusic at start
    host::Ref<host::AudioSource> OnButtonPressSource;
    host::AudioClip ButtonPressClip;

    void awake() override;
    void start() override;
    void update() override;

    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void PlayOnButtonPress();

    static void bind(host::ClassBinder<SettingController>& b) {
        FIELD(b, MainManueClip);
        FIELD(b, GamePlayClip);
        FIELD(b, BgMusicValume);
        FIELD(b, OnButtonPressSource);
        FIELD(b, ButtonPressClip);
        METHOD(b, SoundOn);
        METHOD(b, SoundOff);
        METHOD(b, MusicOn);
        METHOD(b, MusicOff);
        METHOD(b, PlayOnButtonPress);
    }

private:
    void findMusic();
    void applyRules();
    int m_searchedAtSwitch = -1; ///< the scene switch whose objects were last searched for music
};
