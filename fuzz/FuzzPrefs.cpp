// Any bytes as the saved-data store file: opening it must give a usable store (the file moved
// aside if it is not one) that reads, writes and reopens; never a crash and never a failure to
// open, since the folder is writable.
#include "host/prefs/PrefsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path dir;
    Folder() {
        std::string d = (fs::temp_directory_path() / "fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(d.data())) std::abort();
        dir = d;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    /// Removes the store, its -wal/-shm and any file moved aside, so inputs do not mix.
    void clear() const {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            fs::remove_all(e.path(), ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    folder.clear();
    const std::string file = (folder.dir / "prefs.db").string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    std::string error;
    auto store = host::PrefsStore::openFile(file, &error);
    if (!store) std::abort();
    (void)store->getInt("PLAYER_CASH");
    (void)store->getFloat("TotalScore");
    (void)store->getString("playerName");
    (void)store->getInt("levelTwo", -1);
    store->setInt("PLAYER_CASH", 1234);
    store.reset();

    store = host::PrefsStore::openFile(file, &error);
    if (!store || store->getInt("PLAYER_CASH") != 1234) std::abort();
    return 0;
}
