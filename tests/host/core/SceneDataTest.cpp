/*
 * Writes scenes, prefabs and a data table as JSON, loads them through the scene manager and checks
 * the objects that result. Loading has to fill fields of many kinds, turn written paths into
 * handles, merge prefab overrides and connect events by method name. Good data is compared field
 * by field, and bad data must be refused with a message naming the place in the JSON. A refused
 * scene must leave the current one running, so the failure cases start from a loaded scene.
 */
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/host/core/CoreTestClasses.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

using coretest::AllFields;
using coretest::Recorder;

namespace {

// Provides one good scene, "main", that most tests share, and a second name, "bad", whose text is
// replaced for each failure case.
class SceneData : public ::testing::Test {
protected:
    void SetUp() override {
        // The component classes must be known by name before a scene that uses them is loaded.
        coretest::registerCoreTestClasses();
        Recorder::log.clear();
        content.buildList({"main", "bad"});
        content.data("table", R"({"times": [60, 90.5], "names": ["a", "b"]})");
        // Paths inside a prefab count from the prefab's own root, so "Body/Wheel" means the wheel
        // of whichever instance holds the field.
        content.prefab("truck", R"({"object": {"name": "Truck", "tag": "Player", "components": [
            {"type": "AllFields", "fields": {"count": 1, "target": "Body/Wheel", "recorder": "Body"}}],
            "children": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "body"}}],
                          "children": [{"name": "Wheel"}]}]}})");
        // The holder comes first yet points to "Other" and its child, which appear later, so paths
        // can be resolved only once the objects they name exist. In the overrides, "." stands for
        // the prefab's root and other keys are paths below it.
        content.scene("main", R"({"objects": [
          {"name": "Holder", "position": [1, 2, 3], "components": [{"type": "AllFields", "fields": {
            "count": 7, "speed": 2.5, "flag": true, "title": "hi", "offset": [1, 2, 3], "tint": "#FF000080",
            "mode": "Fast", "target": "Other/Child", "recorder": "Other", "numbers": [1, 2, 3],
            "items": ["Other", null], "entries": [{"key": "k", "amount": 4}], "table": "table",
            "onClick": [{"target": "Other", "method": "pingWith", "arg": 5}, {"target": "Other", "method": "ping"}]}}]},
          {"name": "Other", "components": [{"type": "Recorder", "fields": {"label": "other"}}],
           "children": [{"name": "Child", "active": false}]},
          {"prefab": "truck", "name": "Red", "overrides": {
             ".": {"components": {"AllFields": {"fields": {"count": 2, "title": "red"}}}},
             "Body/Wheel": {"active": false, "position": [0, 0, 5]}}},
          {"prefab": "truck", "name": "Blue"}
        ]})");
    }
    // Writes the given text as the "bad" scene, tries to load it and looks for the message as a
    // part of the log. On failure it prints the last captured line. The expectations are not
    // fatal, so one wrong case does not keep the following ones from running.
    void expectLoadFails(const std::string& scene, const std::string& message) {
        content.scene("bad", scene);
        // Created for each call, so a message left by an earlier case cannot satisfy this one.
        host::LogCapture capture;
        EXPECT_FALSE(engine.scenes().loadSceneNow("bad")) << scene;
        EXPECT_TRUE(capture.contains(message)) << "wanted: " << message << "\ngot: "
                                               << (capture.lines().empty() ? "" : capture.lines().back().text);
    }
    // Must stay above the engine, which takes the folder's path while it is being constructed.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(SceneData, EveryFieldKindLoadsAndEventsCallByName) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("main"));
    auto* f = engine.find("Holder")->getComponent<AllFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 7);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->title, "hi");
    EXPECT_EQ(f->offset, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(f->tint.r, 1);
    // The colour text ends in 80, which is 128 in hexadecimal, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(f->tint.a, 128 / 255.0, 1e-6);
    EXPECT_EQ(f->mode, coretest::Mode::Fast);
    // The child is inactive in the scene, yet the written path still reaches it.
    EXPECT_EQ(f->target->name(), "Child");
    EXPECT_EQ(f->recorder->label, "other");
    EXPECT_EQ(f->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(f->items.size(), 2u);
    EXPECT_EQ(f->items[0]->name(), "Other");
    // A null in the list keeps its position as an empty handle instead of being dropped, so the
    // size stays 2.
    EXPECT_FALSE(f->items[1]);
    EXPECT_EQ(f->entries.at(0).amount, 4);
    EXPECT_EQ(f->table->times, (std::vector<float>{60, 90.5f}));
    EXPECT_EQ(engine.find("Holder")->transform().position(), glm::vec3(1, 2, 3));
    f->onClick.invoke();
    // Compares just the last two lines, because loading has already logged the recorders' waking.
    // The calls run in the order the scene lists them, the first with its argument 5.
    EXPECT_EQ(std::vector<std::string>(Recorder::log.end() - 2, Recorder::log.end()),
              (std::vector<std::string>{"other:ping5", "other:ping"}));
}

// Both instances come from the same prefab, so a change that leaked from Red to Blue, or a handle
// into the wrong copy, would show. An override replaces the fields it names and leaves the rest:
// Red has its own count of 2, while Blue keeps the prefab's 1.
TEST_F(SceneData, PrefabInstancesResolveTheirOwnPathsAndTakeOverrides) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("main"));
    auto* red = engine.find("Red")->getComponent<AllFields>();
    auto* blue = engine.find("Blue")->getComponent<AllFields>();
    EXPECT_EQ(red->count, 2);
    EXPECT_EQ(red->title, "red");
    EXPECT_EQ(blue->count, 1);
    // Compared through findPath because the override has made Red's wheel inactive, and a search
    // by name would not see it.
    EXPECT_EQ(red->target.get(), engine.findPath("Red/Body/Wheel"));
    EXPECT_EQ(blue->target.get(), engine.findPath("Blue/Body/Wheel"));
    EXPECT_FALSE(red->target->activeSelf());
    EXPECT_TRUE(blue->target->activeSelf());
    EXPECT_EQ(red->target->transform().localPosition(), glm::vec3(0, 0, 5));
    EXPECT_EQ(engine.find("Red")->tag(), "Player");
    // The prefab wrote just "Body"; the full path shows that it was resolved inside Red.
    EXPECT_EQ(red->recorder->object().path(), "Red/Body");
}

TEST_F(SceneData, PrefabsInstantiateAtRunTimeAsClones) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("main"));
    auto* parent = engine.find("Other");
    // The name comes from the prefab's root object with "(Clone)" added, and the given parent puts
    // it below "Other".
    host::SceneObject* clone = engine.scenes().instantiate("truck", parent);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->path(), "Other/Truck(Clone)");
    // The clone's path is resolved against the clone itself, although Red and Blue have wheels at
    // the same inner path.
    EXPECT_EQ(clone->getComponent<AllFields>()->target.get(), clone->findChild("Body/Wheel"));
    // The label reads "body" and not the default "r", so fields taken from data are filled in
    // before awake runs.
    EXPECT_NE(std::find(Recorder::log.begin(), Recorder::log.end(), "body:awake"), Recorder::log.end());
}

TEST_F(SceneData, BadDataFailsWithFileJsonPathAndExpectationAndKeepsTheScene) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("main"));
    struct Case {
        std::string scene, message;
    };
    const std::vector<Case> cases = {
        {R"({"objects": [ {"name": "A",, } ]})", "scenes/bad.json: /: malformed JSON: parse error at line 1"},
        {R"({"objects": {}})", "scenes/bad.json: /objects: expected an array of objects"},
        {R"({"objects": [], "extra": 1})", "scenes/bad.json: /extra: unknown key \"extra\""},
        {R"({"objects": [{"nmae": "A"}]})", "scenes/bad.json: /objects/0/nmae: unknown key \"nmae\""},
        {R"({"objects": [{"components": [{"type": "Missing"}]}]})",
         "scenes/bad.json: /objects/0/components/0/type: unknown component class \"Missing\""},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"cuont": 1}}]}]})",
         "/objects/0/components/0/fields/cuont: unknown field \"cuont\" of AllFields"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"count": "7"}}]}]})",
         "/objects/0/components/0/fields/count: expected an integer, got a string"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"numbers": [1, 2.5]}}]}]})",
         "/fields/numbers/1: expected an integer, got a number"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"mode": "Medium"}}]}]})",
         "/fields/mode: expected one of Off Slow Fast, got \"Medium\""},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"target": "Nowhere/X"}}]}]})",
         "/fields/target: no object at path \"Nowhere/X\""},
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "AllFields", "fields": {"recorder": "A"}}]}]})",
         "/fields/recorder: object 'A' has no"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"entries": [{"key": 1}]}}]}]})",
         "/fields/entries/0/key: expected a string, got an integer"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"table": "missing"}}]}]})",
         "/fields/table: data asset: no file data/missing.json"},
        {R"({"objects": [{"components": [{"type": "AllFields", "fields": {"onClick": [{"target": "Holder2", "method": "x"}]}}]}]})",
         "/fields/onClick/0/target: no object at path \"Holder2\""},
        {R"({"objects": [{"name": "R", "components": [{"type": "Recorder"}, {"type": "AllFields", "fields": {"onClick": [{"target": "R", "method": "pnig"}]}}]}]})",
         "/fields/onClick/0/method: no component of \"R\" has an operation named \"pnig\""},
        {R"({"objects": [{"prefab": "truck", "overrides": {"Body/Nope": {"active": false}}}]})",
         "/objects/0/overrides/Body/Nope: the prefab has no object at \"Body/Nope\""},
        {R"({"objects": [{"prefab": "../secrets"}]})",
         "scenes/bad.json: /objects/0/prefab: '../secrets' is not a valid content name"},
        {R"({"objects": [{"prefab": "loopA"}]})", "prefab cycle: loopA -> loopB -> loopA"},
    };
    // The two prefabs contain each other, so the loader has to notice that loopA comes up again
    // while it is still being expanded. Both must be written before the cases run, since the last
    // case names loopA.
    content.prefab("loopA", R"({"object": {"children": [{"prefab": "loopB"}]}})");
    content.prefab("loopB", R"({"object": {"children": [{"prefab": "loopA"}]}})");
    for (const Case& c : cases) expectLoadFails(c.scene, c.message);
    // After the whole series of refused loads, the first scene is still the active one and its
    // objects can still be found.
    EXPECT_EQ(engine.scenes().activeSceneName(), "main");
    EXPECT_NE(engine.find("Holder"), nullptr);
}

} // namespace
