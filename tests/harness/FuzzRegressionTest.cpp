// Replays every input the fuzzers (fuzz/) made fail, kept under crashes/<kind>/: each must now
// be refused or taken with a clear message. A new find goes into its folder as one more file.
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneParser.h"
#include "host/prefs/PrefsStore.h"
#include "tests/host/prefs/PrefsTestSupport.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> crashes(const std::string& kind) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(TRUCKGAME_HARNESS_CRASHES) / kind))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A number too large for a double ("1e400") is nlohmann's out_of_range, not a parse_error: it
// must be refused like any malformed text, naming the file, in the build list and in a scene.
TEST(FuzzFinds, JsonTextThatOverflowsANumberIsRefusedWithItsFile) {
    for (const fs::path& input : crashes("json")) {
        SCOPED_TRACE(input.filename().string());
        const std::string text = prefs_test::readBytes(input);
        nlohmann::json j;
        std::string error;
        bool parsed = true;
        EXPECT_NO_THROW(parsed = host::parseJsonText(text, j, error));
        EXPECT_FALSE(parsed);
        EXPECT_EQ(error.rfind("malformed JSON: ", 0), 0u) << error;

        testing_support::TestContent content;
        content.scene("level", R"({"objects": []})");
        content.write("build.json", text);
        host::Engine engine{{content.root().string(), nullptr}};
        host::LogCapture log;
        EXPECT_NO_THROW(EXPECT_FALSE(engine.scenes().loadSceneNow("level")));
        EXPECT_TRUE(log.contains("build.json: malformed JSON"));

        content.buildList({"level"});
        content.scene("level", text);
        host::Engine again{{content.root().string(), nullptr}};
        EXPECT_FALSE(again.scenes().loadSceneNow("level"));
        EXPECT_TRUE(log.contains("scenes/level.json: /: malformed JSON"));
    }
}

// Header fields out of range give SQLITE_ERROR ("unsupported file format", byte 44), SQLITE_NOMEM
// (a record length past any allocation) or a read-only open (write version above 2, byte 18).
// Each is damage: the file is moved aside and kept, and a fresh store begins, rather than the
// game never starting again until the player finds and deletes the file.
TEST(FuzzFinds, AStoreFileWithADamagedHeaderIsMovedAsideAndAFreshStoreBegins) {
    for (const fs::path& input : crashes("prefs")) {
        SCOPED_TRACE(input.filename().string());
        prefs_test::ScratchDir dir;
        const std::string file = dir.file("prefs.db");
        const std::string bytes = prefs_test::readBytes(input);
        prefs_test::writeBytes(file, bytes);
        host::LogCapture log;
        std::string error;
        auto store = host::PrefsStore::openFile(file, &error);
        if (!store) {
            ADD_FAILURE() << error;
            continue;
        }
        store->setInt("PLAYER_CASH", 5);
        store.reset();
        EXPECT_EQ(host::PrefsStore::openFile(file)->getInt("PLAYER_CASH"), 5);
        auto asides = prefs_test::namesStartingWith(dir.path(), "prefs.db.corrupt-");
        std::erase_if(asides,
                      [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(prefs_test::readBytes(dir.path() / asides.front()) == bytes) << "kept as it was";
        EXPECT_TRUE(log.contains("is not a readable store"));
    }
}

} // namespace
