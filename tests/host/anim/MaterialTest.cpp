// Materials are shared: every renderer and field naming one holds the same instance.
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a game component that holds a material field (a paint changer, a UV scroller).
class Painter : public host::Component {
public:
    // Filled from a material name in the scene data, and dereferenced like a pointer to reach the
    // shared instance.
    host::MaterialRef paint;
    static void bind(host::ClassBinder<Painter>& b) { FIELD(b, paint); }
};

// Two renderers and a Painter all name truckPaint, which gives the tests three routes to one
// material.
class Materials : public ::testing::Test {
protected:
    void SetUp() override {
        host::registerAnimClasses();
        // Painter exists only in this test, so it has to be registered here before the garage
        // scene can name it as a component type.
        REGISTER_CLASS(host::ClassRegistry::instance(), Painter);
        // "bad" is listed now, but its scene data is written later by the test that expects it to
        // fail.
        content.buildList({"garage", "bad"});
        content.data("materials/truckPaint", R"({"color": "#FF0000", "mainTexture": "paint0",
            "floats": [{"name": "_Glow", "value": 0.25}]})");
        content.scene("garage", R"({"objects": [
          {"name": "Cab", "components": [{"type": "MeshRenderer", "fields": {"material": "truckPaint"}}]},
          {"name": "Trailer", "components": [{"type": "MeshRenderer", "fields": {"mesh": "cylinder", "material": "truckPaint"}}]},
          {"name": "Paint", "components": [{"type": "Painter", "fields": {"paint": "truckPaint"}}]}
        ]})");
    }
    // Dereferences the lookup, so the name must be that of an object in the loaded scene.
    host::MeshRenderer* renderer(const char* name) {
        return engine.find(name)->getComponent<host::MeshRenderer>();
    }
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(Materials, ChangingASharedMaterialChangesEveryRendererUsingIt) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    // A reference to the shared instance itself, not a copy. It is used again after the scene is
    // reloaded, which relies on the material outliving the objects that named it.
    host::Material& paint = *engine.find("Paint")->getComponent<Painter>()->paint;
    EXPECT_EQ(paint.name(), "truckPaint");
    EXPECT_EQ(paint.color, host::Color::red());
    EXPECT_FLOAT_EQ(paint.getFloat("_Glow"), 0.25f);

    paint.mainTexture = "paint3";
    // "_MainTex" is the name of the main texture, so this writes the same value that
    // mainTextureOffset reads back below.
    paint.setTextureOffset("_MainTex", {-0.5f, 0.25f});
    paint.setFloat("_Glow", 0.75f);
    for (const char* part : {"Cab", "Trailer"}) {
        // Compares addresses: equal contents would not be enough to prove that the material is
        // shared.
        ASSERT_EQ(renderer(part)->sharedMaterial(), &paint) << part;
        EXPECT_EQ(renderer(part)->sharedMaterial()->mainTexture, "paint3");
        EXPECT_EQ(renderer(part)->sharedMaterial()->mainTextureOffset, glm::vec2(-0.5f, 0.25f));
        EXPECT_FLOAT_EQ(renderer(part)->sharedMaterial()->getFloat("_Glow"), 0.75f);
    }
    // A lookup by name in code finds the same instance, and so does the next scene that names it.
    EXPECT_EQ(host::MaterialRef::find(engine, "truckPaint").get(), &paint);
    // Loading the scene again does not read the material afresh, so the texture is still the
    // paint3 set in code and not the paint0 of the data file.
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    EXPECT_EQ(renderer("Cab")->sharedMaterial()->mainTexture, "paint3");
}

TEST_F(Materials, ARenderersOwnMaterialIsACopyTheOthersDoNotSee) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    // Asking for material() gives this renderer its own copy, while sharedMaterial() on the others
    // still leads to the common one.
    host::Material* own = renderer("Cab")->material();
    ASSERT_NE(own, nullptr);
    own->color = host::Color::green();
    EXPECT_EQ(renderer("Cab")->material(), own) << "the copy is made once";
    EXPECT_EQ(renderer("Trailer")->sharedMaterial()->color, host::Color::red());
    // The copy starts with the values of the shared material, so what was not changed is still as
    // loaded.
    EXPECT_EQ(own->mainTexture, "paint0");
}

TEST_F(Materials, EachEngineHasItsOwnInstances) {
    // Both engines read the same content folder, so any difference between the two materials comes
    // from the instances and not from the data.
    host::Engine other{{content.root().string(), nullptr}};
    host::MaterialRef here = host::MaterialRef::find(engine, "truckPaint");
    host::MaterialRef there = host::MaterialRef::find(other, "truckPaint");
    ASSERT_TRUE(here && there);
    here->color = host::Color::black();
    EXPECT_EQ(there->color, host::Color::red());
}

// A material that cannot be resolved must stop the whole scene load, and the log has to give both
// the reason and the path of the field.
TEST_F(Materials, MissingOrMalformedMaterialsFailTheLoadNamingTheField) {
    struct Case {
        const char* fields;
        const char* message;
    } cases[] = {
        {R"({"material": "chrome"})", "materials/chrome"},
        {R"({"material": 3})", "expected a material name or null"},
    };
    for (const Case& c : cases) {
        // Rewrites the same scene on each pass with only the fields object changed.
        content.scene(
            "bad",
            std::string(
                R"({"objects": [{"name": "Part", "components": [{"type": "MeshRenderer", "fields": )") +
                c.fields + "}]}]}");
        // A new capture for each pass, so a message from the previous case cannot satisfy the
        // checks.
        host::LogCapture log;
        EXPECT_FALSE(engine.scenes().loadSceneNow("bad")) << c.fields;
        EXPECT_TRUE(log.contains(c.message)) << c.fields;
        EXPECT_TRUE(log.contains("/fields/material")) << c.fields;
    }
    // The file exists but spells its key "colour" where the format has "color". An unknown key is
    // an error that names the key, and is not skipped.
    content.data("materials/broken", R"({"colour": "#FFFFFF"})");
    content.scene(
        "bad",
        R"({"objects": [{"name": "Part", "components": [{"type": "MeshRenderer", "fields": {"material": "broken"}}]}]})");
    host::LogCapture log;
    EXPECT_FALSE(engine.scenes().loadSceneNow("bad"));
    EXPECT_TRUE(log.contains("colour"));
}

TEST_F(Materials, AnAbsentFloatPropertyReadsZeroAndIsReportedOnce) {
    // Made in code, with no engine and no data file, so it starts without any float properties.
    host::MaterialRef m = host::MaterialRef::create("sky");
    host::LogCapture log;
    EXPECT_EQ(m->getFloat("_Cutoff"), 0);
    EXPECT_EQ(m->getFloat("_Cutoff"), 0);
    EXPECT_EQ(log.count("material 'sky' has no float property '_Cutoff'"), 1u);
    // An offset that was never set reads as zero too. Offsets are kept by texture name, so setting
    // this one leaves the main texture's alone.
    EXPECT_EQ(m->getTextureOffset("_DetailTex"), glm::vec2(0, 0));
    m->setTextureOffset("_DetailTex", {1, 2});
    EXPECT_EQ(m->getTextureOffset("_DetailTex"), glm::vec2(1, 2));
    EXPECT_EQ(m->mainTextureOffset, glm::vec2(0, 0));
}

} // namespace
