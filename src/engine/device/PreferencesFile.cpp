#include "engine/device/PreferencesFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <utility>

#include "base/Log.h"
#include "base/Text.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

// The data folder is kept to one game, so only another program can hold the file's lock, and for as long as it likes:
// a write that finds it held is dropped before the frame notices.
constexpr int BusyTimeoutMs = 5;
constexpr const char* JournalSuffix = "-wal";

Preferences::Values ReadAll(SQLite::Database& database) {
    Preferences::Values values;
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        const SQLite::Column stored = rows.getColumn(1);
        Preferences::Value& value = values[rows.getColumn(0).getString()];
        if (stored.isInteger()) {
            value = stored.getInt();
        } else if (stored.isText()) {
            value = stored.getString();
        } else {
            value = static_cast<float>(stored.getDouble());
        }
    }
    return values;
}

/// As opposed to a full disk, a file or folder that cannot be opened or a lock held elsewhere, none of which is the
/// file's fault.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode() & 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

/// SQLite would wait forever to read a named pipe.
void ExpectPlainFile(const fs::path& file) {
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw SQLite::Exception(fmt::format("{} is not a file", file.string()), SQLITE_CANTOPEN);
    }
}

std::string UriOf(const fs::path& file) {
    return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
}

}  // namespace

PreferencesFile::PreferencesFile(fs::path path) : _path(std::move(path)) {}

PreferencesFile::~PreferencesFile() = default;

Preferences::Values PreferencesFile::Load() {
    try {
        return ReadAll(Database());
    } catch (const SQLite::Exception& error) {
        _database.reset();
        Log::Error("Could not open the preferences in {}: {}", _path.string(), error.what());
        if (IsDamage(error)) {
            MoveAside();
            return {};
        }
    }

    // That line stands for the writes that fail for the same cause.
    _failing = true;
    try {
        return LoadWithoutWriting();
    } catch (const SQLite::Exception& error) {
        if (IsDamage(error)) {
            MoveAside();
            return {};
        }
        _storing = false;
        Log::Error("The preferences could not be read either, so none is stored until the next launch: {}",
                   error.what());
        return {};
    }
}

void PreferencesFile::Store(const std::string& key, const Preferences::Value& value) {
    if (!_storing) return;
    try {
        SQLite::Statement store(Database(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
        store.bind(1, key);
        std::visit([&store](const auto& held) { store.bind(2, held); }, value);
        store.exec();
        _failing = false;
    } catch (const SQLite::Exception& error) {
        if (!std::exchange(_failing, true)) Log::Error("Could not store the preference \"{}\": {}", key, error.what());
    }
}

void PreferencesFile::Clear() {
    if (!_storing) return;
    try {
        Database().exec("DELETE FROM preferences");
    } catch (const SQLite::Exception& error) {
        Log::Error("Could not delete the stored preferences: {}", error.what());
    }
}

SQLite::Database& PreferencesFile::Database() {
    if (_database) return *_database;

    ExpectPlainFile(_path);
    std::error_code ignored;
    const bool isNew = !fs::exists(_path, ignored);
    auto database =
        std::make_unique<SQLite::Database>(_path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs);
    // A new file holds nothing that the disk could lose, and a damaged one is set aside at the next launch, so the
    // first launch does not wait for the disk to make it. With a write-ahead log, NORMAL then survives a killed process
    // without stalling the frame for the disk.
    database->exec(isNew ? "PRAGMA synchronous = OFF;" : "PRAGMA synchronous = NORMAL;");
    database->exec(
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "PRAGMA synchronous = NORMAL");
    _database = std::move(database);
    return *_database;
}

// Even a reader of a write-ahead log makes files beside it, unless it does without locks or there is no log to read.
Preferences::Values PreferencesFile::LoadWithoutWriting() const {
    ExpectPlainFile(_path);
    std::error_code ignored;
    const bool hasJournal = fs::exists(_path.string() + JournalSuffix, ignored);
    SQLite::Database database(UriOf(_path) + (hasJournal ? "?vfs=unix-none" : "?immutable=1"),
                              SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    return ReadAll(database);
}

void PreferencesFile::MoveAside() const {
    std::error_code error;
    std::string aside;
    for (int attempt = 1; aside.empty() || fs::exists(aside, error); ++attempt) {
        aside = fmt::format("{}.unreadable-{}", _path.string(), attempt);
    }
    fs::rename(_path, aside, error);
    if (error) return;

    fs::rename(_path.string() + JournalSuffix, aside + JournalSuffix, error);
    Log::Error("The unreadable preferences were moved to {}; starting afresh", aside);
}

}  // namespace Halvex
