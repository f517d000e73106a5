#include "server/store/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <utility>

#include "base/Log.h"

namespace Halvex::Server {
namespace {

constexpr int BusyMilliseconds = 5000;
constexpr std::string_view Unwritable = "cannot be written by this server";
// SQLite folds the write-ahead log back into the file once it holds this many pages, about 4 MB, which on a small
// volume is more room than there is. There the log may take a share of the room that is free at the start.
constexpr int64_t MostCheckpointPages = 1000;
constexpr int64_t LeastCheckpointPages = 16;
constexpr uint64_t LogShareOfRoom = 8;

int64_t CheckpointPages(const std::filesystem::path& file, int64_t pageBytes) {
    std::error_code error;
    const std::filesystem::space_info room = std::filesystem::space(file.parent_path(), error);
    if (error) return MostCheckpointPages;
    const auto fitting = static_cast<int64_t>(room.available / LogShareOfRoom / static_cast<uint64_t>(pageBytes));
    return std::clamp(fitting, LeastCheckpointPages, MostCheckpointPages);
}

/// What shows whose a file is. The server's files bear its application id, and the version of their schema in
/// `user_version`.
struct Mark {
    int64_t Application = 0;
    int64_t Version = 0;
    /// Each table, index, view and trigger but SQLite's own, by type and name.
    std::set<std::pair<std::string, std::string>> Objects;

    bool operator==(const Mark&) const = default;
};

/// Reads and writes nothing else. Only names that begin with "sqlite_", in any case, are SQLite's own.
Mark MarkOf(SQLite::Database& file) {
    Mark mark{file.execAndGet("PRAGMA application_id").getInt64(), file.execAndGet("PRAGMA user_version").getInt64()};
    SQLite::Statement objects(file,
                              R"(SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\_%' ESCAPE '\')");
    while (objects.executeStep())
        mark.Objects.emplace(objects.getColumn(0).getString(), objects.getColumn(1).getString());
    return mark;
}

/// What SQLite's quick check finds first in a file, if anything. It reads every page, so that a damaged one is found
/// before a call meets it and the server writes on around it.
std::optional<std::string> DamageIn(SQLite::Database& file) {
    try {
        const std::string finding = file.execAndGet("PRAGMA quick_check(1)").getString();
        if (finding == "ok") return std::nullopt;
        // It may head its finding with a line that names the schema.
        return finding.substr(finding.rfind('\n') + 1);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_CORRUPT) throw;
        return error.what();
    }
}

/// Says why the file is not used, and that it is not changed.
std::runtime_error Refusal(const std::filesystem::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("{} {}, and is left as it is", file.string(), why));
}

/// Resets a statement however its use ends. One left running, as a failed one is, keeps every savepoint from opening
/// or ending.
class Use {
public:
    explicit Use(SQLite::Statement& statement) : _statement(statement) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() { _statement.tryReset(); }

private:
    SQLite::Statement& _statement;
};

}  // namespace

Database::Database(const std::filesystem::path& file, Sql schema) try
    : _file(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, BusyMilliseconds)) {
    Adopt(file, schema);
    // A commit is in the operating system's hands before it returns, so it outlives the process. A power cut can cost
    // the last commits, but never the file.
    _file->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    _file->exec("PRAGMA temp_store = MEMORY;");
    // When the log starts over after a fold, it is cut back to what two folds' worth of writes need, so that a burst of
    // writes costs its room only for a while.
    const int64_t pageBytes = _file->execAndGet("PRAGMA page_size").getInt64();
    const int64_t pages = CheckpointPages(file, pageBytes);
    _file->exec(
        fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {};", pages, 2 * pages * pageBytes));
} catch (const SQLite::Exception& error) {
    // SQLite can only read a file whose log cannot be made beside it, and says so as it first reads it.
    if (error.getErrorCode() == SQLITE_READONLY) throw Refusal(file, Unwritable);
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

Database::~Database() = default;

// A file that is not known to be ours and sound is left exactly as it was: until then, it is only read.
void Database::Adopt(const std::filesystem::path& file, Sql schema) {
    // SQLite opens a file that it may not write for reading alone, and every call would then fail.
    if (sqlite3_db_readonly(_file->getHandle(), "main") == 1) throw Refusal(file, Unwritable);

    SQLite::Database model(":memory:", SQLite::OPEN_READWRITE);
    model.exec(schema.Text);
    const Mark ours = MarkOf(model);
    Mark found;
    try {
        found = MarkOf(*_file);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_CORRUPT) throw Refusal(file, fmt::format("is damaged: {}", error.what()));
        if (error.getErrorCode() != SQLITE_NOTADB) throw;
        throw Refusal(file, "is not a database of this server");
    }

    if (found == Mark()) {
        _file->exec(schema.Text);
        return;
    }
    const bool marked = found.Application == ours.Application && ours.Application != 0;
    // One that the server made before it marked its files.
    const bool unmarkedOfOurs = found == Mark{0, 0, ours.Objects};
    if (!marked && !unmarkedOfOurs) throw Refusal(file, "is not a database of this server");
    if (found.Version > ours.Version) {
        throw Refusal(file,
                      fmt::format("was made by a newer server, with version {} of the schema where this one knows {}",
                                  found.Version, ours.Version));
    }
    for (const auto& [type, name] : ours.Objects) {
        if (type == "table" && !found.Objects.contains({type, name})) {
            throw Refusal(file, fmt::format("lacks the server's table {}", name));
        }
    }
    if (const std::optional<std::string> damage = DamageIn(*_file))
        throw Refusal(file, fmt::format("is damaged: {}", *damage));
    if (unmarkedOfOurs) {
        _file->exec(
            fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {};", ours.Application, ours.Version));
    }
}

void Database::FoldLog() {
    // On a full disk the fold may not finish, and then the next write finds the disk full as this one did.
    sqlite3_wal_checkpoint_v2(_file->getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool Database::IsDiskFull(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const SQLite::Exception& error) {
        return error.getErrorCode() == SQLITE_FULL;
    } catch (...) {
    }
    return false;
}

std::vector<Row> Database::All(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = Prepared(sql, parameters);
    const Use use(statement);
    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) {
            const SQLite::Column column = statement.getColumn(i);
            if (column.isInteger()) {
                row._columns.emplace_back(column.getInt64());
            } else {
                row._columns.emplace_back(column.getString());
            }
        }
    }
    return rows;
}

std::optional<Row> Database::First(Sql sql, Parameters parameters) {
    std::vector<Row> rows = All(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<std::string> Database::Texts(Sql sql, Parameters parameters) {
    std::vector<std::string> texts;
    for (const Row& row : All(sql, parameters)) texts.push_back(row.Text());
    return texts;
}

std::optional<std::string> Database::Text(Sql sql, Parameters parameters) {
    const std::optional<Row> row = First(sql, parameters);
    return row ? std::optional(row->Text()) : std::nullopt;
}

int Database::Count(Sql sql, Parameters parameters) {
    return static_cast<int>(First(sql, parameters).value().Number());
}

bool Database::Run(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = Prepared(sql, parameters);
    const Use use(statement);
    return statement.exec() > 0;
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(_file->getHandle()) == 0;
}

SQLite::Statement& Database::Prepared(Sql sql, Parameters parameters) {
    std::unique_ptr<SQLite::Statement>& statement = _statements[sql.Text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*_file, sql.Text);

    int index = 0;
    for (const SqlValue& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter.Value)) {
            statement->bind(++index, std::string(*text));
        } else {
            statement->bind(++index, std::get<int64_t>(parameter.Value));
        }
    }
    return *statement;
}

// A transaction that began by reading could not wait for the lock when it came to write, so the outermost takes the
// lock at once, and waits for it.
Transaction::Transaction(Database& database) : _database(database), _outermost(!database.InTransaction()) {
    _database.Run(_outermost ? Sql("BEGIN IMMEDIATE") : Sql("SAVEPOINT work"));
}

Transaction::~Transaction() {
    // SQLite itself ends a transaction on some failures, such as a full disk.
    if (_committed || !_database.InTransaction()) return;
    Guarded([this] {
        if (_outermost) {
            _database.Run("ROLLBACK");
        } else {
            _database.Run("ROLLBACK TO work");
            _database.Run("RELEASE work");
        }
    });
}

void Transaction::Commit() {
    _database.Run(_outermost ? Sql("COMMIT") : Sql("RELEASE work"));
    _committed = true;
}

}  // namespace Halvex::Server
