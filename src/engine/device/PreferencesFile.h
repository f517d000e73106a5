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

    /// A damaged file is moved aside, and a fresh one takes its place. One that cannot be opened for another reason is
    /// left as it is, and read if it can be: until the next launch, the game stores nothing over what it did not read.
    Preferences::Values Load();
    /// A failed write is logged, and so are no more until one succeeds.
    void Store(const std::string& key, const Preferences::Value& value);
    void Clear();

private:
    /// Opens the file on first use, and again after a failure: a full disk may have room later.
    SQLite::Database& Database();
    Preferences::Values LoadWithoutWriting() const;
    void MoveAside() const;

    std::filesystem::path _path;
    std::unique_ptr<SQLite::Database> _database;
    bool _failing = false;
    bool _storing = true;
};

}  // namespace Halvex
