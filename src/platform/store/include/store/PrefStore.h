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
// strings in one SQLite file. Reads come from a copy loaded at open; writes
// collect in memory and commit() makes all of them one transaction, so what
// one frame (one player action) wrote is in the file whole or not at all.
class PrefStore {
public:
    // A key holds the type of its last write.
    using Value = std::variant<int32_t, float, std::string>;

    // What opening did that the player should hear about.
    enum class Opened {
        Sound,               // the file was read (or created) and is written
        MovedAside,          // the file was damaged: kept under another name, a fresh store started
        NotSaved,            // the file could not be reached (full disk, no descriptors, not a file):
                             // left untouched, the game plays on in memory and nothing is saved
        LastSessionUnsaved,  // sound, but the last session closed with writes it could not save
    };

    // Opens (creating if needed) the SQLite file, and its folder when missing.
    // A file that cannot be opened or is corrupt (not a database, failed
    // integrity check, not our schema) is renamed aside to
    // "<file>.corrupt-<N>" (kept, never overwritten) and a fresh store is
    // created; *warning then gets one line naming the file and where it went
    // (with a null warning the line goes to stderr). A condition that says
    // nothing about the file (a full disk, too few descriptors, a folder at
    // the path) leaves it untouched: the store then lives in memory, every
    // write shows as unsaved, and *warning says why. Throws bs::DataError only
    // when a damaged file cannot be moved aside.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, std::string* warning);
    // A store that lives only in memory, for tests that need no file.
    static std::unique_ptr<PrefStore> inMemory();
    // Runs part `part` (from 0) of what open() and the first commit ask of
    // SQLite on a throwaway database at scratch (removed after the last
    // part); false once there is no such part. A browser compiles each
    // function of the game on its first call: calling these one per task
    // before open() spreads that cost over small tasks.
    static bool warmUp(int part, const std::filesystem::path& scratch);

    // Commits what is left; when even that is refused, leaves an empty
    // "<file>.unsaved" beside the file (a name costs no data blocks on a full
    // disk), so the next open can tell the player.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one whose last write had another type, reads 0 / 0.0 / "".
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    const std::string& getString(std::string_view key) const;

    // A key takes the type of its last write; it reaches the file with the
    // next commit().
    void setInt(std::string_view key, int32_t v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    // Counts every write: a reader that polls a key each frame looks it up
    // again only when this has moved.
    uint64_t writeCount() const { return m_writeCount; }

    // Writes every key written since the last commit, and the keys a refused
    // commit left unsaved, in one transaction. Nothing written: no SQL at all.
    // A commit SQLite refuses rolls back whole, keeps the values in memory,
    // warns once per distinct error on stderr, and is tried again by the next
    // commit that has writes. The engine commits at the end of every frame;
    // the destructor commits too.
    void commit();

    // Keys whose last write has not reached the file (a full disk, a
    // read-only file), in the order they first failed. Empty when all is saved.
    const std::vector<std::string>& unsavedKeys() const { return m_unsaved; }
    // Commits now, unsaved keys included; true when nothing is left unsaved.
    bool saveUnsaved();

    // What open() found, for the line the player sees at start.
    Opened opened() const { return m_opened; }
    // The player has read it: later scenes say nothing more.
    void markOpenedTold() { m_opened = Opened::Sound; }

    // Called after each commit that reached the file: where the file itself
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
    // Failed: a condition (full disk, lock, descriptors), not the file's fault.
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
    void detach();
    void detachKeepingLog();
    std::string setAsideForeignLog();
    std::string attachWithoutLog(std::string& reason);
    const Value* find(std::string_view key) const;
    static std::unique_ptr<PrefStore> unreachable(const std::filesystem::path& file);
    void write(std::string_view key, Value v);
    int prepareStatements();
    int writeTransaction();
    void markUnsaved();
    int upsert(std::string_view key, const Value& v);
    void reportWriteError(int rc);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    Map m_values;
    std::vector<const std::string*> m_pending;  // written since the last commit (keys of m_values)
    std::vector<std::string> m_unsaved;         // keys whose last commit failed
    std::vector<std::string> m_reportedErrors;  // each warned about once
    std::string m_lastError;
    uint64_t m_writeCount = 0;
    bool m_existed = false;   // the file was there before this open
    bool m_foundLog = false;  // a WAL was beside the file when it was opened
    bool m_reachable = true;  // false: the file is left alone, nothing is written
    Opened m_opened = Opened::Sound;
    std::function<void()> m_afterCommit;
};

}  // namespace bs
