// Content that is missing, cut short or malformed, in the places the core's own scene-data tests
// leave out: whole files (empty, truncated, not an object, a folder), the prefabs and data
// assets a scene names, and the build list itself. Each fails its load with the file and JSON
// path, and the running scene goes on. (Bad fields, unknown classes and keys, bad paths, missing
// data assets, materials and clips are covered by tests/host/core/SceneDataTest.cpp,
// tests/host/anim/MaterialTest.cpp and tests/host/audio/AudioSourceTest.cpp.)
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/harness/HarnessSupport.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Walks the captured lines from newest to oldest and returns the first error's text. It only feeds
// the failure messages, so a failed check prints what was logged instead of the wanted text.
std::string lastError(const host::LogCapture& log) {
    for (auto it = log.lines().rbegin(); it != log.lines().rend(); ++it)
        if (it->level == host::LogLevel::Error) return it->text;
    return "(no error logged)";
}

class BadContent : public ::testing::Test {
protected:
    // Loads a good scene first, so each later failure can be judged by whether that scene is still
    // running. A fatal failure here keeps the test body from running.
    void SetUp() override {
        // The scenes below use the `Probe` type, so the classes are registered before anything is
        // loaded.
        harness::registerHarnessClasses();
        // All four names are in the build list, so a failing load is caused by the file behind the
        // name and not by an unknown scene name.
        content.buildList({"main", "bad", "absent", "folder"});
        content.scene("main", R"({"objects": [{"name": "Keeper", "components": [{"type": "Probe"}]}]})");
        // Creates a directory whose name looks like a scene file. A test for mere existence would
        // accept it, so the loader has to tell files from folders.
        std::filesystem::create_directories(content.root() / "scenes/folder.json");
        ASSERT_TRUE(engine.scenes().loadSceneNow("main"));
    }
    // Declared before the engine, whose initializer reads the content root. Members are destroyed
    // in reverse order, so the engine goes first and the content outlives it.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(BadContent, BrokenFilesFailTheLoadNamingFileAndPlaceAndTheSceneGoesOn) {
    content.prefab("cut", R"({"object": {"name": )");
    content.prefab("hollow", R"({})");
    content.prefab("list", R"([{"object": {}}])");
    content.data("cut", R"({"times": [1, )");
    content.data("wrong", R"({"times": "soon"})");
    content.data("list", R"([1, 2])");
    // Builds a scene with a single `Probe` whose `table` field names a data asset: "cut" makes the
    // field refer to data/cut.json.
    auto probeNaming = [](const std::string& table) {
        return R"({"objects": [{"components": [{"type": "Probe", "fields": {"table": ")" + table +
               R"("}}]}]})";
    };
    struct Case {
        const char* what;
        std::string scene; ///< written as scenes/bad.json; empty: load the scene named in `load`
        std::string load, message;
    };
    // The messages are fragments to be found in the log. Where a JSON path is given, it points at
    // the place that failed, such as /objects/0/prefab for the first object's prefab name. The
    // cut-off prefab sits on a child object, so an error deep in the tree must also fail the whole
    // scene.
    const std::vector<Case> cases = {
        {"an empty scene file", "", "bad", "scenes/bad.json: /: malformed JSON"},
        {"a scene file cut off", R"({"objects": [{"name": "A", "compo)", "bad",
         "scenes/bad.json: /: malformed JSON: parse error at line 1"},
        {"a scene that is an array", R"([{"name": "A"}])", "bad",
         "scenes/bad.json: /: expected a JSON object at the top"},
        {"a scene in the build list with no file", "-", "absent", "no file scenes/absent.json"},
        {"a scene file that is a folder", "-", "folder", "no file scenes/folder.json"},
        {"a missing prefab", R"({"objects": [{"prefab": "gone"}]})", "bad",
         "scenes/bad.json: /objects/0/prefab: no file prefabs/gone.json"},
        {"a prefab cut off", R"({"objects": [{"children": [{"prefab": "cut"}]}]})", "bad",
         "prefabs/cut.json: /: malformed JSON"},
        {"a prefab without its object", R"({"objects": [{"prefab": "hollow"}]})", "bad",
         "prefabs/hollow.json: /: a prefab needs an \"object\""},
        {"a prefab that is an array", R"({"objects": [{"prefab": "list"}]})", "bad",
         "prefabs/list.json: /: expected a JSON object at the top"},
        {"a data asset cut off", probeNaming("cut"), "bad",
         "/objects/0/components/0/fields/table: data asset data/cut.json is not valid JSON"},
        {"a data asset with a wrong field", probeNaming("wrong"), "bad",
         "/objects/0/components/0/fields/table: in data asset: data/wrong.json: /times: expected an array"},
        {"a data asset that is an array", probeNaming("list"), "bad",
         "/fields/table: in data asset: data/list.json: /: expected an object of fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A "-" marks a case that writes nothing, so `absent` has no file and `folder` stays a
        // directory. The other cases overwrite the same bad.json.
        if (c.scene != "-") content.scene("bad", c.scene);
        // A fresh capture for each case keeps an earlier case's message from satisfying this one.
        host::LogCapture log;
        EXPECT_FALSE(engine.scenes().loadSceneNow(c.load));
        EXPECT_TRUE(log.contains(c.message)) << "wanted: " << c.message << "\ngot: " << lastError(log);
        // Two things must be logged: the cause, checked above, and the name of the scene that was
        // refused.
        EXPECT_TRUE(log.contains("scene \"" + c.load + "\" not loaded")) << lastError(log);
    }
    // Checked once after the loop, so the running scene has to survive all the failed loads in a
    // row.
    EXPECT_EQ(engine.scenes().activeSceneName(), "main");
    EXPECT_NE(engine.find("Keeper"), nullptr);
}

TEST_F(BadContent, AMissingPrefabAtRunTimeIsAnErrorAndBuildsNothing) {
    content.prefab("cut", R"({"object": )");
    for (const char* name : {"gone", "cut"}) {
        host::LogCapture log;
        // The caller gets a null pointer for a prefab with no file and for one with malformed JSON
        // alike; only the log tells them apart.
        EXPECT_EQ(engine.scenes().instantiate(name), nullptr) << name;
        EXPECT_TRUE(log.contains("instantiate \"" + std::string(name) + "\": ")) << lastError(log);
        EXPECT_TRUE(log.contains("prefabs/" + std::string(name) + ".json")) << lastError(log);
    }
    // Frames are run before the lookups, so the scene is inspected after it has gone on updating
    // past the failed calls.
    engine.runFrames(2);
    EXPECT_EQ(engine.find("Object(Clone)"), nullptr) << "nothing half-built was left in the scene";
    EXPECT_NE(engine.find("Keeper"), nullptr);
}

// Stands apart from the fixture above, whose setup needs a usable build list to load its first
// scene.
TEST(BadBuildList, EveryUnusableBuildListIsReportedAndNoSceneLoads) {
    struct Case {
        const char* what;
        const char* buildJson; ///< nullptr: no build.json at all
        const char* message;
    };
    const Case cases[] = {
        {"no build list", nullptr, "build.json: cannot open"},
        {"a build list cut off", R"({"scenes": ["main", )", "build.json: malformed JSON"},
        {"a build list that is an array", R"(["main"])", "build.json: expected {\"scenes\": [scene names]}"},
        {"scenes that are not a list", R"({"scenes": "main"})",
         "build.json: expected {\"scenes\": [scene names]}"},
        {"a scene that is not a name", R"({"scenes": ["main", 3]})",
         "build.json: /scenes/1: expected a scene name"},
    };
    harness::registerHarnessClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestContent content;
        // The scene itself is valid in each case, so only the build list can make the load fail.
        content.scene("main", R"({"objects": [{"name": "Keeper"}]})");
        if (c.buildJson) content.write("build.json", c.buildJson);
        host::Engine engine{{content.root().string(), nullptr}};
        // The capture starts after the engine is built, so the build list's error must be logged
        // by the load call itself.
        host::LogCapture log;
        EXPECT_FALSE(engine.scenes().loadSceneNow("main"));
        EXPECT_TRUE(log.contains(c.message)) << "wanted: " << c.message << "\ngot: " << lastError(log);
        // Nothing is kept from a partly good list: with ["main", 3] the valid first name is
        // dropped as well.
        EXPECT_EQ(engine.scenes().sceneCount(), 0);
        EXPECT_EQ(engine.find("Keeper"), nullptr);
    }
}

} // namespace
