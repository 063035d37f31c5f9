#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bs {

// The game's persistent key-value store: 32-bit ints, 32-bit floats and
// strings in one SQLite file. Reads come from a copy loaded at open; every
// write is committed at once in its own transaction, so a process that dies
// loses nothing it was told was written.
class PrefStore {
public:
    // A key holds the type of its last write.
    using Value = std::variant<int32_t, float, std::string>;

    // Opens (creating if needed) the SQLite file, and its folder when missing.
    // A file that cannot be opened or is corrupt (not a database, failed
    // integrity check, not our schema) is renamed aside to
    // "<file>.corrupt-<N>" (kept, never overwritten) and a fresh store is
    // created; *warning then gets one line naming the file and where it went
    // (with a null warning the line goes to stderr). Throws bs::DataError only
    // when even a fresh store cannot be created.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, std::string* warning);
    // A store that lives only in memory, for tests that need no file.
    static std::unique_ptr<PrefStore> inMemory();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one whose last write had another type, reads 0 / 0.0 / "".
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    const std::string& getString(std::string_view key) const;

    // A key takes the type of its last write. A write SQLite refuses keeps the
    // value in memory, warns once per distinct error on stderr, and is retried
    // with every later write.
    void setInt(std::string_view key, int32_t v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);

    // Keys whose last write has not reached the file (a full disk, a
    // read-only file), in the order they first failed. Empty when all is saved.
    const std::vector<std::string>& unsavedKeys() const { return m_unsaved; }
    // Writes those keys again now; true when nothing is left unsaved.
    bool saveUnsaved();

    // Called after each write that reached the file: where the file itself
    // does not persist (the browser), this copies it to what does.
    void setAfterCommit(std::function<void()> f) { m_afterCommit = std::move(f); }

    // Every key in key order, for the state dump.
    std::vector<std::pair<std::string, Value>> all() const;
    // Empty for an in-memory store.
    const std::filesystem::path& file() const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    enum class Attach { Ready, Corrupt, Failed };

    explicit PrefStore(std::filesystem::path file);
    Attach attach(std::string& reason);
    Attach failed(int rc, const std::string& what, std::string& reason) const;
    Attach openFile(std::string& reason);
    Attach checkIntegrity(std::string& reason);
    Attach checkSchema(bool& blank, std::string& reason);
    Attach loadRows(Map& values, std::string& reason);
    Attach setPragmas(std::string& reason);
    Attach createSchema(std::string& reason);
    Attach prepareWrites(std::string& reason);
    int prepareUpsert();
    void detach();
    void detachKeepingLog();
    std::string setAsideForeignLog();
    std::string attachWithoutLog(std::string& reason);
    const Value* find(std::string_view key) const;
    Value& slot(std::string_view key);
    void write(std::string_view key, Value v);
    void persist(std::string_view key, const Value& v);
    int upsert(std::string_view key, const Value& v);
    void retryUnsaved(std::string_view skip);
    void reportWriteError(std::string_view key, int rc);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    Map m_values;
    std::vector<std::string> m_unsaved;         // keys whose last write failed
    std::vector<std::string> m_reportedErrors;  // each warned about once
    std::string m_lastError;
    bool m_existed = false;   // the file was there before this open
    bool m_foundLog = false;  // a WAL was beside the file when it was opened
    std::function<void()> m_afterCommit;
};

}  // namespace bs
