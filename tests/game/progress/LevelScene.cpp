/*
 * Writes the content the level tests load: the scene list, four placeholder scenes, two data
 * assets, three silent sounds and the level scene itself. The level scene is JSON joined from
 * literals, the options and the fragments from overlay and placement. Components refer to objects
 * by path, so a renamed object must also be renamed in the fields that use it. The fragments carry
 * no outer commas, so the code that inserts them supplies the separators.
 */
#include "tests/game/progress/LevelScene.h"

#include <cstdint>

namespace progresstest {

namespace {

// Appends the lowest byte first, as RIFF requires, whatever the byte order of the machine: 8000 is
// 0x1F40 and becomes 40 1F 00 00.
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}

// The loading text and fill both refer back to this same object, so the name must be the full path
// of a top-level object. It starts inactive and is shown when a load is requested.
std::string overlay(const std::string& name, const std::string& target) {
    return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "Text"}, {"type": "Image"},
        {"type": "LoadingManager", "fields": {"loadingText": ")" +
           name + R"(", "fill": ")" + name + R"(", "LevelName": ")" + target + R"("}}]})";
}

std::string placement() {
    std::string markers, items, markerRefs, itemRefs;
    // Builds the objects and the lists of paths to them in the same order, so index i means the
    // same level in both. Marker i stands at x = 10 * i, for example M3 at 30. The separator is
    // empty for the first entry, which keeps the JSON arrays valid.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i), sep = i ? ", " : "";
        markers += sep + R"({"name": "M)" + n + R"(", "position": [)" + std::to_string(10 * i) + ", 0, 0]}";
        items += sep + R"({"name": "L)" + n + "\"}";
        markerRefs += sep + "\"Markers/M" + n + "\"";
        itemRefs += sep + "\"Items/L" + n + "\"";
    }
    return R"({"name": "Markers", "children": [)" + markers + R"(]},
        {"name": "Items", "children": [)" +
           items + R"(]},
        {"name": "Holder", "children": [{"name": "Truck"}]},
        {"name": "Cover"},
        {"name": "Placement", "components": [{"type": "PlayerPositionManager", "fields": {
            "playerPositions": [)" +
           markerRefs + R"(], "levelItems": [)" + itemRefs +
           R"(], "playerHolder": "Holder", "blockOut": "Cover"}}]})";
}

} // namespace

// Makes a complete mono 16-bit file at 8000 samples per second. For 0.1 seconds that is 800
// samples, 1600 data bytes, a RIFF size of 1636 and a file of 1644 bytes.
std::string silentWav(float seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    std::string s = "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus two bytes per sample.
    put32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);     // PCM
    put16(s, 1);     // mono
    put32(s, 8000);  // samples per second
    // 8000 samples times one channel times 2 bytes; it must change together with the rate, channel
    // count or sample width.
    put32(s, 16000); // bytes per second
    put16(s, 2);     // block align
    put16(s, 16);    // bits per sample
    s += "data";
    put32(s, samples * 2);
    // Signed 16-bit samples are silent at zero, so plain zero bytes will do.
    s.append(samples * 2, '\0');
    return s;
}

void writeLevelContent(const testing_support::TestContent& content, const LevelSceneOptions& o) {
    content.buildList({"splash", "startMenu", "garage", "levelSelect", "level"});
    content.scene("splash", R"({"objects": [{"name": "Splash"}]})");
    content.scene("startMenu", R"({"objects": [{"name": "MainMenu"}]})");
    content.scene("garage", R"({"objects": [{"name": "Garage"}]})");
    content.scene("levelSelect", R"({"objects": [{"name": "LevelSelect"}]})");

    std::string times = "90, 3, 12", objectives;
    // The limits of levels 3 to 14 are 103 to 114 seconds, each different, so a test can tell from
    // the limit which level was started.
    for (int k = 3; k < 15; ++k)
        times += ", " + std::to_string(100 + k);
    // Goes past level 9 on purpose of the range test: entries 10 and 11 exist but must not be
    // used.
    for (int k = 0; k < 12; ++k)
        objectives += std::string(k ? ", " : "") + "\"objective " + std::to_string(k) + "\"";
    content.data("levels", R"({"levelTimes": [)" + times + R"(], "levelObjectives": [)" + objectives + "]}");
    // Two entries in each list, so any level from 2 up finds neither a limit nor an objective.
    content.data("short", R"({"levelTimes": [90, 3], "levelObjectives": ["objective 0", "objective 1"]})");
    content.write("audio/bg.wav", silentWav(30));
    content.write("audio/win.wav", silentWav(2));
    content.write("audio/tick.wav", silentWav(0.1f));

    // The panels start active and the environment inactive, the reverse of what waking leaves, so
    // the tests can see that GameManager changed them. Next and Congo both start active for the
    // same reason.
    content.scene("level", R"({"objects": [
        {"name": "Environment", "active": false},
        {"name": "Menus", "children": [
            {"name": "Pause"}, {"name": "Failed"},
            {"name": "Complete", "children": [{"name": "Next"}, {"name": "Congo"}]},
            {"name": "TimesUp"},
            {"name": "Objective", "children": [
                {"name": "ObjText", "components": [{"type": "Text", "fields": {"text": "scene objective"}}]}]},
            {"name": "Clock", "components": [{"type": "Text"}]}]},
        )" + overlay("Restart", "level") +
                               ",\n" + overlay("NextLoad", "level") + ",\n" +
                               overlay("BackLoad", "startMenu") + R"(,
        {"name": "Music", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]},
        {"name": "Tick", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false, "clip": "tick"}}]},
        )" + placement() + R"(,
        {"name": "Controller", "components": [
            {"type": "GameManager", "fields": {"mgameEmpire": ")" +
                               o.data + R"(", "mAudioSource": "Music",
                "bgMusic": "bg", "levelCompleteSound": "win", "restartLoading": "Restart",
                "levelSelectionLoading": "NextLoad", "backLoading": "BackLoad", "pauseMenu": "Menus/Pause",
                "levelFailedMenu": "Menus/Failed", "levelCompleteMenu": "Menus/Complete",
                "timesUp": "Menus/TimesUp", "objectiveMenu": "Menus/Objective",
                "objText": "Menus/Objective/ObjText", "nextBtn": "Menus/Complete/Next",
                "congo": "Menus/Complete/Congo", "howManyLevels": )" +
                               std::to_string(o.howManyLevels) + R"(, "environment": "Environment"}},
            {"type": "TimeManager", "fields": {"mgameEmpire": ")" +
                               o.data + R"(", "mGameManager": "Controller",
                "timeText": "Menus/Clock", "tickSound": "Tick", "tickSoundStartAt": )" +
                               std::to_string(o.tickSoundStartAt) + R"(}}]}]})");
}

} // namespace progresstest
