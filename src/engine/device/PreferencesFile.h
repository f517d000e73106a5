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
    /// Writes all of these values or none, after deleting all others if `clear`, and says whether it did. What fails is
    /// logged, and so is no more until a write succeeds.
    bool Store(const Preferences::Values& values, bool clear);

private:
    class ShortNames;

    /// Opens the file on first use, and again after a failure: a full disk may have room later.
    SQLite::Database& Database();
    Preferences::Values LoadWithoutWriting() const;
    void MoveAside() const;

    std::filesystem::path _path;
    /// Outlives the database that it opened.
    std::unique_ptr<ShortNames> _shortNames;
    std::unique_ptr<SQLite::Database> _database;
    bool _failing = false;
    bool _storing = true;
};

}  // namespace Halvex
