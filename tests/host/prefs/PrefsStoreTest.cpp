/*
 * Checks how a PrefsStore keeps typed values, in memory and in an SQLite file. A table of cases,
 * each with its writes and the reads expected afterwards, runs against both backends; apply and
 * perform turn a table entry into the matching typed call, and on a file the reads are repeated
 * after closing and reopening. Separate tests cover exact float bits, awkward text, commits seen
 * by a second connection and two stores on one file. The last test changes environment variables
 * through a guard that restores them. A scratch directory is declared before the stores that use
 * it, so it is removed after they close.
 */
#include "host/prefs/PrefsStore.h"

#include "host/core/Log.h"
#include "host/prefs/MemoryPrefsStore.h"
#include "tests/host/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using host::PrefsStore;
using host::PrefsValue;
using prefs_test::ScratchDir;

struct Write {
    std::string key;
    PrefsValue value;
};

/// Reads `key` as the type of `expected`, passing `defaultValue` when given.
struct Read {
    std::string key;
    // The type held here picks the getter, whatever type was stored: `{"cash", f32(-1.0f), ...}`
    // calls getFloat on a key written as an int.
    PrefsValue expected;
    // Empty means the getter is called with the key alone, which tests the store's own fallback
    // rather than one passed in.
    std::optional<PrefsValue> defaultValue;
};

struct Case {
    const char* what;
    std::vector<Write> writes;
    std::vector<Read> reads;
};

// The generic lambda is instantiated for each alternative of the variant, so the type tests have
// to be `if constexpr`: a plain `if` would also compile setInt with a std::string. A type added to
// PrefsValue needs a line here, or its writes do nothing.
void apply(PrefsStore& store, const Write& write) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) store.setInt(write.key, value);
            if constexpr (std::is_same_v<T, float>) store.setFloat(write.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.setString(write.key, value);
        },
        write.value);
}

// The case numbers are positions in PrefsValue: 0 for int, 1 for float, the rest for string. The
// default is fetched by the same position, so it must hold the same type as `expected`; otherwise
// std::get throws std::bad_variant_access.
PrefsValue perform(const PrefsStore& store, const Read& read) {
    const bool given = read.defaultValue.has_value();
    switch (read.expected.index()) {
    case 0:
        return given ? store.getInt(read.key, std::get<0>(*read.defaultValue)) : store.getInt(read.key);
    case 1:
        return given ? store.getFloat(read.key, std::get<1>(*read.defaultValue)) : store.getFloat(read.key);
    default:
        return given ? store.getString(read.key, std::get<2>(*read.defaultValue)) : store.getString(read.key);
    }
}

// Naming the alternative outright fixes the type of a table entry, with no implicit conversion
// choosing it.
PrefsValue i32(std::int32_t v) {
    return PrefsValue(std::in_place_type<std::int32_t>, v);
}
PrefsValue f32(float v) {
    return PrefsValue(std::in_place_type<float>, v);
}
PrefsValue str(std::string v) {
    return PrefsValue(std::in_place_type<std::string>, std::move(v));
}

// Built on the first call and shared by both backends. The order of writes within a case matters,
// but the cases don't depend on each other, since each runs on a store of its own.
const std::vector<Case>& semanticsCases() {
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
    // In a read, a trailing `{}` means no default is passed; as the second member of a case it
    // means nothing is written. Reads of a wrong type use a default such as -1 that differs from
    // the stored value, so a silent conversion would show: 42 read as a float must give -1.0, not
    // 42.0.
    static const std::vector<Case> cases = {
        {"absent keys give 0, 0.0 and empty when no default is passed",
         {},
         {{"PLAYER_CASH", i32(0), {}}, {"TotalScore", f32(0.0f), {}}, {"playerName", str(""), {}}}},
        {"absent keys give the default passed",
         {},
         {{"PLAYER_CASH", i32(-7), i32(-7)},
          {"TotalScore", f32(2.5f), f32(2.5f)},
          {"playerName", str("x"), str("x")}}},
        {"written values come back and defaults are ignored",
         {{"PLAYER_CASH", i32(1000)}, {"nitro3", f32(0.5f)}, {"playerName", str("Ann")}},
         {{"PLAYER_CASH", i32(1000), i32(-1)},
          {"nitro3", f32(0.5f), f32(9.0f)},
          {"playerName", str("Ann"), str("x")}}},
        {"the last write of a key wins",
         {{"PLAYER_CASH", i32(1)}, {"PLAYER_CASH", i32(2)}, {"PLAYER_CASH", i32(3)}},
         {{"PLAYER_CASH", i32(3), {}}}},
        {"the full 32-bit range is kept",
         {{"low", i32(intMin)}, {"high", i32(intMax)}},
         {{"low", i32(intMin), {}}, {"high", i32(intMax), {}}}},
        {"keys differing only in case are separate entries",
         {{"levelNumber", i32(3)}, {"LevelNumber", i32(9)}, {"Health", i32(1)}, {"HealthBoxes", i32(4)}},
         {{"levelNumber", i32(3), {}},
          {"LevelNumber", i32(9), {}},
          {"levelnumber", i32(-1), i32(-1)},
          {"Health", i32(1), {}},
          {"HealthBoxes", i32(4), {}}}},
        {"a stored empty string is not an absent key",
         {{"playerName", str("")}},
         {{"playerName", str(""), str("fallback")}}},
        {"the empty key is a key like any other", {{"", i32(5)}}, {{"", i32(5), {}}, {"x", i32(0), {}}}},
        {"reading another type than stored gives the default, without conversion",
         {{"cash", i32(42)}, {"ratio", f32(0.25f)}, {"label", str("12")}},
         {{"cash", f32(-1.0f), f32(-1.0f)},
          {"cash", str("none"), str("none")},
          {"ratio", i32(-1), i32(-1)},
          {"ratio", str(""), {}},
          {"label", i32(0), {}},
          {"label", f32(0.0f), {}}}},
        {"writing another type replaces value and type: int then float",
         {{"handling", i32(4)}, {"handling", f32(0.4f)}},
         {{"handling", f32(0.4f), {}}, {"handling", i32(-1), i32(-1)}}},
        {"writing another type replaces value and type: float then string then int",
         {{"k", f32(1.5f)}, {"k", str("s")}, {"k", i32(8)}},
         {{"k", i32(8), {}}, {"k", f32(-1.0f), f32(-1.0f)}, {"k", str("d"), str("d")}}},
    };
    return cases;
}

// Variants are equal only when both type and value match. Floats compare by value here, so a NaN
// would not match itself and -0.0 would pass for 0.0; the bit-for-bit test below covers those.
// `when` tells the two passes apart in a failure message.
void checkReads(const PrefsStore& store, const Case& c, const char* when) {
    for (const Read& read : c.reads) {
        EXPECT_EQ(perform(store, read), read.expected) << when << ", key '" << read.key << "'";
    }
}

class PrefsSemantics : public testing::TestWithParam<const char*> {};

TEST_P(PrefsSemantics, TypedValuesDefaultsAndCaseSensitivity) {
    // The parameter is a plain char pointer, so it is wrapped to compare characters rather than
    // addresses.
    const bool onFile = std::string_view(GetParam()) == "file";
    ScratchDir dir;
    int caseNumber = 0;
    for (const Case& c : semanticsCases()) {
        SCOPED_TRACE(c.what);
        // A new file for each case (case0.db, case1.db and so on) keeps keys apart: PLAYER_CASH is
        // written by one case and must be absent in another.
        const std::string path = dir.file("case" + std::to_string(caseNumber++) + ".db");
        auto store = onFile ? PrefsStore::openFile(path) : PrefsStore::openInMemory();
        ASSERT_NE(store, nullptr);
        for (const Write& write : c.writes)
            apply(*store, write);
        checkReads(*store, c, "right after the writes");
        if (onFile) {
            // The old store is closed first. Assigning straight away would open the new store
            // while the old one was still alive, and the reads would no longer follow a real
            // close.
            store.reset();
            store = PrefsStore::openFile(path);
            ASSERT_NE(store, nullptr);
            checkReads(*store, c, "after reopening");
        }
    }
}

// The names are matched by the test body: anything other than "file" runs in memory.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsSemantics, testing::Values("memory", "file"));

TEST(PrefsFile, FloatsSurviveReopeningBitForBit) {
    // Bit patterns are kept because float comparison can't tell 0.0 from -0.0 and never finds a
    // NaN equal to itself. 16777217 has no exact float and rounds to 16777216, so the pattern is
    // of the rounded value.
    const std::vector<std::uint32_t> bits = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(0.4f),
        std::bit_cast<std::uint32_t>(1.0f),
        std::bit_cast<std::uint32_t>(0.0f),
        std::bit_cast<std::uint32_t>(-0.0f),
        std::bit_cast<std::uint32_t>(16777217.0f),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::lowest()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN()),
        0x7fa12345u, // a NaN with a payload
        0xffc00001u, // a negative NaN
    };
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    {
        auto store = PrefsStore::openFile(path);
        ASSERT_NE(store, nullptr);
        for (std::size_t i = 0; i < bits.size(); ++i) {
            // The index makes the key, f0 to f14, so the reading loop finds each pattern again
            // without a second list.
            store->setFloat("f" + std::to_string(i), std::bit_cast<float>(bits[i]));
        }
    }
    auto store = PrefsStore::openFile(path);
    ASSERT_NE(store, nullptr);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // The default 7.0 is not among the patterns, so a missing key fails instead of passing by
        // chance.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->getFloat("f" + std::to_string(i), 7.0f)), bits[i])
            << "float with bits 0x" << std::hex << bits[i];
    }
}

TEST(PrefsFile, KeysAndStringsAreStoredVerbatim) {
    // Each text serves as a key and as a value. The literal with "Gr" is split before its "e"
    // because a hex escape takes in every hex digit that follows, and "e" is one.
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\" and 'quoted'",
        "a;b;;c;",
        "'); DROP TABLE x;--",
        "'); DROP TABLE prefs;--",
        "x', 'int', 1); DELETE FROM prefs; --",
        "?1 ?2 :name @p $x %s",
        "line\nbreak\ttab\\backslash",
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x9A",
        std::string(1 << 20, 'z'),
    };
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    {
        auto store = PrefsStore::openFile(path);
        ASSERT_NE(store, nullptr);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Key i gets text i + 1, and the last wraps round to the first: the 1 MiB key holds
            // "it's", and the key before it holds the 1 MiB text.
            store->setString(texts[i], texts[(i + 1) % texts.size()]);
        }
        // An empty view may carry a null pointer, which SQLite would otherwise store as NULL.
        store->setString(std::string_view{}, std::string_view{});
    }
    // The block above has closed the writing store, so this check and the reopened store both work
    // from the file.
    EXPECT_EQ(prefs_test::integrityOf(path), "ok");
    auto store = PrefsStore::openFile(path);
    ASSERT_NE(store, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The message shows at most 40 bytes of the key, since one of them is 1 MiB long.
        EXPECT_EQ(store->getString(texts[i], "absent"), texts[(i + 1) % texts.size()])
            << "key '" << texts[i].substr(0, 40) << "'";
    }
    // The default tells a stored empty string from a missing entry.
    EXPECT_EQ(store->getString("", "absent"), "");
}

TEST(PrefsFile, EveryWriteIsCommittedBeforeItReturns) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    // The writer stays open until the test ends, so closing it can't be what makes the values
    // visible to the reader.
    auto writer = PrefsStore::openFile(path);
    ASSERT_NE(writer, nullptr);
    writer->setInt("PLAYER_CASH", 1000);
    writer->setFloat("TotalScore", 12.5f);
    writer->setString("playerName", "Ann");

    // Another connection reads only what has been committed to the file.
    auto reader = PrefsStore::openFile(path);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getInt("PLAYER_CASH"), 1000);
    EXPECT_EQ(reader->getFloat("TotalScore"), 12.5f);
    EXPECT_EQ(reader->getString("playerName"), "Ann");
}

TEST(PrefsFile, TwoStoresOnOneFileBothWriteWithoutCorruption) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    // Declared outside the block so that it spans opening, all 400 writes, closing and the final
    // reopening.
    host::LogCapture log;
    {
        auto first = PrefsStore::openFile(path);
        auto second = PrefsStore::openFile(path);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        for (std::int32_t i = 0; i < 100; ++i) {
            // The shared key takes even numbers from the first store and odd ones from the second,
            // so its value names the last writer. At i = 99 they write 198 and then 199.
            first->setInt("shared", 2 * i);
            second->setInt("shared", 2 * i + 1);
            first->setInt("first", i);
            second->setString("second", std::to_string(i));
        }
        // Each store serves its own copy: the other instance's writes show after a reopen.
        EXPECT_EQ(first->getInt("shared"), 198);
        EXPECT_EQ(second->getInt("shared"), 199);
    }
    EXPECT_EQ(prefs_test::integrityOf(path), "ok");
    auto store = PrefsStore::openFile(path);
    ASSERT_NE(store, nullptr);
    // The second store wrote the shared key last, so 199 stays in the file. The other two keys
    // show that neither store's writes wiped out the other's.
    EXPECT_EQ(store->getInt("shared"), 199);
    EXPECT_EQ(store->getInt("first"), 99);
    EXPECT_EQ(store->getString("second"), "99");
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Warning), 0u);
}

// Puts an environment variable back as it was when the guard goes out of scope, also when a test
// leaves early. Unset and set-but-empty are kept apart: the first is restored with unsetenv, the
// second as an empty string.
class ScopedEnv {
  public:
    explicit ScopedEnv(const char* name) : m_name(name) {
        // The value is copied into a string because a later setenv may invalidate the pointer that
        // getenv returned.
        if (const char* value = std::getenv(name)) m_saved = value;
    }
    ~ScopedEnv() {
        if (m_saved) {
            ::setenv(m_name, m_saved->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard, as the string literals used
    // below do.
    const char* m_name;
    std::optional<std::string> m_saved;
};

TEST(PrefsDefaultPath, FollowsTheDataDirectoryThenHomeThenTheWorkingDirectory) {
    struct PathCase {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // An unset, empty or relative data directory falls through to HOME, and an unset or empty HOME
    // to the working directory.
    const std::vector<PathCase> cases = {
        {"/data", "/home/p", "/data/truckgame/prefs.db"},
        {std::nullopt, "/home/p", "/home/p/.local/share/truckgame/prefs.db"},
        {"", "/home/p", "/home/p/.local/share/truckgame/prefs.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/truckgame/prefs.db"},
        {std::nullopt, std::nullopt, "./truckgame-prefs.db"},
        {std::nullopt, "", "./truckgame-prefs.db"},
    };
    const ScopedEnv dataHome("XDG_DATA_HOME");
    const ScopedEnv home("HOME");
    for (const PathCase& c : cases) {
        // Both variables are set for every row, so nothing carries over from the row before.
        dataHome.set(c.dataHome);
        home.set(c.home);
        EXPECT_EQ(PrefsStore::defaultPath(), c.expected)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

} // namespace
