#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Preferences.h"

namespace SQLite {
class Database;
}

namespace Halvex {

/// The database behind `Preferences`. It logs what goes wrong and throws nothing: the game goes on without it.
class PreferencesFile {
public:
    static constexpr std::string_view Name = "preferences.db";

    explicit PreferencesFile(std::filesystem::path path);
    ~PreferencesFile();

    /// A file that cannot be read is moved aside, and a fresh one takes its place.
    Preferences::Values Load();
    void Store(const std::string& key, const Preferences::Value& value);
    void Clear();

private:
    /// Opens the file on first use, and again after a failure: a full disk may have room later.
    SQLite::Database& Database();
    Preferences::Values LoadWithoutWriting() const;
    void MoveAside() const;

    std::filesystem::path _path;
    std::unique_ptr<SQLite::Database> _database;
};

}  // namespace Halvex
