/*
 * Keeps the preferences in an SQLite database, save.db, inside a locked data folder. Opening takes
 * the lock, checks the database, creates its table if needed and reads the rows into memory, from
 * where Load hands them out once. A file that is itself at fault is moved aside and a new one is
 * started, while other database errors reach the caller as a message naming the folder. Each Write
 * is a single transaction, so its changes go in together or not at all.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "platform/prefs/preference_file.h"

namespace sidestreet::platform {
namespace {

namespace fs = std::filesystem;

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
}

/// The system drops the lock when its holder dies, however it dies, so there is never a stale one to clear.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw Unwritable(folder, error.message());

        descriptor_ = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0) throw Unwritable(folder, std::strerror(errno));
        // LOCK_NB makes a taken lock fail at once instead of waiting. A constructor that throws
        // gets no destructor call, so the descriptor is closed by hand first.
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor_);
            throw std::runtime_error(fmt::format("The data folder {} is in use by another game", folder.string()));
        }
    }
    ~FolderLock() { ::close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

struct DatabaseError : std::runtime_error {
    DatabaseError(int result, const std::string& message) : std::runtime_error(message), code(result) {}

    /// A full disk or a passing lock says nothing against the file, and must not cost the player their progress.
    bool BlamesTheFile() const {
        // These are primary result codes, which SQLite returns unless extended ones are switched
        // on. SQLITE_READONLY is left out, so a write-protected save is reported and stays where
        // it is.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        const int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(database));
        statement_.reset(statement);
    }

    // What is bound is not copied: it must live until the statement has run.
    Statement& BindText(int index, const std::string& text) {
        sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        return *this;
    }
    Statement& BindBytes(int index, const std::string& bytes) {
        // An empty string still has a non-null data pointer, so it is stored as a blob of length
        // zero and passes the column's NOT NULL.
        sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC);
        return *this;
    }
    Statement& BindInt(int index, int value) {
        sqlite3_bind_int(statement_.get(), index, value);
        return *this;
    }

    bool NextRow() {
        const int result = sqlite3_step(statement_.get());
        if (result == SQLITE_ROW || result == SQLITE_DONE) return result == SQLITE_ROW;
        throw DatabaseError(result, sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
    }
    void Run() {
        while (NextRow()) continue;
        sqlite3_reset(statement_.get());
    }

    int Int(int column) const { return sqlite3_column_int(statement_.get(), column); }
    std::string Bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return data ? std::string(data, sqlite3_column_bytes(statement_.get(), column)) : std::string();
    }

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

/// Moves the file and its journal to the first free name of the form save.damaged-N.db.
fs::path SetAside(const fs::path& file) {
    fs::path target;
    int number = 0;
    do {
        // With save.damaged-1.db already there, the second pass settles on save.damaged-2.db.
        target = file.parent_path() / fmt::format("save.damaged-{}.db", ++number);
    } while (fs::exists(target));

    // SQLite finds a journal by its database's name, so the suffixes go after the whole new name,
    // as in save.damaged-1.db-wal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path source = file.string() + suffix;
        if (fs::exists(source)) fs::rename(source, target.string() + suffix);
    }
    return target;
}

class SqliteSaveFile final : public PreferenceFile {
public:
    explicit SqliteSaveFile(const fs::path& folder) : lock_(folder) {
        const fs::path file = folder / "save.db";
        try {
            Open(file);
        } catch (const DatabaseError& error) {
            if (!error.BlamesTheFile() || !fs::exists(file)) throw;
            // Closing would otherwise fold the journal into the damaged file and delete it.
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            database_.reset();
            const fs::path kept = SetAside(file);
            Log::Warning("The save file cannot be read ({}). It is kept as {} and the game starts fresh.", error.what(),
                         kept.string());
            Open(file);
        }
    }

    PreferenceTable Load() override { return std::exchange(loaded_, {}); }

    void Write(const PreferenceChanges& changes) override {
        // Takes the write lock up front. It stands outside the try because a failed BEGIN leaves
        // no transaction to roll back.
        Execute("BEGIN IMMEDIATE");
        try {
            Statement store(database_.get(), "REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
            Statement erase(database_.get(), "DELETE FROM preferences WHERE key = ?1");
            for (const auto& [key, value] : changes) {
                if (value) {
                    store.BindText(1, key).BindInt(2, static_cast<int>(value->kind)).BindBytes(3, value->bytes).Run();
                } else {
                    erase.BindText(1, key).Run();
                }
            }
            Execute("COMMIT");
        } catch (...) {
            // Its result is ignored: SQLite may have rolled back by itself already, and a second
            // exception would hide the first.
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Execute(const char* sql) { Statement(database_.get(), sql).Run(); }

    void Open(const fs::path& file) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(file.c_str(), &database);
        // SQLite usually hands out a handle even when opening fails, and that must be closed too,
        // so it is owned before the result is looked at.
        database_.reset(database);
        if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errstr(result));
        if (sqlite3_db_readonly(database, "main") == 1) throw DatabaseError(SQLITE_READONLY, "save.db is read-only");

        // Comes before the statements below that may write, so that damage is found before the
        // game changes anything in the file.
        CheckIntegrity();
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL"); // under WAL a power cut can lose a commit but never tear one
        Execute(
            "CREATE TABLE IF NOT EXISTS preferences "
            "(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID");

        // A first attempt may have read some rows before it met the damage.
        loaded_.clear();
        Statement rows(database, "SELECT key, kind, value FROM preferences");
        while (rows.NextRow()) loaded_[rows.Bytes(0)] = {static_cast<ValueKind>(rows.Int(1)), rows.Bytes(2)};
    }

    void CheckIntegrity() {
        Statement check(database_.get(), "PRAGMA quick_check(1)");
        if (!check.NextRow() || check.Bytes(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its own check");
    }

    // Declared first and so destroyed last: the database is closed before another game can take
    // the folder.
    FolderLock lock_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
    PreferenceTable loaded_;
};

} // namespace

// The lock's own errors are plain runtime errors that already name the folder, and they pass both
// handlers unchanged.
std::unique_ptr<PreferenceFile> OpenSaveFile(const std::string& folder) {
    try {
        // An absolute path can never be mistaken for one of SQLite's "file:" addresses.
        return std::make_unique<SqliteSaveFile>(fs::absolute(folder));
    } catch (const DatabaseError& error) {
        throw Unwritable(folder, error.what());
    } catch (const fs::filesystem_error& error) {
        throw Unwritable(folder, error.code().message());
    }
}

} // namespace sidestreet::platform
