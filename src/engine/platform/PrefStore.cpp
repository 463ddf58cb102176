/*
 * Keeps typed preferences in memory and mirrors them to a SQLite table. Reads are answered from
 * m_values alone; a change updates that map first, then joins a transaction which BeginWrite opens
 * on demand and Commit closes, so changes made between two commits reach the file together. A
 * failed write never undoes the map: it rolls back and marks the disk as behind, and the next
 * write replays the whole map. Construction opens and loads the file, moves a damaged or foreign
 * one aside and starts afresh, or throws when no store can be opened.
 */
#include "engine/platform/PrefStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/SettingError.h"

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// What the kind column says about the value column.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* SideFiles[] = {"-wal", "-shm", "-journal"};

std::string ErrorText(sqlite3* db, int code) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// Codes that say the file itself is unreadable, as opposed to locked, missing or unwritable.
bool IsDamageCode(int code) {
    // Extended codes keep the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Why a folder cannot hold the player's files, from the system's error number; empty when the
// error says nothing about the folder.
std::string FolderTrouble(int systemError) {
    switch (systemError) {
    case EROFS:
        return "the folder is read-only";
    case EACCES:
    case EPERM:
        return "the folder may not be written to";
    case ENOSPC:
    case EDQUOT:
        return "no space is left on its disk";
    default:
        return {};
    }
}

// What a write into the folder meets: creates, fills and removes a file of its own, and
// returns the system's error number of the first step that fails, 0 when all work.
int ProbeFolder(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".prefs-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    const std::vector<char> page(4096, '\0');
    int error = 0;
    if (::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size()) || ::fsync(fd) != 0) {
        // A short write need not set errno; a zero is then reported as a full disk.
        error = errno != 0 ? errno : ENOSPC;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return error;
}

int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    auto keepFirst = [](void* out, int columns, char** values, char**) -> int {
        if (out != nullptr && columns > 0 && values[0] != nullptr) {
            *static_cast<std::string*>(out) = values[0];
        }
        return 0;
    };
    return sqlite3_exec(db, sql, keepFirst, firstValue, nullptr);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length because fetching may convert the column and change the
    // byte count. The length keeps embedded zero bytes, and NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The value of one row, or nothing when the row does not hold a value this store writes.
template <typename Value>
std::optional<Value> ReadValue(sqlite3_stmt* row) {
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    // The stored type is checked along with the kind because SQLite's column getters convert
    // silently: the text "abc" read as an integer would give 0.
    const int type = sqlite3_column_type(row, 2);
    if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
        return Value(ColumnText(row, 2));
    }
    if (type != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (kind == static_cast<int>(Kind::Int) && number >= INT_MIN && number <= INT_MAX) {
        return Value(static_cast<int>(number));
    }
    // The number is a bit pattern, not a rounded value: 1065353216 is 0x3F800000 and becomes 1.0f.
    // Anything wider than 32 bits is refused rather than cut.
    if (kind == static_cast<int>(Kind::Float) && number >= 0 && number <= UINT32_MAX) {
        return Value(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    }
    return std::nullopt;
}

// Why the file's schema is not the store's, empty when it is: empty (a new store), or a prefs
// table of exactly the columns key (the primary key), kind and value. `code` receives SQLite's
// code when the schema cannot be read.
std::string ShapeTrouble(sqlite3* db, int& code) {
    // Names starting with sqlite_ are SQLite's own, such as the index behind a text primary key.
    // The comparison ignores case because SQLite's table names do.
    sqlite3_stmt* schema = nullptr;
    code = sqlite3_prepare_v2(db,
                              "SELECT type, name, name = 'prefs' COLLATE NOCASE FROM sqlite_master "
                              "WHERE substr(name, 1, 7) <> 'sqlite_'",
                              -1, &schema, nullptr);
    // An empty answer together with a failing code means the schema went unread, so callers must
    // test code before the text.
    if (code != SQLITE_OK) {
        return {};
    }
    std::string prefsType;
    std::string tables;
    while ((code = sqlite3_step(schema)) == SQLITE_ROW) {
        const std::string type = ColumnText(schema, 0);
        if (sqlite3_column_int(schema, 2) == 1) {
            prefsType = type;
        } else if (type == "table") {
            tables += (tables.empty() ? "" : ", ") + ColumnText(schema, 1);
        }
    }
    sqlite3_finalize(schema);
    if (code != SQLITE_DONE) {
        return {};
    }
    code = SQLITE_OK;
    if (prefsType.empty()) {
        return tables.empty() ? std::string() : "it holds the tables " + tables + " but no table prefs";
    }
    if (prefsType != "table") {
        return "its prefs is " + std::string(prefsType == "index" ? "an " : "a ") + prefsType +
               ", not a table";
    }
    sqlite3_stmt* info = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    if (code != SQLITE_OK) {
        return {};
    }
    std::string columns;
    bool keyIsPrimary = false;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = ColumnText(info, 1);
        columns += (columns.empty() ? "" : ", ") + name;
        keyIsPrimary = keyIsPrimary || (name == "key" && sqlite3_column_int(info, 5) == 1);
    }
    sqlite3_finalize(info);
    if (columns != "key, kind, value" || !keyIsPrimary) {
        return "its table prefs has the columns " + columns +
               " instead of key (the primary key), kind, value";
    }
    return {};
}

template <typename T, typename Map>
const T* Lookup(const Map& values, std::string_view key) {
    // A key held under another type gives null just like a missing key, so GetInt on a stored
    // float returns the default.
    const auto it = values.find(key);
    return it != values.end() ? std::get_if<T>(&it->second) : nullptr;
}

template <typename Value>
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // Bits are compared because == would call 0.0f and -0.0f equal and lose that change, and would
    // call a NaN different from itself and write it each time.
    if (const float* number = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

} // namespace

PrefStore::PrefStore(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(m_file.parent_path(), error);
        if (error) {
            Unusable({SQLITE_CANTOPEN, "cannot create the folder: " + error.message(), error.value()});
        }
    }
    OpenResult result = Open();
    if (result.Code == SQLITE_OK) {
        return;
    }
    // Both ways on need the connection gone: MoveAside renames its files, and a constructor that
    // throws runs no destructor to close it.
    Close();
    if (!result.Misshapen && !IsDamageCode(result.Code)) {
        Unusable(result);
    }
    MoveAside(result);
    result = Open();
    if (result.Code != SQLITE_OK) {
        Close();
        Unusable(result);
    }
}

PrefStore::~PrefStore() {
    // Closing with a transaction open would roll it back, so the last changes are committed first.
    Commit();
    Close();
}

PrefStore::OpenResult PrefStore::Open() {
    // The second attempt starts from scratch, since the first may have loaded some rows before it
    // met the damage.
    m_values.clear();
    m_inTransaction = false;
    m_diskBehind = false;
    const std::string name = m_file.string();
    // SQLite usually returns a handle even on failure, which Failed reads and the caller must
    // close. It also reads the file lazily, so damage may show only at the first query.
    int code = sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    // SQLite opens a file it may not write read-only; the store could never keep a change.
    // Whether the folder is to blame, a probe of it tells.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        return {SQLITE_READONLY, "the file opened read-only"};
    }
    // Checked before anything is written, so that another program's file is moved aside as it was.
    std::string shape = ShapeTrouble(m_db, code);
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    if (!shape.empty()) {
        return {SQLITE_ERROR, std::move(shape), 0, true};
    }
    std::string mode;
    code = Exec(m_db, "PRAGMA journal_mode=WAL", &mode);
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    if (mode != "wal") {
        Log::Warning("PrefStore: " + name + " runs in journal mode '" + mode + "' instead of WAL");
    }
    // With WAL, NORMAL skips the sync at each commit: a power cut may lose the latest commits but
    // does not corrupt the file.
    code = Exec(m_db, "PRAGMA synchronous=NORMAL");
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    code = Exec(m_db, "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    OpenResult result = LoadRows();
    if (result.Code != SQLITE_OK) {
        return result;
    }
    // Preparing comes last because the statements name prefs, which a new file has only after the
    // CREATE above.
    return PrepareStatements();
}

PrefStore::OpenResult PrefStore::Failed(int code) const {
    return {code, ErrorText(m_db, code), m_db != nullptr ? sqlite3_system_errno(m_db) : 0};
}

void PrefStore::Unusable(const OpenResult& result) const {
    const std::filesystem::path folder = m_file.has_parent_path() ? m_file.parent_path() : ".";
    // Causes are tried from the most direct to the broadest: the recorded system error, then
    // SQLite's disk-full code, then a trial write. A cause found gives a SettingError about the
    // folder; otherwise a runtime_error carries SQLite's text.
    std::string trouble = FolderTrouble(result.SystemError);
    if (trouble.empty() && (result.Code & 0xff) == SQLITE_FULL) {
        trouble = FolderTrouble(ENOSPC);
    }
    if (trouble.empty()) {
        trouble = FolderTrouble(ProbeFolder(folder));
    }
    if (trouble.empty()) {
        throw std::runtime_error("PrefStore: cannot open " + m_file.string() + ": " + result.Message);
    }
    throw SettingError("cannot keep the player's progress in the folder " + folder.string() + ": " + trouble +
                       " (" + m_file.filename().string() + ": " + result.Message + ")");
}

PrefStore::OpenResult PrefStore::LoadRows() {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (code != SQLITE_OK) {
        return Failed(code);
    }
    std::size_t skipped = 0;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        std::optional<Value> value = ReadValue<Value>(select);
        // A row with a non-text key or an unsuitable value is passed over, so one bad row does not
        // cost the rest.
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT || !value) {
            ++skipped;
            continue;
        }
        m_values.insert_or_assign(ColumnText(select, 0), std::move(*value));
    }
    OpenResult result{SQLITE_OK, {}};
    if (code != SQLITE_DONE) {
        result = Failed(code);
    }
    sqlite3_finalize(select);
    if (result.Code == SQLITE_OK && skipped > 0) {
        Log::Warning("PrefStore: skipped " + std::to_string(skipped) + " unreadable rows in " +
                     m_file.string());
    }
    return result;
}

PrefStore::OpenResult PrefStore::PrepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_begin, "BEGIN"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&m_deleteOne, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            return Failed(code);
        }
    }
    return {SQLITE_OK, {}};
}

void PrefStore::Close() {
    for (sqlite3_stmt** statement :
         {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_deleteOne, &m_deleteAll}) {
        // Statements go first: sqlite3_close refuses with SQLITE_BUSY while any is left. Null
        // statements and a null connection are accepted, so Close also works after a partial Open
        // or a second time.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(m_db);
    m_db = nullptr;
    m_inTransaction = false;
}

void PrefStore::MoveAside(const OpenResult& result) {
    const std::string why = " (" + result.Message + ")";
    const std::string name = m_file.string();
    std::error_code error;
    // Every rescued copy is kept: the first goes to ".damaged", later ones to ".damaged.1", ".2", ...
    std::string aside = name + ".damaged";
    // symlink_status also sees a dangling link, which a plain exists would follow and miss,
    // letting the rename replace it.
    for (int copy = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++copy) {
        aside = name + ".damaged." + std::to_string(copy);
    }
    for (const char* side : SideFiles) {
        std::filesystem::remove(aside + side, error);
    }
    // The database moves before its side files, so a failure here throws with the set still
    // together.
    std::filesystem::rename(m_file, aside, error);
    if (error) {
        throw std::runtime_error("PrefStore: " + name +
                                 (result.Misshapen ? " holds no store of this game" : " is damaged") + why +
                                 " and cannot be moved aside: " + error.message());
    }
    // The suffix stays last: for a file prefs.db, prefs.db-wal becomes prefs.db.damaged-wal, where
    // SQLite looks for it when the copy is opened.
    for (const char* side : SideFiles) {
        if (std::filesystem::exists(name + side, error)) {
            std::filesystem::rename(name + side, aside + side, error);
            if (error) {
                Log::Warning("PrefStore: cannot move aside " + name + side + ": " + error.message());
            }
        }
    }
    Log::Error("PrefStore: " + name + (result.Misshapen ? " held no store of this game" : " was damaged") +
               why + "; moved it aside to " + aside + " and started an empty store");
}

void PrefStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Lookup<int>(m_values, key);
    return value != nullptr ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Lookup<float>(m_values, key);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Lookup<std::string>(m_values, key);
    return value != nullptr ? *value : std::string(defaultValue);
}

std::optional<int> PrefStore::FindInt(std::string_view key) const {
    const int* value = Lookup<int>(m_values, key);
    return value != nullptr ? std::optional<int>(*value) : std::nullopt;
}

std::optional<float> PrefStore::FindFloat(std::string_view key) const {
    const float* value = Lookup<float>(m_values, key);
    return value != nullptr ? std::optional<float>(*value) : std::nullopt;
}

std::optional<std::string> PrefStore::FindString(std::string_view key) const {
    const std::string* value = Lookup<std::string>(m_values, key);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

bool PrefStore::HasKey(std::string_view key) const {
    // Type is ignored here: the key may be present while a getter of another type returns its
    // default.
    return m_values.find(key) != m_values.end();
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return;
    }
    // The map changes before the disk, so a rewrite started by BeginWrite already leaves the key
    // out.
    m_values.erase(it);
    if (BeginWrite()) {
        sqlite3_bind_text64(m_deleteOne, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        Run(m_deleteOne, "delete a key");
    }
}

void PrefStore::DeleteAll() {
    m_values.clear();
    if (BeginWrite()) {
        Run(m_deleteAll, "delete all keys");
    }
}

void PrefStore::Save() {
    Commit();
}

void PrefStore::EndFrame() {
    Commit();
}

const std::filesystem::path& PrefStore::File() const {
    return m_file;
}

void PrefStore::Put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // An unchanged value opens no transaction, so setting the same value each frame costs no
        // disk work.
        if (SameValue(it->second, value)) {
            return;
        }
        it->second = std::move(value);
    } else {
        it = m_values.emplace(std::string(key), std::move(value)).first;
    }
    if (BeginWrite()) {
        // After a rewrite this row is written a second time, which the REPLACE in the statement
        // makes harmless. The references point into the map, which keeps the text alive for the
        // call.
        WriteRow(it->first, it->second);
    }
}

bool PrefStore::BeginWrite() {
    if (m_inTransaction) {
        return true;
    }
    if (!Run(m_begin, "begin a transaction")) {
        return false;
    }
    m_inTransaction = true;
    // A rewrite runs inside the new transaction, so the file goes from its old content to the
    // whole map in one commit. If it fails, WriteFailed has already cleared m_inTransaction.
    return !m_diskBehind || Rewrite();
}

bool PrefStore::Rewrite() {
    if (!Run(m_deleteAll, "rewrite the store")) {
        return false;
    }
    for (const auto& [key, value] : m_values) {
        if (!WriteRow(key, value)) {
            return false;
        }
    }
    // Cleared before the commit; should that fail, WriteFailed sets it again.
    m_diskBehind = false;
    return true;
}

bool PrefStore::WriteRow(const std::string& key, const Value& value) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; they must live until Run
    // has stepped the statement and cleared its bindings.
    sqlite3_bind_text64(m_upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int64(m_upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // Floats are kept as their 32-bit pattern so that every value, -0 and NaN included,
        // reads back bit for bit.
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::Float));
        // Bound as 64 bits because the pattern is unsigned: -0.0f is 2147483648, one more than
        // INT_MAX.
        sqlite3_bind_int64(m_upsert, 3, std::bit_cast<std::uint32_t>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(m_upsert, 2, static_cast<int>(Kind::String));
        sqlite3_bind_text64(m_upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Run(m_upsert, "write a key");
}

bool PrefStore::Run(sqlite3_stmt* statement, std::string_view action) {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE;
    // The text is read before the reset and before WriteFailed's rollback, since later calls on
    // the connection can replace it.
    const std::string message = done ? std::string() : ErrorText(m_db, code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!done) {
        WriteFailed(action, message);
    }
    return done;
}

void PrefStore::WriteFailed(std::string_view action, const std::string& message) {
    // Just the first failure of a run is logged, or a full disk would fill the log with each
    // change.
    if (!m_failing) {
        Log::Error("PrefStore: could not " + std::string(action) + " in " + m_file.string() + ": " + message);
    }
    m_failing = true;
    // Autocommit is off while a transaction is open. Some errors, a full disk among them, can make
    // SQLite roll back by itself, and BEGIN may have failed; a ROLLBACK would then be an error.
    if (sqlite3_get_autocommit(m_db) == 0) {
        sqlite3_step(m_rollback);
        sqlite3_reset(m_rollback);
    }
    m_inTransaction = false;
    // The rollback dropped this transaction's changes from the file though the map keeps them,
    // hence the full rewrite next time.
    m_diskBehind = true;
}

void PrefStore::Commit() {
    if (!m_inTransaction || !Run(m_commit, "commit")) {
        return;
    }
    m_inTransaction = false;
    // A successful commit, not a successful step, ends the failing state; the next failure is then
    // logged anew.
    if (m_failing) {
        m_failing = false;
        Log::Info("PrefStore: writes to " + m_file.string() + " work again");
    }
}

} // namespace engine
