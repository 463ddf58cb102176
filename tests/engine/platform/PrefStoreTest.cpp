/*
 * Exercises the preference store against real SQLite files in a temporary folder made for each
 * test. Values are written through a store, committed by EndFrame, Save or closing, then checked
 * through a reopened store or a separate read-only connection. Child processes supply writes from
 * outside and a writer that can be killed mid-run. Damaged and foreign files are planted before a
 * store opens them, and the log and the moved copies are then compared with what was planted.
 * Inner scopes matter throughout: they close one store before the next step opens or reads the
 * same file.
 */
#include "engine/platform/PrefStore.h"

#include "engine/platform/DataPath.h"
#include "engine/platform/Log.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <spawn.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

// POSIX leaves this declaration to the program; Spawn passes it on so that the child inherits the
// test's environment.
extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// The alternative held by Stored is the kind of the entry: it selects the setter in Store and the
// one getter that ExpectReads expects to succeed.
struct Entry {
    std::string Key;
    Value Stored;
};

// None of these defaults equals a value stored by the round trip, so a getter that fell back
// cannot pass for one that read the row.
constexpr int IntDefault = 7;
constexpr float FloatDefault = 7.5f;
constexpr const char* StringDefault = "fallback";

// Lets floats be compared by representation. -0.0f == 0.0f is true, but their bits are 0x80000000
// and 0, so a lost sign shows up here.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Checks every getter on a key: the one of the stored kind reads the value, the others the default.
void ExpectReads(const PrefStore& store, const Entry& entry) {
    SCOPED_TRACE("key " + entry.Key);
    EXPECT_TRUE(store.HasKey(entry.Key));
    // get_if gives null unless the variant holds that type, so exactly one of these three pointers
    // is set and the other two getters must return their defaults.
    const int* number = std::get_if<int>(&entry.Stored);
    const float* real = std::get_if<float>(&entry.Stored);
    const std::string* text = std::get_if<std::string>(&entry.Stored);
    EXPECT_EQ(store.GetInt(entry.Key, IntDefault), number != nullptr ? *number : IntDefault);
    EXPECT_EQ(Bits(store.GetFloat(entry.Key, FloatDefault)), Bits(real != nullptr ? *real : FloatDefault));
    EXPECT_EQ(store.GetString(entry.Key, StringDefault), text != nullptr ? *text : StringDefault);
}

// The last branch needs no test of its own: with int and float ruled out, the variant can only
// hold a string.
void Store(PrefStore& store, const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.Stored)) {
        store.SetInt(entry.Key, *number);
    } else if (const float* real = std::get_if<float>(&entry.Stored)) {
        store.SetFloat(entry.Key, *real);
    } else {
        store.SetString(entry.Key, std::get<std::string>(entry.Stored));
    }
}

// Edge values for each kind, plus SQL text and non-ASCII text used both as keys and as values.
// Keys must stay unique, because the entries are read again after all of them have been stored and
// a repeated key would overwrite the earlier one.
std::vector<Entry> RoundTripEntries() {
    return {
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.tenth", 0.1f},
        {"float.negative_zero", -0.0f},
        {"float.large", 3.4e38f},
        {"float.smallest", std::numeric_limits<float>::denorm_min()},
        {"float.negative", -1234.5f},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"string.empty", std::string()},
        {"string.chinese", std::string("你好")},
        {"string.quotes", std::string("it's \"quoted\"")},
        {"string.injection", std::string("'); DROP TABLE prefs;--")},
        {"string.nul", std::string("a\0b", 3)},
        {"'); DROP TABLE prefs;--", 99},
        {"键", std::string("值")},
    };
}

// Starts args[0] with the given arguments and returns its pid, or -1 on failure. When stdoutRead
// is given, the child's standard output goes into a pipe and the caller receives the read end,
// which it must close. The caller must also reap the child with Wait.
pid_t Spawn(const std::vector<std::string>& args, int* stdoutRead) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // The pointers borrow from args, which outlives the spawn call. The cast only satisfies
        // the char* signature.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeFds[2] = {-1, -1};
    if (stdoutRead != nullptr) {
        if (pipe(pipeFds) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return -1;
        }
        // These actions run in the child in the order added: the write end must be copied onto
        // standard output before both original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    pid_t pid = -1;
    // posix_spawn returns the error number itself instead of setting errno, and takes argv[0] as a
    // path without searching PATH.
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutRead != nullptr) {
        // The parent has to drop its write end. While it stayed open, reading the pipe would never
        // reach end of file after the child exits.
        close(pipeFds[1]);
        if (error != 0) {
            close(pipeFds[0]);
        } else {
            *stdoutRead = pipeFds[0];
        }
    }
    return error == 0 ? pid : -1;
}

// Returns the raw wait status, to be decoded with WIFEXITED, WIFSIGNALED and related macros. A
// wait interrupted by a signal is repeated so that the child is still reaped.
int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Binary mode keeps the bytes unchanged, which the byte-for-byte comparisons of moved files depend
// on.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// What another connection to the file sees: the committed rows and the data version.
class Reader {
public:
    // Without the create flag the file must already exist, so a store has to be opened on it
    // first.
    explicit Reader(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Reader() { sqlite3_close(m_db); }
    // A copy would hold the same handle and close it a second time.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Returns the first column of the result as a number, or -1 when there is no row or the value
    // is NULL. With several rows the last one wins, so it suits queries that yield a single value.
    long long Query(const char* sql) const {
        long long result = -1;
        // A lambda without captures converts to the C callback type, so the result travels through
        // the void pointer. Returning 0 lets sqlite3_exec go on; another value would abort it.
        auto keep = [](void* out, int, char** values, char**) -> int {
            *static_cast<long long*>(out) = values[0] != nullptr ? std::atoll(values[0]) : -1;
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(m_db, sql, keep, &result, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
};

// Gives each test an empty folder and an empty log, so counts of log lines cover only what that
// test caused.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tagalong-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }

    void TearDown() override {
        // The error_code overload reports a failed removal here instead of throwing out of
        // TearDown.
        std::error_code error;
        fs::remove_all(m_dir, error);
        Log::Clear();
        Log::SetEcho(true);
    }

    fs::path m_dir;
};

TEST_F(PrefStoreTest, ValuesSurviveReopenAndReadOnlyThroughTheirOwnGetter) {
    // Neither parent folder exists yet, so opening the store has to create both.
    const fs::path file = m_dir / "nested" / "folder" / "prefs.db";
    const std::vector<Entry> entries = RoundTripEntries();
    {
        PrefStore store(file);
        EXPECT_EQ(store.File(), file);
        // Stored first as a string and later as an int: the second write must replace the kind as
        // well as the value, so that GetString falls back to its default after reopening.
        store.SetString("kind.changes", "first a string");
        for (const Entry& entry : entries) {
            Store(store, entry);
            ExpectReads(store, entry);
        }
        store.SetInt("kind.changes", 5);
        store.EndFrame();
    }
    {
        PrefStore store(file);
        for (const Entry& entry : entries) {
            ExpectReads(store, entry);
        }
        ExpectReads(store, Entry{"kind.changes", 5});
        EXPECT_FALSE(store.HasKey("missing"));
        EXPECT_EQ(store.GetInt("missing", IntDefault), IntDefault);
        EXPECT_EQ(store.GetFloat("missing", FloatDefault), FloatDefault);
        EXPECT_EQ(store.GetString("missing", StringDefault), StringDefault);
        EXPECT_EQ(store.GetInt("missing"), 0);
        EXPECT_EQ(store.GetString("missing"), "");

        store.DeleteKey("int.min");
        store.DeleteKey("'); DROP TABLE prefs;--");
        // Deleting an absent key is accepted, and the final check on the log shows that it is
        // silent too.
        store.DeleteKey("missing");
        EXPECT_FALSE(store.HasKey("int.min"));
        store.EndFrame();
    }
    {
        PrefStore store(file);
        EXPECT_FALSE(store.HasKey("int.min"));
        EXPECT_FALSE(store.HasKey("'); DROP TABLE prefs;--"));
        // The same text was deleted as a key just before; as a value under another key it must
        // remain.
        ExpectReads(store, Entry{"string.injection", std::string("'); DROP TABLE prefs;--")});
        EXPECT_EQ(store.GetInt("int.max"), INT_MAX);

        // The clear and the write after it are pending together and must be applied in this order.
        // Reversed, after.clear would be lost as well.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("int.max"));
        store.SetFloat("after.clear", 2.5f);
        // No EndFrame: closing the store commits what is pending.
    }
    {
        PrefStore store(file);
        for (const Entry& entry : entries) {
            EXPECT_FALSE(store.HasKey(entry.Key)) << entry.Key;
        }
        ExpectReads(store, Entry{"after.clear", 2.5f});
    }
    EXPECT_EQ(Log::Lines().size(), 0u);
}

TEST_F(PrefStoreTest, ValuesWrittenByAnotherProcessAreReadBack) {
    const fs::path file = m_dir / "prefs.db";
    // to_chars writes the shortest text that parses back to the same float, here 0.1, and adds no
    // terminator. The string is therefore built from the range ending at written.ptr.
    char tenth[32];
    const auto written = std::to_chars(tenth, tenth + sizeof(tenth), 0.1f);
    ASSERT_EQ(written.ec, std::errc());
    const pid_t child =
        Spawn({TAGALONG_CHILD_DIR "/pref_writer", file.string(), "set", "int", "score", "-1234", "float",
               "speed", std::string(tenth, written.ptr), "string", "name", "你好"},
              nullptr);
    ASSERT_GT(child, 0);
    const int status = Wait(child);
    // An exit code is only meaningful after a normal exit, so this is checked before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    PrefStore store(file);
    EXPECT_EQ(store.GetInt("score"), -1234);
    EXPECT_EQ(Bits(store.GetFloat("speed")), Bits(0.1f));
    EXPECT_EQ(store.GetString("name"), "你好");
}

// The writer prints frame numbers while it stores them. Once a number has been read, the kill must
// not lose that frame, and the three values found afterwards must belong to one and the same
// frame.
TEST_F(PrefStoreTest, KillingTheWriterLosesNoCommittedFrameAndTearsNone) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path file = m_dir / ("crash" + std::to_string(round) + ".db");
        int out = -1;
        const pid_t child =
            Spawn({TAGALONG_CHILD_DIR "/pref_writer", file.string(), "burst", "100000"}, &out);
        ASSERT_GT(child, 0);

        // Kill the child right after reading a frame number at or past the target.
        const int target = 200 + round * 97;
        int lastRead = 0;
        // A read may end in the middle of a line, so the unfinished tail is kept. Reading
        // "198\n19" and then "9\n" yields 198 and then 199, never 19.
        std::string pending;
        char buffer[4096];
        while (lastRead < target) {
            const ssize_t got = read(out, buffer, sizeof(buffer));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // End of file or an error means that the writer is gone; the check of lastRead against
            // the target then reports it.
            if (got <= 0) {
                break;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t end = 0;
            while ((end = pending.find('\n')) != std::string::npos) {
                lastRead = std::atoi(pending.substr(0, end).c_str());
                pending.erase(0, end + 1);
            }
        }
        // The kill comes before the read end is closed. In the other order the writer could die
        // from SIGPIPE, and the check for SIGKILL would fail.
        kill(child, SIGKILL);
        close(out);
        const int status = Wait(child);
        ASSERT_GE(lastRead, target) << "the writer stopped early";
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        Log::Clear();
        PrefStore store(file);
        EXPECT_FALSE(Log::Contains("damaged"));
        const int frame = store.GetInt("frame", -1);
        // The writer may have committed more frames between the last read and the kill, so a later
        // frame is fine but an earlier one is a loss. The default of -1 makes a missing row fail.
        EXPECT_GE(frame, lastRead);
        // For frame 250 the file must hold a = 500 and s = "250"; any other mix would be a
        // half-applied frame.
        EXPECT_EQ(store.GetInt("a", -1), frame * 2);
        EXPECT_EQ(store.GetString("s"), std::to_string(frame));
    }
}

TEST_F(PrefStoreTest, EachDamagedFileIsMovedAsideToACopyOfItsOwnAndAFreshStoreWorks) {
    const fs::path file = m_dir / "prefs.db";
    const fs::path aside = m_dir / "prefs.db.damaged";
    const std::string garbage(4096, static_cast<char>(0xAB));
    WriteFile(file, garbage);
    {
        PrefStore store(file);
        EXPECT_FALSE(store.HasKey("anything"));
        EXPECT_EQ(store.GetInt("anything", IntDefault), IntDefault);
        EXPECT_EQ(Log::Count(file.string()), 1u);
        EXPECT_TRUE(Log::Contains("moved it aside"));
        // The moved copy must hold the planted bytes exactly, so nothing may be written to the
        // damaged file before it is moved.
        EXPECT_EQ(ReadFile(aside), garbage);
        store.SetInt("after", 9);
        store.EndFrame();
    }
    // Dropping the first message lets the zero count below prove that the replacement file opens
    // without complaint.
    Log::Clear();
    {
        PrefStore store(file);
        EXPECT_EQ(store.GetInt("after"), 9);
        EXPECT_EQ(Log::Lines().size(), 0u);
    }

    // Each later damaged file goes to a name of its own; every rescued copy is kept.
    const std::vector<std::string> laterGarbage = {std::string(100, static_cast<char>(0xCD)),
                                                   std::string(2048, static_cast<char>(0xEF))};
    // Numbering starts with the second rescue: the first copy is prefs.db.damaged, and the next
    // two end in .1 and .2.
    for (std::size_t copy = 1; copy <= laterGarbage.size(); ++copy) {
        const fs::path numbered = m_dir / ("prefs.db.damaged." + std::to_string(copy));
        WriteFile(file, laterGarbage[copy - 1]);
        Log::Clear();
        {
            PrefStore store(file);
            EXPECT_FALSE(store.HasKey("after"));
        }
        // The trailing space ends the name, so .damaged.1 cannot match a longer one such as
        // .damaged.10.
        EXPECT_EQ(Log::Count("moved it aside to " + numbered.string() + " "), 1u);
        EXPECT_EQ(ReadFile(numbered), laterGarbage[copy - 1]);
    }
    // Earlier copies are read again after the last rescue, since a reused name would have
    // overwritten one of them.
    EXPECT_EQ(ReadFile(aside), garbage);
    EXPECT_EQ(ReadFile(m_dir / "prefs.db.damaged.1"), laterGarbage[0]);
}

// A valid database whose prefs is not the store's table: moved aside whole, as a damaged
// file is, and a fresh store started in its place.
struct ForeignShape {
    // Becomes the suffix of the test name, so it must be unique and use only characters that
    // GoogleTest accepts there.
    const char* Name;
    // May hold several statements; sqlite3_exec runs them in turn to build the foreign file.
    const char* Sql;
    // The start of the reason that the log gives in parentheses. Matching a prefix is enough, so
    // the rest of the message can be left out.
    const char* Says;
};

class ForeignShapeTest : public PrefStoreTest, public ::testing::WithParamInterface<ForeignShape> {};

TEST_P(ForeignShapeTest, IsMovedAsideWholeAndAFreshStoreWorks) {
    const fs::path file = m_dir / "prefs.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, GetParam().Sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Taken after the connection is closed and before the store opens the file, so it is the exact
    // content that the moved copy must have.
    const std::string before = ReadFile(file);
    {
        PrefStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("a", 3);
        store.EndFrame();
    }
    EXPECT_EQ(Log::Count(file.string() + " held no store of this game (" + GetParam().Says), 1u)
        << (Log::Lines().empty() ? std::string() : Log::Lines().back().Text);
    EXPECT_EQ(Log::Count("moved it aside to " + file.string() + ".damaged "), 1u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both database files.
    EXPECT_TRUE(ReadFile(m_dir / "prefs.db.damaged") == before) << "the file is kept byte for byte";
    Log::Clear();
    PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 3);
    EXPECT_TRUE(Log::Lines().empty());
}

// The shapes differ in what is wrong: column names, a missing primary key, an extra column, a view
// or index called prefs, and no prefs at all. In the last case the file has other tables, so it
// counts as foreign and not as a new store to be filled in.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ForeignShapeTest,
    ::testing::Values(
        ForeignShape{
            "OtherColumns",
            "CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO prefs VALUES(1, 'x')",
            "its table prefs has the columns id, name instead of"},
        ForeignShape{"KeyNotUnique", "CREATE TABLE prefs(key TEXT, kind INTEGER, value)",
                     "its table prefs has the columns key, kind, value instead of key (the primary key)"},
        ForeignShape{"ExtraColumn",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value, owner TEXT NOT NULL)",
                     "its table prefs has the columns key, kind, value, owner instead of"},
        ForeignShape{"View",
                     "CREATE TABLE t(a); CREATE VIEW prefs AS SELECT a AS key, a AS kind, a AS value FROM t",
                     "its prefs is a view, not a table"},
        ForeignShape{"Index", "CREATE TABLE t(a); CREATE INDEX prefs ON t(a)",
                     "its prefs is an index, not a table"},
        ForeignShape{"NoPrefsTable", "CREATE TABLE scores(name, points)",
                     "it holds the tables scores but no table prefs"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefStoreTest, StoreThatCannotBeOpenedThrowsNamingThePath) {
    // A regular file stands where the parent folder should be, so the folder cannot be created.
    const fs::path blocker = m_dir / "not-a-folder";
    WriteFile(blocker, "x");
    const fs::path file = blocker / "prefs.db";
    try {
        PrefStore store(file);
        FAIL() << "opened a store under a regular file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }

    // A folder at the store's own path must make the constructor throw and stay where it is; it is
    // not moved aside as a damaged file would be.
    const fs::path folder = m_dir / "a-folder.db";
    fs::create_directory(folder);
    EXPECT_THROW(PrefStore store(folder), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PrefStoreTest, WritesReachTheFileAtTheFrameEndAndIdleFramesTouchNothing) {
    const fs::path file = m_dir / "prefs.db";
    PrefStore store(file);
    // Opened after the store, which creates the file, and kept for the whole test: data_version
    // values can only be compared when they come from the same connection.
    Reader reader(file);
    const char* countA = "SELECT count(*) FROM prefs WHERE key = 'a'";

    store.SetInt("a", 1);
    // The pending write is invisible to other connections until the frame ends.
    EXPECT_EQ(reader.Query(countA), 0);
    store.EndFrame();
    EXPECT_EQ(reader.Query(countA), 1);

    // Commits go to the write-ahead log first, so the main file's time alone would not reveal a
    // write. The log's size and time and the data version are compared as well.
    const fs::path wal = m_dir / "prefs.db-wal";
    const long long version = reader.Query("PRAGMA data_version");
    const auto walSize = fs::file_size(wal);
    const auto walTime = fs::last_write_time(wal);
    const auto fileTime = fs::last_write_time(file);
    for (int frame = 0; frame < 100; ++frame) {
        // Setting a key to the value it already holds is not a write.
        store.SetInt("a", 1);
        store.EndFrame();
    }
    // An explicit Save with nothing pending must leave the files alone too.
    store.Save();
    EXPECT_EQ(reader.Query("PRAGMA data_version"), version);
    EXPECT_EQ(fs::file_size(wal), walSize);
    EXPECT_EQ(fs::last_write_time(wal), walTime);
    EXPECT_EQ(fs::last_write_time(file), fileTime);

    store.SetInt("a", 2);
    // Save commits at once, without waiting for EndFrame.
    store.Save();
    EXPECT_NE(reader.Query("PRAGMA data_version"), version);
}

TEST_F(PrefStoreTest, PersistentDataPathIsCreatedAndFollowsOverrideThenEnvironment) {
    const fs::path overridden = m_dir / "override" / "nested";
    SetPersistentDataPath(overridden);
    EXPECT_EQ(PersistentDataPath(), overridden);
    EXPECT_TRUE(fs::is_directory(overridden));

    const char* previous = std::getenv("TAGALONG_DATA_DIR");
    // Copied because setenv may invalidate the pointer from getenv. The optional keeps an unset
    // variable apart from one set to empty, so the right state can be put back.
    const std::optional<std::string> saved =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    const fs::path fromEnvironment = m_dir / "environment";
    setenv("TAGALONG_DATA_DIR", fromEnvironment.c_str(), 1);
    // An empty path clears the override, and the lookup then falls through to the environment
    // variable.
    SetPersistentDataPath({});
    EXPECT_EQ(PersistentDataPath(), fromEnvironment);
    EXPECT_TRUE(fs::is_directory(fromEnvironment));
    if (saved) {
        setenv("TAGALONG_DATA_DIR", saved->c_str(), 1);
    } else {
        unsetenv("TAGALONG_DATA_DIR");
    }
}

} // namespace
} // namespace engine
