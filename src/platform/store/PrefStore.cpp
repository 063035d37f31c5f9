#include "store/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <system_error>

#include "OpenChecks.h"
#include "SqliteMemory.h"
#include "WalCheck.h"
#include "base/Compat.h"
#include "base/Errors.h"
#include "base/Printable.h"

namespace bs {
namespace fs = std::filesystem;

namespace {

constexpr int32_t kApplicationId = 0x42535046;  // "BSPF" in the file header
constexpr int kSchemaVersion = 1;
constexpr const char* kUnsavedMark = ".unsaved";  // beside the file: the last session lost writes

// Compared word for word with what SQLite keeps in sqlite_master, so it must
// stay in SQLite's normal form: no leading space, one space after "CREATE TABLE".
// An IN list here would build a temporary index on every write.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(\n"
    "  key TEXT PRIMARY KEY NOT NULL,\n"
    "  type TEXT NOT NULL,\n"
    "  value NOT NULL,\n"
    "  CHECK (CASE type\n"
    "    WHEN 'int' THEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647\n"
    "    WHEN 'float' THEN typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295\n"
    "    WHEN 'string' THEN typeof(value) = 'text'\n"
    "    ELSE 0 END)\n"
    ") WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The type column, in the order of the value's alternatives.
const char* typeName(const PrefStore::Value& v) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[v.index()];
}

// The value when the key's last write had type T.
template <class T>
const T* as(const PrefStore::Value* v) {
    return v ? std::get_if<T>(v) : nullptr;
}

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, col))) : std::string();
}

// Runs one statement, handing each row to onRow; SQLITE_OK or the error code.
int run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (onRow) onRow(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The first "<tag>-<N>", N from 1, that free(suffix) accepts.
template <class Free>
std::string firstFreeSuffix(const char* tag, Free free) {
    for (int n = 1;; ++n) {
        std::string suffix = std::string(tag) + "-" + std::to_string(n);
        if (free(suffix)) return suffix;
    }
}

// Moves the file and its journal files to the first free "<file>.corrupt-<N>":
// writes still in the WAL are part of what is kept.
fs::path moveAside(const fs::path& file) {
    static constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
    fs::path target = file;
    target += firstFreeSuffix(".corrupt", [&](const std::string& suffix) {
        const fs::path t = fs::path(file) += suffix;
        if (taken(t)) return false;
        for (const char* side : kSideFiles)
            if (taken(fs::path(t) += side)) return false;
        return true;
    });
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec)
        throw DataError("preference store " + file.string() + " is unreadable and could not be moved to " +
                        target.string() + ": " + ec.message());
    for (const char* side : kSideFiles) {
        const fs::path from = fs::path(file) += side;
        if (!taken(from)) continue;
        fs::rename(from, fs::path(target) += side, ec);
        if (ec)
            throw DataError("preference store " + file.string() + ": could not move " + from.string() +
                            " aside: " + ec.message());
    }
    return target;
}

// A log and its index go to the first free "<file>-wal.foreign-<N>" (and
// "-shm.foreign-<N>"): names SQLite never reads as a log.
struct MovedLog {
    fs::path log, index;
};

MovedLog moveLogAside(const fs::path& file) {
    const fs::path log = fs::path(file) += "-wal", index = fs::path(file) += "-shm";
    const std::string suffix = firstFreeSuffix(
        ".foreign", [&](const std::string& s) { return !taken(fs::path(log) += s) && !taken(fs::path(index) += s); });
    MovedLog to{fs::path(log) += suffix, fs::path(index) += suffix};
    std::error_code ec;
    fs::rename(log, to.log, ec);
    if (ec)
        throw DataError("preference store " + file.string() + ": could not move " + log.string() +
                        " aside: " + ec.message());
    if (taken(index)) fs::rename(index, to.index, ec);
    return to;
}

void moveLogBack(const fs::path& file, const MovedLog& moved) {
    std::error_code ec;
    fs::rename(moved.log, fs::path(file) += "-wal", ec);
    if (taken(moved.index)) fs::rename(moved.index, fs::path(file) += "-shm", ec);
}

}  // namespace

PrefStore::PrefStore(fs::path file) : m_file(std::move(file)) {}

PrefStore::~PrefStore() {
    // A last try at what the disk refused; nothing may escape a destructor.
    bool saved = false;
    try {
        saved = saveUnsaved();
    } catch (const std::exception& e) {
        std::cerr << "blockstep: preference store: last write failed: " << printable(e.what()) << '\n';
    }
    if (!saved && !m_file.empty()) {
        // Empty: even a full disk takes a name.
        if (std::FILE* f = std::fopen((fs::path(m_file) += kUnsavedMark).c_str(), "w")) std::fclose(f);
    }
    detach();
}

std::unique_ptr<PrefStore> PrefStore::inMemory() { return std::unique_ptr<PrefStore>(new PrefStore({})); }

bool PrefStore::warmUp(int part, const fs::path& scratch) {
    static sqlite3* db = nullptr;
    // The same statements, in the same order, as opening a new file and
    // committing to it; the opening alone is the first part.
    enum Part { kOpen, kCreate = 5, kWrite = 7 };
    static constexpr const char* kParts[] = {
        nullptr,  // the file opened, nothing run
        "SELECT 1",
        "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master",
        "PRAGMA application_id; PRAGMA user_version",
        "PRAGMA integrity_check",
        nullptr,  // the table, as createSchema makes it
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; SELECT key, type, value, typeof(value) FROM prefs",
        nullptr,  // a write, as commit() makes it
    };
    constexpr int kCount = int(std::size(kParts));
    if (part < 0 || part >= kCount) return false;
    static constexpr const char* kSideFiles[] = {"", "-wal", "-shm", "-journal"};
    auto removeScratch = [&] {
        std::error_code ec;
        for (const char* side : kSideFiles) fs::remove(fs::path(scratch) += side, ec);
    };
    if (part == kOpen && !db) {
        removeScratch();
        if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
            removeScratch();
        }
    }
    if (!db) return false;
    if (part == kCreate) {
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; COMMIT;";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    } else if (part == kWrite) {
        sqlite3_stmt* st = nullptr;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, "warm", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(st, 3, 1);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    } else if (kParts[part]) {
        sqlite3_exec(db, kParts[part], nullptr, nullptr, nullptr);
    }
    if (part + 1 < kCount) return true;
    sqlite3_close_v2(db);
    db = nullptr;
    removeScratch();
    return false;
}

// The file stays as it is; the game plays on in memory and every commit
// reports its keys as unsaved.
std::unique_ptr<PrefStore> PrefStore::unreachable(const fs::path& file) {
    std::unique_ptr<PrefStore> store(new PrefStore(file));
    store->m_reachable = false;
    store->m_opened = Opened::NotSaved;
    return store;
}

std::unique_ptr<PrefStore> PrefStore::open(const fs::path& file, std::string* warning) {
    if (warning) warning->clear();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);  // a failure shows up below

    std::unique_ptr<PrefStore> store(new PrefStore(file));
    auto say = [&](const std::string& line) {
        if (warning)
            *warning = line;
        else
            std::cerr << printable(line) << '\n';
    };
    auto notSaved = [&](const std::string& why) {
        say("preference store " + why + "; left it as it is: this session's progress cannot be saved");
        return unreachable(file);
    };
    if (const std::string why = store::pathProblem(file); !why.empty()) return notSaved(why);
    std::string logNote = store->setAsideForeignLog();
    std::string reason = store::shortFileReason(file);
    Attach result = reason.empty() ? store->attach(reason) : Attach::Corrupt;
    if (result == Attach::Corrupt && store->m_foundLog) {
        logNote = store->attachWithoutLog(reason);
        if (!logNote.empty()) result = Attach::Ready;
    }
    if (result == Attach::Ready) {
        if (!logNote.empty()) say("preference store " + file.string() + ": " + logNote + "; kept the store");
        const fs::path mark = fs::path(file) += kUnsavedMark;
        if (fs::is_regular_file(fs::symlink_status(mark, ec))) {
            store->m_opened = Opened::LastSessionUnsaved;
            fs::remove(mark, ec);
        }
        return store;
    }
    if (result == Attach::Failed) {
        store->detachKeepingLog();
        return notSaved(file.string() + " " + reason);
    }

    store->detachKeepingLog();
    const fs::path moved = moveAside(file);
    const std::string line = "preference store " + file.string() + " " + reason + "; moved it to " + moved.string() +
                             " and started a fresh one";
    std::string freshReason;
    if (store->attach(freshReason) != Attach::Ready) {
        store->detach();
        say(line);
        std::unique_ptr<PrefStore> lost = unreachable(file);
        lost->m_opened = Opened::MovedAside;
        std::cerr << "preference store " << printable(file.string()) << ": a fresh one " << printable(freshReason)
                  << "; this session's progress cannot be saved\n";
        return lost;
    }
    store->m_opened = Opened::MovedAside;
    say(line);
    return store;
}

// A log the file came with may hold its last writes: closing would fold it
// into a file that is being set aside, so keep both as they are. A log we
// made is empty and goes away on close.
void PrefStore::detachKeepingLog() {
    if (m_foundLog && m_db) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    detach();
}

// SQLite applies any log beside the file that passes its own checks; one that
// cannot be this file's would replace the player's keys with another store's.
std::string PrefStore::setAsideForeignLog() {
    const fs::path log = fs::path(m_file) += "-wal";
    if (!taken(m_file) || !taken(log)) return {};
    const std::string why = store::foreignLogReason(m_file, log, uint32_t(kApplicationId));
    if (why.empty()) return {};
    return "its log " + log.string() + " " + why + "; moved it to " + moveLogAside(m_file).log.string();
}

// The file failed its checks read through its log: when it passes them alone,
// the log was not its own. The log is kept aside and the file used. Returns
// what was done, or "" (and everything as it was) when the file is bad alone too.
std::string PrefStore::attachWithoutLog(std::string& reason) {
    detachKeepingLog();
    const MovedLog moved = moveLogAside(m_file);
    std::string aloneReason;
    if (attach(aloneReason) == Attach::Ready)
        return "read through its log it " + reason +
               ", alone it is sound: the log is another database's; moved it to " + moved.log.string();
    detachKeepingLog();
    moveLogBack(m_file, moved);
    m_foundLog = true;
    return {};
}

// Opening is a chain of checks that only read, so a file that fails any of
// them is moved aside with the bytes it came with; only then is it written.
PrefStore::Attach PrefStore::attach(std::string& reason) {
    Attach a = openFile(reason);
    if (a == Attach::Ready) a = checkIntegrity(reason);
    bool blank = false;
    if (a == Attach::Ready) a = checkSchema(blank, reason);
    Map values;
    if (a == Attach::Ready && !blank) a = loadRows(values, reason);
    if (a == Attach::Ready) a = setPragmas(reason);
    if (a == Attach::Ready && blank) a = createSchema(reason);
    if (a == Attach::Ready) a = prepareWrites(reason);
    if (a == Attach::Ready) m_values = std::move(values);
    return a;
}

// Only what SQLite calls damage in a file that was there moves it aside
// ("unknown function" from a flipped bit in a CHECK is SQLITE_ERROR). An I/O
// error, a full disk (the index's one-byte grow fails as IOERR_SHMSIZE), too
// few descriptors (CANTOPEN), a lock or missing memory say nothing about it.
PrefStore::Attach PrefStore::failed(int rc, const std::string& what, std::string& reason) const {
    reason = what + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    return m_existed && store::saysDamaged(rc) ? Attach::Corrupt : Attach::Failed;
}

PrefStore::Attach PrefStore::openFile(std::string& reason) {
    std::error_code ec;
    const fs::file_status status = fs::status(m_file, ec);
    m_existed = fs::exists(status) && fs::file_size(m_file, ec) > 0;
    m_foundLog = taken(fs::path(m_file) += "-wal");
    const int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "cannot be opened", reason);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 1000);  // only while opening; a write in a frame must not stall
    return Attach::Ready;
}

PrefStore::Attach PrefStore::checkIntegrity(std::string& reason) {
    std::vector<std::string> problems;
    const int rc =
        run(m_db, "PRAGMA integrity_check", [&](sqlite3_stmt* st) { problems.push_back(columnText(st, 0)); });
    if (rc != SQLITE_OK) return failed(rc, "cannot be read", reason);
    if (problems.size() == 1 && problems[0] == "ok") return Attach::Ready;
    std::string first = problems.empty() ? std::string("no result") : problems[0];
    first = first.substr(0, first.find('\n'));  // SQLite lists every fault, one a line
    reason = "failed the integrity check (" + first + ")";
    return Attach::Corrupt;
}

// blank: a new or empty file, which gets our schema once it is set up.
PrefStore::Attach PrefStore::checkSchema(bool& blank, std::string& reason) {
    int64_t appId = 0, version = 0;
    std::vector<std::string> schema;
    int rc = run(m_db, "PRAGMA application_id", [&](sqlite3_stmt* st) { appId = sqlite3_column_int64(st, 0); });
    if (rc == SQLITE_OK)
        rc = run(m_db, "PRAGMA user_version", [&](sqlite3_stmt* st) { version = sqlite3_column_int64(st, 0); });
    if (rc == SQLITE_OK)
        rc = run(m_db, "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master",
                 [&](sqlite3_stmt* st) { schema.push_back(columnText(st, 0)); });
    if (rc != SQLITE_OK) return failed(rc, "cannot be read", reason);

    blank = schema.empty() && appId == 0 && version == 0;
    if (blank) return Attach::Ready;
    if (appId != kApplicationId) {
        reason = "is not a preference store of this game";
        return Attach::Corrupt;
    }
    // Later schema versions migrate older files here, before the check.
    if (version != kSchemaVersion) {
        reason = "has schema version " + std::to_string(version) + ", this game reads version " +
                 std::to_string(kSchemaVersion);
        return Attach::Corrupt;
    }
    if (schema.size() != 1 || schema[0] != std::string("table prefs: ") + kCreateTable) {
        reason = "does not have the preference table this game writes";
        return Attach::Corrupt;
    }
    return Attach::Ready;
}

PrefStore::Attach PrefStore::loadRows(Map& values, std::string& reason) {
    std::string badRow;
    const int rc = run(m_db, "SELECT key, type, value, typeof(value) FROM prefs", [&](sqlite3_stmt* st) {
        std::string key = columnText(st, 0);
        const std::string type = columnText(st, 1);
        const bool integer = columnText(st, 3) == "integer";
        const int64_t n = sqlite3_column_int64(st, 2);
        Value v;
        if (type == "int" && integer && n >= INT32_MIN && n <= INT32_MAX) {
            v = int32_t(n);
        } else if (type == "float" && integer && n >= 0 && n <= int64_t(UINT32_MAX)) {
            v = bitCast<float>(uint32_t(n));
        } else if (type == "string" && columnText(st, 3) == "text") {
            v = columnText(st, 2);
        } else {
            if (badRow.empty()) badRow = key;
            return;
        }
        values.emplace(std::move(key), std::move(v));
    });
    if (rc != SQLITE_OK) return failed(rc, "cannot be read", reason);
    if (badRow.empty()) return Attach::Ready;
    reason = "holds a value of the wrong type for key \"" + badRow + "\"";
    return Attach::Corrupt;
}

// synchronous is not stored in the file: it has to be set on every open. A
// sound file that cannot be set up (a full disk) is still read: the game
// keeps its values and the writes report what they cannot save.
PrefStore::Attach PrefStore::setPragmas(std::string& reason) {
    std::string mode;
    int rc = run(m_db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) { mode = columnText(st, 0); });
    if (rc == SQLITE_OK) rc = run(m_db, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) {
        if (!m_existed) return failed(rc, "cannot be set up", reason);
        std::cerr << "preference store " << printable(m_file.string()) << " cannot be set up: " << sqlite3_errmsg(m_db)
                  << '\n';
        return Attach::Ready;
    }
    if (mode != "wal")
        std::cerr << "preference store " << printable(m_file.string())
                  << ": write-ahead log unavailable, using journal mode " << mode << '\n';
    return Attach::Ready;
}

PrefStore::Attach PrefStore::createSchema(std::string& reason) {
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                               "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                               "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, create.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return Attach::Ready;
    reason = std::string("cannot be created: ") + (err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    return Attach::Failed;
}

// A statement that cannot be prepared yet is prepared again by the next commit.
PrefStore::Attach PrefStore::prepareWrites(std::string& reason) {
    sqlite3_busy_timeout(m_db, 0);
    const int rc = prepareStatements();
    if (rc != SQLITE_OK && !m_existed) return failed(rc, "cannot be written", reason);
    return Attach::Ready;
}

int PrefStore::prepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_upsert, kUpsert}, {&m_begin, "BEGIN IMMEDIATE"}, {&m_commit, "COMMIT"}};
    for (const auto& [st, sqlText] : statements) {
        if (*st) continue;
        const int rc = sqlite3_prepare_v3(m_db, sqlText, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
        if (rc != SQLITE_OK) {
            m_lastError = sqlite3_errmsg(m_db);
            return rc;
        }
    }
    return SQLITE_OK;
}

void PrefStore::detach() {
    for (sqlite3_stmt** st : {&m_upsert, &m_begin, &m_commit}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

const PrefStore::Value* PrefStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int32_t PrefStore::getInt(std::string_view key) const {
    const int32_t* v = as<int32_t>(find(key));
    return v ? *v : 0;
}

float PrefStore::getFloat(std::string_view key) const {
    const float* v = as<float>(find(key));
    return v ? *v : 0.0f;
}

const std::string& PrefStore::getString(std::string_view key) const {
    static const std::string empty;
    const std::string* v = as<std::string>(find(key));
    return v ? *v : empty;
}

void PrefStore::setInt(std::string_view key, int32_t v) { write(key, v); }

void PrefStore::setFloat(std::string_view key, float v) { write(key, v); }

void PrefStore::setString(std::string_view key, std::string_view v) {
    write(key, Value(std::in_place_type<std::string>, v));
}

void PrefStore::write(std::string_view key, Value v) {
    auto it = m_values.find(key);
    if (it == m_values.end()) it = m_values.emplace(std::string(key), Value{}).first;
    it->second = std::move(v);
    ++m_writeCount;
    if (m_file.empty()) return;         // in memory
    const std::string* k = &it->first;  // map nodes never move
    if (std::find(m_pending.begin(), m_pending.end(), k) == m_pending.end()) m_pending.push_back(k);
}

std::vector<std::pair<std::string, PrefStore::Value>> PrefStore::all() const {
    std::vector<std::pair<std::string, Value>> out(m_values.begin(), m_values.end());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

const fs::path& PrefStore::file() const { return m_file; }

void PrefStore::commit() {
    if (m_pending.empty()) return;  // an idle frame costs nothing
    if (!m_reachable) {
        markUnsaved();
        reportWriteError(SQLITE_CANTOPEN);
        return;
    }
    const int rc = writeTransaction();
    if (rc != SQLITE_OK) {
        markUnsaved();
        reportWriteError(rc);
        return;
    }
    m_pending.clear();
    m_unsaved.clear();
    if (m_afterCommit) m_afterCommit();
}

// The keys a refused commit left unsaved, then this frame's, in one
// transaction: all of them reach the file or none does.
int PrefStore::writeTransaction() {
    int rc = prepareStatements();
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(m_begin);
        sqlite3_reset(m_begin);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    for (size_t i = 0; rc == SQLITE_OK && i < m_unsaved.size(); ++i) rc = upsert(m_unsaved[i], *find(m_unsaved[i]));
    for (size_t i = 0; rc == SQLITE_OK && i < m_pending.size(); ++i) rc = upsert(*m_pending[i], *find(*m_pending[i]));
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(m_commit);
        sqlite3_reset(m_commit);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        m_lastError = sqlite3_errmsg(m_db);
        if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

void PrefStore::markUnsaved() {
    for (const std::string* k : m_pending)
        if (std::find(m_unsaved.begin(), m_unsaved.end(), *k) == m_unsaved.end()) m_unsaved.push_back(*k);
    m_pending.clear();
}

int PrefStore::upsert(std::string_view key, const Value& v) {
    sqlite3_stmt* st = m_upsert;
    int rc = sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 2, typeName(v), -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        if (const int32_t* i = std::get_if<int32_t>(&v))
            rc = sqlite3_bind_int64(st, 3, *i);
        else if (const float* f = std::get_if<float>(&v))
            rc = sqlite3_bind_int64(st, 3, bitCast<uint32_t>(*f));
        else {
            const std::string& text = std::get<std::string>(v);
            rc = sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);  // the bound text points into strings that may go away
    return rc;
}

bool PrefStore::saveUnsaved() {
    if (m_pending.empty() && !m_unsaved.empty()) {
        // Nothing new: commit the refused keys again by themselves.
        for (const std::string& k : m_unsaved) m_pending.push_back(&m_values.find(k)->first);
        m_unsaved.clear();
    }
    commit();
    return m_unsaved.empty();
}

void PrefStore::reportWriteError(int rc) {
    std::string error = m_lastError;
    if (error.empty() || error == "not an error") error = sqlite3_errstr(rc);
    if (!m_reachable) error = "unreachable";
    if (std::find(m_reportedErrors.begin(), m_reportedErrors.end(), error) != m_reportedErrors.end()) return;
    m_reportedErrors.push_back(error);
    std::string keys;
    for (const std::string& k : m_unsaved) keys += (keys.empty() ? "\"" : ", \"") + printable(k) + "\"";
    if (!m_reachable) {
        std::cerr << "preference store " << printable(m_file.string()) << ": could not save " << keys
                  << ": it was left alone at launch, this session keeps its values in memory only\n";
        return;
    }
    std::cerr << "preference store " << printable(m_file.string()) << ": could not save " << keys << ": " << error
              << "; the game keeps the values and tries again on later writes\n";
}

}  // namespace bs

namespace {
// Before any store opens: SQLite's memory from reused blocks, so writes during play allocate nothing.
[[maybe_unused]] const bool g_sqliteMemory = bs::installSqliteMemory();
}  // namespace
