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

// parseJsonText (host/core/SceneParser.cpp) catches only nlohmann's parse_error, so a number
// too large for a double ("1e400", out_of_range 406) escapes it as an exception: the build-list
// loader (SceneManager::loadBuildList) does not catch it and the game terminates, and in a scene
// file it is caught only by the parser's last-resort handler, whose message names no file.
TEST(FuzzFinds, DISABLED_JsonTextThatOverflowsANumberIsRefusedWithItsFile) {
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

// A file whose SQLite header is damaged in some fields makes SqlitePrefsStore::open fail for good
// instead of moving the file aside: host/prefs/SqlitePrefsStore.cpp counts only SQLITE_CORRUPT
// and SQLITE_NOTADB as damage (isDamage), but these give SQLITE_ERROR "unsupported file format"
// (schema format number at byte 44), SQLITE_NOMEM (a record length past any allocation) from the
// integrity check, or open cleanly and then refuse "PRAGMA journal_mode = WAL" with
// SQLITE_READONLY (a write-version byte above 2 at byte 18). The game then never starts again
// ("cannot open the saved-data store") until the player finds and deletes the file.
TEST(FuzzFinds, DISABLED_AStoreFileWithADamagedHeaderIsMovedAsideAndAFreshStoreBegins) {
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
