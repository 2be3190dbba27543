/*
 * Runs small JSON scenes against the in-memory prefs store and checks what the stored sound,
 * music, quality and difficulty choices do to the engine. A test usually stores a key, loads a
 * scene, runs a few frames so the components can react, then reads the master volume, an audio
 * source or the device's quality level. For the `Sound` and `Music` keys 0 means on and 1 means
 * off. The prefs store and the statics `SettingController::_Instance` and `MusicManager::instance`
 * outlast a scene load, and several tests depend on that.
 */
#include "tests/game/menus/MenuTestScene.h"

#include "game/menus/MusicManager.h"
#include "game/menus/SettingController.h"
#include "game/menus/SettingPanel.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/ui/Dropdown.h"

#include <cstdint>
#include <string>

namespace {

/// A short silent PCM WAV (8 kHz, 8-bit mono) for the clips the scenes name.
std::string silentWav(int samples) {
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order: 8000
    // is 0x1F40 and becomes 40 1F 00 00. The braces build the string from single characters, so
    // zero bytes are kept.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    // The RIFF size counts what follows its own field: 36 header bytes plus the samples, so 836
    // for 800 samples. Byte rate equals sample rate because a frame is one byte. Unsigned 8-bit
    // audio rests at 0x80, so filling with zeros would not be silence.
    return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) +
           u16(1) + u16(8) + "data" + u32(samples) +
           std::string(static_cast<std::size_t>(samples), char(0x80));
}

class SettingsTest : public MenuTestScene {
protected:
    // The clips must be in the content folder before a scene names them. At 8000 samples a second
    // the menu clip lasts 10 s and the click 0.1 s.
    SettingsTest() {
        content.write("audio/menu.wav", silentWav(80000));
        content.write("audio/click.wav", silentWav(800));
    }
    // The music source has no clip and does not play on awake, so music heard in a test was
    // started by the controller. `OnButtonPressSource` names the controller's own object, which
    // carries the source for clicks.
    static std::string controllerObjects() {
        return R"({"name": "Music", "tag": "BGMusic", "components": [{"type": "AudioSource",
                                                       "fields": {"playOnAwake": false}}]},
                  {"name": "Settings", "components": [
                      {"type": "AudioSource", "fields": {"playOnAwake": false}},
                      {"type": "SettingController", "fields": {"MainManueClip": "menu", "BgMusicValume": 0.4,
                          "ButtonPressClip": "click", "OnButtonPressSource": "Settings"}}]})";
    }
    // Keys that the controller should see when it starts must be stored before this call, because
    // the one frame run here already applies them.
    void openMenu() {
        loadScene("startMenu", controllerObjects());
        engine.runFrames(1);
        controller = SettingController::_Instance.get();
        ASSERT_NE(controller, nullptr);
        music = find("Music").getComponent<host::AudioSource>();
    }
    float master() { return host::AudioListener::volume(engine); }
    // Both pointers are null until `openMenu()` has run.
    SettingController* controller = nullptr;
    host::AudioSource* music = nullptr;
};

TEST_F(SettingsTest, AFreshInstallPlaysSoundAndMusicAtTheFirstQualityLevel) {
    // Starts from a volume that is neither on nor off, so the 1.0 expected below must have been
    // set by the controller.
    host::AudioListener::setVolume(engine, 0.5f);
    openMenu();
    EXPECT_EQ(master(), 1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    EXPECT_EQ(music->clip.name(), "menu");
    EXPECT_EQ(device->qualityLevel(), 0);
}

TEST_F(SettingsTest, APausedGameIsSilentAndMusicSwitchedOffStopsAtOnce) {
    openMenu();
    engine.setTimeScale(0);
    engine.runFrames(1);
    EXPECT_EQ(master(), 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "music on and paused: the source is left alone";
    // Still paused here, so this shows that switching music off does not wait for the time scale.
    prefs->setInt("Music", 1);
    engine.runFrames(1);
    EXPECT_FALSE(music->isPlaying());
    prefs->setInt("Music", 0);
    engine.runFrames(2);
    EXPECT_FALSE(music->isPlaying()) << "music comes back with the time scale, not before";
    engine.setTimeScale(1);
    engine.runFrames(1);
    EXPECT_EQ(master(), 1.0f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SettingsTest, SoundOffSilencesEverythingIncludingTheClickSound) {
    prefs->setInt("Sound", 1);
    openMenu();
    auto* clickSource = find("Settings").getComponent<host::AudioSource>();
    EXPECT_EQ(master(), 0.0f);
    // With sound off the press starts no one-shot at all, rather than one played at zero volume.
    controller->PlayOnButtonPress();
    EXPECT_EQ(clickSource->oneShotsPlaying(), 0);
    prefs->setInt("Sound", 0);
    engine.runFrames(1);
    EXPECT_EQ(master(), 1.0f);
    controller->PlayOnButtonPress();
    EXPECT_EQ(clickSource->oneShotsPlaying(), 1);
}

TEST_F(SettingsTest, TheQualityLevelIsAppliedOnlyWhenTheControllerStarts) {
    prefs->setInt("Quality", 2);
    openMenu();
    EXPECT_EQ(device->qualityLevel(), 2);
    prefs->setInt("Quality", 1);
    engine.runFrames(5);
    // Loads the same scene again, which brings a second SettingController. The count of 1 below
    // shows that it went away, and the unchanged level shows that it did not apply the stored 1.
    loadScene("startMenu", controllerObjects());
    engine.runFrames(2);
    EXPECT_EQ(device->qualityLevel(), 2) << "the kept controller does not start again";
    EXPECT_EQ(SettingController::_Instance.get(), controller) << "the first controller is kept";
    EXPECT_EQ(engine.findComponents<SettingController>().size(), 1u);

    SettingController::_Instance.reset(); // statics start empty in a new process
    // The second engine shares the content folder and prefs store but has its own device, so the 1
    // read there comes from the stored key.
    host::Engine nextLaunch({content.root().string(), prefs.get()});
    auto& nextDevice = host::Device::of(nextLaunch);
    ASSERT_TRUE(nextLaunch.scenes().loadSceneNow("startMenu"));
    nextLaunch.runFrames(1);
    EXPECT_EQ(nextDevice.qualityLevel(), 1);
}

TEST_F(SettingsTest, WithoutAMusicObjectTheOtherRulesStillApply) {
    prefs->setInt("Quality", 1);
    loadScene("startMenu", R"({"name": "Settings", "components": [{"type": "SettingController"}]})");
    engine.setTimeScale(0);
    engine.runFrames(2);
    EXPECT_EQ(master(), 0.0f);
    EXPECT_EQ(device->qualityLevel(), 1);
}

TEST_F(SettingsTest, ThePanelShowsTheStoredChoicesAndStoresEachChange) {
    // The dropdowns have three options, so the highest index is 2 and a stored 7 lies out of
    // range.
    prefs->setInt("Quality", 7);
    prefs->setInt("Difficulty", 1);
    const std::string dropdown = R"({"type": "Dropdown", "fields": {"options": ["a", "b", "c"]}})";
    loadScene("startMenu", R"({"name": "Main", "active": false},
        {"name": "Sound", "components": [)" +
                               dropdown + R"(]}, {"name": "Music", "components": [)" + dropdown +
                               R"(]},
        {"name": "Quality", "components": [)" +
                               dropdown + R"(]}, {"name": "Difficulty", "components": [)" + dropdown + R"(]},
        {"name": "Panel", "components": [{"type": "SettingPanel", "fields": {"mainPanel": "Main",
            "SoundOnoffDropDown": "Sound", "MusicOnOffDropDown": "Music", "QualityDropDown": "Quality",
            "DifficultyDropDown": "Difficulty"}}]})");
    // No frame has run since the load, so the panel must have filled its dropdowns by the time
    // `loadSceneNow` returned.
    auto dd = [&](const char* name) { return find(name).getComponent<host::Dropdown>(); };
    EXPECT_EQ(dd("Quality")->value(), 2) << "shown clamped";
    EXPECT_EQ(prefs->getInt("Quality", -1), 7) << "showing does not rewrite the key";
    EXPECT_EQ(dd("Difficulty")->value(), 1);

    auto* panel = engine.findComponent<SettingPanel>();
    // The dropdown is set first and its handler called after, and the key must then hold the new
    // index.
    dd("Sound")->setValue(1);
    panel->SoundIndex();
    dd("Quality")->setValue(0);
    panel->QualityIndex();
    EXPECT_EQ(prefs->getInt("Sound", -1), 1);
    EXPECT_EQ(prefs->getInt("Quality", -1), 0);
    panel->BackBtn();
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_TRUE(find("Main").activeSelf());
}

TEST_F(SettingsTest, MusicThatAMenuBringsBackAfterALevelFollowsTheSettingToo) {
    content.buildList({"startMenu", "level"});
    // This source starts by itself whenever the menu loads, so with music off the controller has
    // to stop it.
    const std::string menuMusic = R"({"name": "Music", "tag": "BGMusic", "components": [{"type": "AudioSource",
                                        "fields": {"clip": "menu", "playOnAwake": true}}]})";
    content.scene("startMenu", R"({"objects": [)" + menuMusic + R"(,
        {"name": "Settings", "components": [{"type": "SettingController", "fields": {"MainManueClip": "menu"}}]}]})");
    content.scene("level", R"({"objects": []})");
    prefs->setInt("Music", 1);
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(1);
    // The level has no music object, so the trip there and back gives the kept controller a new
    // source to find.
    for (const char* scene : {"level", "startMenu"}) {
        engine.scenes().loadScene(scene);
        engine.runFrames(2);
    }
    auto* back = find("Music").getComponent<host::AudioSource>();
    EXPECT_FALSE(back->isPlaying()) << "music off: the returning menu's music stays silent";
    prefs->setInt("Music", 0);
    engine.runFrames(1);
    EXPECT_TRUE(back->isPlaying());
}

TEST_F(SettingsTest, TheMusicKeeperLastsThroughTheMenuScenesAndEndsInTheFirstPlayScene) {
    // The list order gives the indices used below: startMenu is 1, garage 2, select 3 and level 4.
    content.buildList({"splash", "startMenu", "garage", "select", "level"});
    const std::string keeper = R"({"name": "Keeper", "components": [{"type": "MusicManager"}]})";
    for (const char* scene : {"splash", "startMenu", "garage", "select"})
        content.scene(scene, R"({"objects": [)" + keeper + "]}");
    content.scene("level", R"({"objects": []})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.runFrames(2);
    MusicManager* first = MusicManager::instance.get();
    ASSERT_NE(first, nullptr);
    // Both scenes contain a keeper of their own, so an unchanged instance and a count of 1 mean
    // the newcomer gave way.
    for (int index : {2, 3}) {
        engine.scenes().loadScene(index);
        engine.runFrames(3);
        EXPECT_EQ(MusicManager::instance.get(), first) << index;
        EXPECT_EQ(engine.findComponents<MusicManager>().size(), 1u) << "later keepers remove themselves";
    }
    engine.scenes().loadScene(4);
    engine.runFrames(3);
    EXPECT_EQ(MusicManager::instance.get(), nullptr);
    EXPECT_TRUE(engine.findComponents<MusicManager>().empty());
    engine.scenes().loadScene(1);
    engine.runFrames(3);
    EXPECT_NE(MusicManager::instance.get(), nullptr) << "a later menu scene starts a new keeper";
}

} // namespace
