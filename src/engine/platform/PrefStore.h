// The player's preferences: a key-value store of ints, floats and strings kept in an SQLite file.
// The game's services read and write it; the frame loop calls EndFrame so that each frame's
// writes reach the disk together, in one transaction. A damaged file, or one whose prefs table
// is not the store's, is moved aside to a name of its own (".damaged", then ".damaged.1", ...)
// and an empty store started. A folder the store cannot write (read-only, no space left) is a
// SettingError naming the folder and why.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value store: ints, floats and strings in one key space.
class PrefStore {
public:
    explicit PrefStore(std::filesystem::path file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A missing key, or one holding another kind of value, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value under `key` when it is of that kind; nothing when absent or of another kind.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits now what was written since the last commit.
    void Save();
    // Called by the frame loop at the end of every frame: commits the frame's writes, if any.
    void EndFrame();

    const std::filesystem::path& File() const;

private:
    using Value = std::variant<int, float, std::string>;

    struct OpenResult {
        int Code;
        std::string Message;
        // The system's error number behind the failure, 0 when none is known.
        int SystemError = 0;
        // The file is a database, but its prefs table is not the store's.
        bool Misshapen = false;
    };

    OpenResult Open();
    OpenResult LoadRows();
    OpenResult PrepareStatements();
    OpenResult Failed(int code) const;
    // Throws for a store that cannot be opened: a SettingError when its folder says why.
    [[noreturn]] void Unusable(const OpenResult& result) const;
    void Close();
    void MoveAside(const OpenResult& result);

    void Put(std::string_view key, Value value);
    bool BeginWrite();
    bool Rewrite();
    bool WriteRow(const std::string& key, const Value& value);
    bool Run(sqlite3_stmt* statement, std::string_view action);
    void WriteFailed(std::string_view action, const std::string& message);
    void Commit();

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_deleteOne = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_inTransaction = false;
    // Set when a write or commit failed: the file no longer matches m_values, and the next
    // transaction rewrites every row.
    bool m_diskBehind = false;
    // Whether the last disk write failed; repeats of a failure are not logged again.
    bool m_failing = false;
};

} // namespace engine
