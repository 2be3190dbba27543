// Any bytes as a scene file and as a prefab, loaded through the real loader into one engine.
// The content folder and the engine are made once per process; each input rewrites the two
// files, loads the scene (running a few frames if it loads), instantiates the prefab, and ends
// on an empty scene so nothing carries over to the next input.
#include "fuzz/FuzzClasses.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/prefs/PrefsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort(); // the harness itself is broken: stop rather than fuzz nothing
}

/// A content folder with the build list, an empty scene, one prefab and one data asset the
/// fuzzed files may name, and the engine reading it.
struct Fixture {
    fs::path root;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    std::unique_ptr<host::Engine> engine;

    Fixture() {
        std::string dir = (fs::temp_directory_path() / "fuzz-scene-XXXXXX").string();
        if (!::mkdtemp(dir.data())) std::abort();
        root = dir;
        for (const char* sub : {"scenes", "prefabs", "data"})
            fs::create_directory(root / sub);
        writeFile(root / "build.json", R"({"scenes": ["fuzz", "empty"]})");
        writeFile(root / "scenes/empty.json", R"({"objects": []})");
        writeFile(root / "data/table.json",
                  R"({"times": [1, 2.5], "entries": [{"key": "a", "amount": 3, "at": [1, 2]}]})");
        writeFile(root / "prefabs/part.json", R"({"object": {"name": "Part", "components": [
            {"type": "FuzzKinds", "fields": {"target": "Wheel", "receiver": "."}},
            {"type": "FuzzTarget"}], "children": [{"name": "Wheel"}]}})");
        fuzzing::registerFuzzClasses();
        engine = std::make_unique<host::Engine>(host::EngineConfig{root.string(), prefs.get()});
    }
    ~Fixture() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    writeFile(fixture.root / "scenes/fuzz.json", bytes);
    writeFile(fixture.root / "prefabs/fuzz.json", bytes);
    host::Engine& engine = *fixture.engine;
    if (engine.scenes().loadSceneNow("fuzz")) engine.runFrames(3);
    if (engine.scenes().instantiate("fuzz")) engine.runFrames(1);
    engine.scenes().loadSceneNow("empty");
    return 0;
}
