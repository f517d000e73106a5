#include "engine/device/PreferencesFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

// The data folder is kept to one game, so only another program can hold the file's lock, and for as long as it likes:
// a write that finds it held waits for a later chance before the frame notices.
constexpr int BusyTimeoutMs = 5;
constexpr const char* JournalSuffix = "-wal";
// The longest that SQLite adds to the name of the file, for its rollback journal.
constexpr size_t LongestSuffix = std::string_view("-journal").size();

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

std::string UriOf(const std::string& file) {
    return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(file, "%", "%25"), "?", "%3F"), "#", "%23");
}

/// SQLite names a file by its path with every link followed, and refuses one too long to name the journal beside it.
bool SqliteCanName(const fs::path& file) {
    std::error_code error;
    const fs::path followed = fs::weakly_canonical(file, error);
    const size_t length = (error ? file : followed).native().size();
    return length + LongestSuffix <= static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

int CopyName(sqlite3_vfs*, const char* name, int room, char* copy) {
    const size_t length = std::strlen(name);
    if (length >= static_cast<size_t>(room)) return SQLITE_CANTOPEN;
    std::memcpy(copy, name, length + 1);
    return SQLITE_OK;
}

}  // namespace

/// The name by which SQLite is to open the file, and its ways of opening it. Where the file's path is too long for
/// SQLite, the name goes through a descriptor of the folder, which the kernel follows, and so do the names of the log
/// and its index that SQLite makes from it. SQLite would follow that link back to the long path, so here it opens
/// files in its own ways save that it takes each name as given.
class PreferencesFile::ShortNames {
public:
    explicit ShortNames(const fs::path& file) : _name(file.string()) {
        if (SqliteCanName(file)) return;
        _folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_folder < 0) return;

        _name = fmt::format("/proc/self/fd/{}/{}", _folder, file.filename().string());
        for (Way& way : _ways) {
            const sqlite3_vfs* own = sqlite3_vfs_find(way.Own);
            if (!own) continue;
            // The descriptor's number tells apart the files open at once.
            way.Name = fmt::format("{}-as-named-{}", way.Own, _folder);
            way.Methods = *own;
            way.Methods.zName = way.Name.c_str();
            way.Methods.xFullPathname = CopyName;
            way.Registered = sqlite3_vfs_register(&way.Methods, 0) == SQLITE_OK;
        }
    }

    ShortNames(const ShortNames&) = delete;
    ShortNames& operator=(const ShortNames&) = delete;

    ~ShortNames() {
        for (Way& way : _ways) {
            if (way.Registered) sqlite3_vfs_unregister(&way.Methods);
        }
        if (_folder >= 0) close(_folder);
    }

    const std::string& Name() const { return _name; }
    /// The usual way, or the one without locks.
    std::string Vfs(bool locks) const {
        const Way& way = _ways[locks ? 0 : 1];
        return way.Registered ? way.Name : way.Own;
    }

private:
    /// One of SQLite's ways of opening files, and its copy that takes names as given.
    struct Way {
        const char* Own;
        std::string Name;
        sqlite3_vfs Methods{};
        bool Registered = false;
    };

    std::string _name;
    int _folder = -1;
    std::array<Way, 2> _ways{{{"unix"}, {"unix-none"}}};
};

PreferencesFile::PreferencesFile(fs::path path)
    : _path(std::move(path)), _shortNames(std::make_unique<ShortNames>(_path)) {}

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

bool PreferencesFile::Store(const Preferences::Values& values, bool clear) {
    if (!_storing) return false;
    try {
        SQLite::Database& database = Database();
        SQLite::Transaction transaction(database);
        if (clear) database.exec("DELETE FROM preferences");
        SQLite::Statement store(database, "REPLACE INTO preferences (key, value) VALUES (?, ?)");
        for (const auto& [key, value] : values) {
            store.bind(1, key);
            std::visit([&store](const auto& held) { store.bind(2, held); }, value);
            store.exec();
            store.reset();
        }
        transaction.commit();
        _failing = false;
        return true;
    } catch (const SQLite::Exception& error) {
        if (!std::exchange(_failing, true)) {
            Log::Error("Could not store the preferences, which wait for the next chance: {}", error.what());
        }
        return false;
    }
}

SQLite::Database& PreferencesFile::Database() {
    if (_database) return *_database;

    ExpectPlainFile(_path);
    std::error_code ignored;
    const bool isNew = !fs::exists(_path, ignored);
    auto database = std::make_unique<SQLite::Database>(
        _shortNames->Name(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs, _shortNames->Vfs(true));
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
    SQLite::Database database(
        UriOf(_shortNames->Name()) + (hasJournal ? "?vfs=" + _shortNames->Vfs(false) : "?immutable=1"),
        SQLite::OPEN_READONLY | SQLite::OPEN_URI, 0, _shortNames->Vfs(true));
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
