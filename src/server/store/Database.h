#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/DateTime.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace Halvex::Server {

/// The text of a statement. Only a literal converts to it, so input can reach the database as a parameter alone.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}

    const char* Text;
};

/// A parameter of a statement. Times are stored as 100 ns units since 1970.
struct SqlValue {
    SqlValue(int64_t number) : Value(number) {}
    SqlValue(std::string_view text) : Value(text) {}
    SqlValue(const std::string& text) : Value(std::string_view(text)) {}
    SqlValue(DateTime time) : Value(time.SinceUnixEpoch().count()) {}

    std::variant<int64_t, std::string_view> Value;
};

/// One row of a result.
class Row {
public:
    const std::string& Text(size_t column = 0) const { return std::get<std::string>(_columns.at(column)); }
    int64_t Number(size_t column = 0) const { return std::get<int64_t>(_columns.at(column)); }
    DateTime Time(size_t column = 0) const { return DateTime::FromUnix(TimeSpan(Number(column))); }

private:
    friend class Database;

    std::vector<std::variant<int64_t, std::string>> _columns;
};

/// An SQLite file whose statements are prepared once. For one thread at a time.
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;

    /// Builds the schema in a new file, one that holds nothing at all. Another it opens when it bears the
    /// `application_id` that the schema sets, at a `user_version` no newer than the schema's and with all its tables,
    /// or bears none and holds exactly the schema's tables and indexes; that one it marks as the schema does. Throws
    /// for any other file, for one that it may not write and for a damaged one, and leaves it as it was.
    Database(const std::filesystem::path& file, Sql schema);
    ~Database();

    std::vector<Row> All(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});
    bool Any(Sql sql, Parameters parameters = {}) { return First(sql, parameters).has_value(); }
    // The first column alone.
    std::vector<std::string> Texts(Sql sql, Parameters parameters = {});
    std::optional<std::string> Text(Sql sql, Parameters parameters = {});
    /// For a statement that always gives one number.
    int Count(Sql sql, Parameters parameters = {});
    /// Whether the statement changed a row.
    bool Run(Sql sql, Parameters parameters = {});
    bool InTransaction() const;

    /// Copies what the write-ahead log holds into the file and empties the log, which gives its room on the disk back.
    /// Outside a transaction.
    void FoldLog();
    static bool IsDiskFull(const std::exception_ptr& failure);

private:
    void Adopt(const std::filesystem::path& file, Sql schema);
    SQLite::Statement& Prepared(Sql sql, Parameters parameters);

    std::unique_ptr<SQLite::Database> _file;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> _statements;
};

/// Undoes what was written during its life, unless it is committed. May stand inside another. The outermost waits for
/// another connection's write to end, for a few seconds at most.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    const bool _outermost;
    bool _committed = false;
};

}  // namespace Halvex::Server
