// Outside data reaching a command, a path or SQL, in the cases the modules' own tests leave out
// (tests/host/device/OpenUrlTest.cpp: quotes, semicolons, $(...) and backticks in a URL, empty,
// NUL and dash-led URLs; tests/host/core/SceneDataTest.cpp and tests/host/audio/AudioClipTest.cpp:
// a "../" prefab and clip name; tests/host/prefs/PrefsStoreTest.cpp: SQL in keys and values).
//   - A link from scene data reaches the opener as one untouched argument, whatever it holds,
//     and the opener's own name is never given to a shell.
//   - No scene, prefab, data asset, material, clip or texture name leaves the content folder:
//     not by "..", an absolute path, a backslash or a NUL, nor through a link inside it.
//   - Store keys differing only by a NUL or an SQL wildcard stay apart.
#include "host/anim/MeshRenderer.h"
#include "host/audio/AudioSource.h"
#include "host/core/Content.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "tests/harness/HarnessSupport.h"
#include "tests/host/prefs/PrefsTestSupport.h"
#include "tests/host/render/RenderTestSupport.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// An opener standing in for the desktop's: it writes each argument it gets, NUL-terminated.
class Links : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene data names component types by string, so Probe and openLink have to be registered
        // before a test loads a scene that uses them.
        harness::registerHarnessClasses();
        device = &host::Device::of(engine);
        device->setUrlOpener(writeOpener("opener.sh").string());
    }
    fs::path writeOpener(const std::string& name) const {
        // printf repeats its format for each argument, and an argument cannot contain a NUL, so
        // the terminator marks its end exactly: a link holding a newline still comes back as one
        // entry. The redirection truncates the file, so a later run replaces what an earlier one
        // wrote.
        content.write(name, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + argsFile().string() + "'\n");
        const fs::path p = content.root() / name;
        EXPECT_EQ(::chmod(p.c_str(), 0755), 0);
        return p;
    }
    fs::path argsFile() const { return content.root() / "args"; }
    std::vector<std::string> argsReceived() const {
        std::vector<std::string> args;
        std::ifstream in(argsFile(), std::ios::binary);
        // Reading up to each NUL gives one string per argument. The final terminator adds no empty
        // entry, and a missing file gives an empty vector, which differs from any expected list.
        for (std::string a; std::getline(in, a, '\0');)
            args.push_back(a);
        return args;
    }
    // Exists only if something executed the touch command that the tests hide in a link or in an
    // opener name.
    fs::path canary() const { return content.root() / "shell-ran"; }

    // Declared before the engine because members are initialised in this order and the engine
    // takes the folder's path when it is built.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    host::Device* device = nullptr;
};

TEST_F(Links, ALinkFromSceneDataReachesTheOpenerUntouched) {
    const std::string touch = "touch " + canary().string();
    // In order: whitespace that would split a word, glob and brace patterns, variables and printf
    // directives, quotes with command separators, pipes and redirections, and sheer length. The
    // last link is about 100 kB, which stays under the 128 KiB Linux allows for a single argument.
    const std::vector<std::string> links = {
        "https://example.test/a\nb\tc",
        "https://example.test/*?[ab]~/{x,y}",
        "https://example.test/$HOME${IFS}%s%n%%",
        "https://example.test/\"" + touch + "\";" + touch + "&&" + touch + "|" + touch + ">x<y",
        "https://example.test/" + std::string(100000, 'q'),
    };
    content.buildList({"menu"});
    for (const std::string& link : links) {
        SCOPED_TRACE(link.substr(0, 60));
        // Invoking Button's onClick calls openThisLink on the object named Links with the link as
        // its argument. The arrays are spelled out with json::array because nlohmann turns a brace
        // list made only of string-led pairs into an object.
        const nlohmann::json binding = {{"target", "Links"}, {"method", "openThisLink"}, {"arg", link}};
        const nlohmann::json probe = {{"type", "Probe"},
                                      {"fields", {{"onClick", nlohmann::json::array({binding})}}}};
        const nlohmann::json opener = {{"type", "openLink"}};
        const nlohmann::json scene = {
            {"objects",
             nlohmann::json::array({{{"name", "Links"}, {"components", nlohmann::json::array({opener})}},
                                    {{"name", "Button"}, {"components", nlohmann::json::array({probe})}}})}};
        // dump() escapes the quotes and control characters, so the link survives the trip through
        // the scene file. The same scene is rewritten for each link and loaded again.
        content.scene("menu", scene.dump());
        ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
        // Without this, an opener that failed to start would leave the previous link's arguments
        // to be read as this one's.
        fs::remove(argsFile());
        engine.find("Button")->getComponent<harness::Probe>()->onClick.invoke();
        // The opener is a separate process, so its argument file is read only after this wait.
        EXPECT_EQ(device->waitForOpeners(), 1);
        EXPECT_EQ(argsReceived(), std::vector<std::string>{link});
    }
    // One check after the loop covers every link, since the file stays once it has been created.
    EXPECT_FALSE(fs::exists(canary())) << "a shell interpreted a link";
}

TEST_F(Links, TheOpenersNameIsAProgramNotAShellCommand) {
    // Each odd character is legal in a file name but has a meaning in a shell: the spaces would
    // split the name, the semicolon would end the command, and the backticks and $( ) would run
    // something.
    const fs::path odd = writeOpener("my opener; '$(x)' `y`.sh");
    device->setUrlOpener(odd.string());
    ASSERT_TRUE(device->openURL("https://example.test/"));
    EXPECT_EQ(device->waitForOpeners(), 1);
    EXPECT_EQ(argsReceived(), std::vector<std::string>{"https://example.test/"});
    // Bytes that are no UTF-8 (scene data cannot carry them, code can) pass through as they are.
    const std::string raw = "https://example.test/\xff\xfe\x80";
    ASSERT_TRUE(device->openURL(raw));
    EXPECT_EQ(device->waitForOpeners(), 1);
    EXPECT_EQ(argsReceived(), std::vector<std::string>{raw});

    host::LogCapture log;
    // The whole string is taken as the name of one program. No such file exists, so nothing starts
    // and there is no opener to wait for, whereas a shell would have run sh and created the
    // canary.
    device->setUrlOpener("sh -c 'touch " + canary().string() + "'");
    EXPECT_FALSE(device->openURL("https://example.test/"));
    EXPECT_TRUE(log.contains("openURL: cannot start 'sh -c"));
    EXPECT_EQ(device->waitForOpeners(), 0);
    EXPECT_FALSE(fs::exists(canary()));
}

TEST(ContentNames, NamesThatCouldLeaveTheFolderAreRefusedBeforeAnyFileIsTouched) {
    testing_support::TestContent content;
    content.scene("main", R"({"objects": []})");
    const host::Content folder(content.root());
    // Several of these lead to the real scenes/main.json, such as "./main" and the absolute path,
    // so they must be refused for their form and not because a file is missing. The NUL name needs
    // its length of 9: without it the string would stop at "main", a valid name. In the last name
    // only the length can be at fault.
    const std::vector<std::string> names = {
        "..",
        "../main",
        "a/../../main",
        "./main",
        "/etc/passwd",
        content.root().string() + "/scenes/main",
        "..\\main",
        "scenes\\main",
        std::string("main\0.png", 9),
        "main/",
        "/",
        "a//main",
        "~/main",
        "",
        std::string(201, 'a'),
    };
    for (const std::string& name : names) {
        std::string error;
        EXPECT_FALSE(folder.find("scenes", name, ".json", &error)) << name;
        // The message matters as much as the result, since a name that passed the check but had no
        // file would also make find fail.
        EXPECT_NE(error.find("is not a valid content name"), std::string::npos) << name << ": " << error;
    }
    // Shows that the folder and its scene can be found, so the refusals above come from the names.
    EXPECT_TRUE(folder.find("scenes", "main", ".json")) << "the control case";
}

/// A content folder with, beside it, a folder of files the game must never read through it.
class OutsideLinks : public ::testing::Test {
protected:
    void SetUp() override {
        harness::registerHarnessClasses();
        // The outside scene and prefabs would create an object called Stolen if a link were
        // followed, which the tests can look for by name.
        outside.write("secret.json", R"({"objects": [{"name": "Stolen"}]})");
        outside.write("secretPrefab.json", R"({"object": {"name": "Stolen"}})");
        outside.write("secretData.json", R"({"times": [1]})");
        outside.write("secretMaterial.json", R"({})");
        outside.write("secret.wav", "RIFF");
        outside.write("prefabs/inner.json", R"({"object": {"name": "Stolen"}})");
        // The linked scene is listed too, so its refusal comes from where the link leads and not
        // from being absent from the build list.
        content.buildList({"main", "linked"});
        content.scene("main", R"({"objects": [{"name": "Keeper"}]})");
        content.prefab("real", R"({"object": {"name": "Real"}})");
        link("scenes/linked.json", outside.root() / "secret.json");
        link("prefabs/linked.json", outside.root() / "secretPrefab.json");
        // The counterpart to the other links: its target lies inside the content folder, so it has
        // to keep working.
        link("prefabs/alias.json", content.root() / "prefabs/real.json");
        // Here the link is a folder in the middle of the path. dir/inner.json is itself an
        // ordinary file, so examining only the last part of the path would not reveal that it lies
        // outside.
        link("prefabs/dir", outside.root() / "prefabs");
        link("data/linked.json", outside.root() / "secretData.json");
        link("data/materials/linked.json", outside.root() / "secretMaterial.json");
        link("audio/linked.wav", outside.root() / "secret.wav");
    }
    void link(const std::string& at, const fs::path& to) const {
        // create_symlink throws when the parent folder is missing.
        fs::create_directories((content.root() / at).parent_path());
        fs::create_symlink(to, content.root() / at);
    }
    testing_support::TestContent outside, content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(OutsideLinks, EveryKindOfNameIsRefusedThroughALinkOutOrAnUnsafeName) {
    // component("Probe", "table", "linked") yields an object named Thief with one Probe whose
    // fields are {"table": "linked"}. The value is pasted in unescaped, so a quote or backslash in
    // it must already be written as JSON.
    auto component = [](const std::string& type, const std::string& field, const std::string& value) {
        return R"({"objects": [{"name": "Thief", "components": [{"type": ")" + type + R"(", "fields": {")" +
               field + R"(": ")" + value + R"("}}]}]})";
    };
    struct Case {
        const char* what;
        std::string scene, message;
    };
    // The expected text tells the two reasons apart: "linked" is a valid name refused for its
    // target, while "../scenes/main" would reach an existing file inside the content folder and is
    // refused for its form.
    const std::vector<Case> cases = {
        {"a prefab through a link", R"({"objects": [{"prefab": "linked"}]})",
         "/objects/0/prefab: prefabs/linked.json leads outside the content folder"},
        {"a prefab in a linked folder", R"({"objects": [{"prefab": "dir/inner"}]})",
         "prefabs/dir/inner.json leads outside the content folder"},
        {"a prefab by absolute path", R"({"objects": [{"prefab": "/etc/passwd"}]})",
         "'/etc/passwd' is not a valid content name"},
        {"a prefab with a backslash", R"({"objects": [{"prefab": "..\\real"}]})",
         "is not a valid content name"},
        {"a data asset through a link", component("Probe", "table", "linked"),
         "/fields/table: data asset: data/linked.json leads outside the content folder"},
        {"a data asset by a parent path", component("Probe", "table", "../scenes/main"),
         "/fields/table: data asset: '../scenes/main' is not a valid content name"},
        {"a material through a link", component("MeshRenderer", "material", "linked"),
         "materials/linked.json leads outside the content folder"},
        {"a material by a parent path", component("MeshRenderer", "material", "../linked"),
         "is not a valid content name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content.scene("bad", c.scene);
        content.buildList({"main", "bad"});
        // A new engine per case starts without objects from an earlier one, so the search for
        // Stolen concerns this load alone.
        host::Engine fresh{{content.root().string(), nullptr}};
        host::LogCapture log;
        EXPECT_FALSE(fresh.scenes().loadSceneNow("bad"));
        EXPECT_TRUE(log.contains(c.message)) << "wanted: " << c.message;
        EXPECT_EQ(fresh.find("Stolen"), nullptr);
    }

    // A clip that cannot be read leaves its source silent but the scene running.
    content.scene("bad", component("AudioSource", "clip", "linked"));
    // The last case left "bad" in the build list, so only the scene file had to be replaced.
    host::Engine fresh{{content.root().string(), nullptr}};
    host::LogCapture log;
    ASSERT_TRUE(fresh.scenes().loadSceneNow("bad"));
    EXPECT_TRUE(log.contains("/fields/clip: audio clip: audio/linked.wav leads outside the content folder"));
    EXPECT_FALSE(fresh.find("Thief")->getComponent<host::AudioSource>()->clip);
}

TEST_F(OutsideLinks, ScenesAreRefusedThroughALinkOrAnUnsafeBuildListAndLinksInsideStillWork) {
    {
        host::LogCapture log;
        EXPECT_FALSE(engine.scenes().loadSceneNow("linked"));
        EXPECT_TRUE(log.contains("scenes/linked.json leads outside the content folder"));
        EXPECT_EQ(engine.find("Stolen"), nullptr);
        // The alias resolves to prefabs/real.json. It also shows that the engine can still
        // instantiate prefabs after refusing a scene.
        ASSERT_NE(engine.scenes().instantiate("alias"), nullptr) << "a link that stays inside is fine";
        EXPECT_EQ(engine.scenes().instantiate("linked"), nullptr);
    }
    for (const char* list : {R"({"scenes": ["main", "../outside"]})", R"({"scenes": ["/abs"]})",
                             R"({"scenes": ["main\\..\\x"]})", "{\"scenes\": [\"ma\\u0000in\"]}"}) {
        SCOPED_TRACE(list);
        content.write("build.json", list);
        host::Engine fresh{{content.root().string(), nullptr}};
        host::LogCapture log;
        EXPECT_FALSE(fresh.scenes().loadSceneNow("main"));
        EXPECT_TRUE(log.contains(": expected a scene name"));
        EXPECT_EQ(fresh.scenes().sceneCount(), 0) << "one bad entry refuses the whole list";
    }
}

/// A 1x1 red PNG.
const std::string
    kRedPixel("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90"
              "\x77\x53\xde"
              "\x00\x00\x00\x0cIDAT\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef"
              "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
              69);

class TextureNames : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and keeps the test body from running, so the renderer is not
        // used when there is no GL context.
        if (!view.ok()) GTEST_SKIP() << "no offscreen GL: " << view.error;
        // The same bytes as paint.png, which loads in the control case, so a refusal of this image
        // cannot be due to its contents.
        outside.write("secret.png", kRedPixel);
        content.write("textures/paint.png", kRedPixel);
        fs::create_symlink(outside.root() / "secret.png", content.root() / "textures/linked.png");
        view.renderer->setContentRoot(content.root().string());
    }
    /// True when the renderer refused or failed to load the texture (logged, drawn white).
    bool refused(const std::string& name) {
        // A new capture per call sees only this request's messages. False therefore means that
        // nothing was logged, which is also the result for a failure already reported.
        host::LogCapture log;
        view.renderer->texture(name);
        return log.contains("texture \"" + name + "\"");
    }
    render_test::Offscreen view;
    testing_support::TestContent outside, content;
};

TEST_F(TextureNames, UnsafeNamesAreRefused) {
    EXPECT_FALSE(refused("paint")) << "the control case";
    // Two levels up from textures/ is the parent of the content folder, so the first name reaches
    // the outside image when both folders share that parent. The second gives its absolute path.
    for (const std::string& name : {std::string("../../") + outside.root().filename().string() + "/secret",
                                    outside.root().string() + "/secret.png"})
        EXPECT_TRUE(refused(name)) << name;
}

TEST_F(TextureNames, AMissingTextureIsReportedOnceAndDrawsWhite) {
    EXPECT_TRUE(refused("nowhere"));
    EXPECT_FALSE(refused("nowhere")) << "reported once, then served from the cache";
    EXPECT_EQ(view.renderer->texture("nowhere"), host::TextureId{0}) << "the white texture";
}

// A link inside textures/ must not load a file from outside the content folder.
TEST_F(TextureNames, ALinkOutOfTheTexturesFolderIsRefused) {
    EXPECT_TRUE(refused("linked"));
}

TEST(StoreKeys, KeysDifferingOnlyByANulOrAnSqlWildcardStayApart) {
    // The explicit lengths keep the NULs. If keys were cut there, the first three would all be "a"
    // and the first would read back "value 2". The others would collide if a lookup ignored case
    // or treated %, _ or * as a pattern.
    const std::vector<std::string> keys = {
        "a", std::string("a\0b", 3), std::string("a\0", 2), "a%", "a_", "A", "_", "%", "*", "a'--"};
    prefs_test::ScratchDir dir;
    const std::string file = dir.file("prefs.db");
    {
        // The inner scope closes this store, so the checks below read what reached the file and
        // not values held in memory.
        auto store = host::PrefsStore::openFile(file);
        ASSERT_NE(store, nullptr);
        // Each value carries its key's index, so a mix-up shows which key won. The five bytes
        // after it begin with a NUL, so a value cut short there fails the comparison.
        for (std::size_t i = 0; i < keys.size(); ++i)
            store->setString(keys[i], "value " + std::to_string(i) + std::string("\0tail", 5));
        store->setInt("a%", 7); // replaces that key only
    }
    EXPECT_EQ(prefs_test::integrityOf(file), "ok");
    auto store = host::PrefsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // This key was overwritten with an int and is checked separately below.
        if (keys[i] == "a%") continue;
        EXPECT_EQ(store->getString(keys[i]), "value " + std::to_string(i) + std::string("\0tail", 5))
            << "key #" << i;
    }
    EXPECT_EQ(store->getInt("a%"), 7);
    // The fallback shows that setInt replaced the string stored under this key and did not leave
    // it beside the number.
    EXPECT_EQ(store->getString("a%", "none"), "none");
}

} // namespace
