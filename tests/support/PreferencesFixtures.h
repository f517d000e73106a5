#pragma once

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <filesystem>

namespace Halvex {

/// Holds the write lock of the preferences from a connection of its own, as another program could.
class PreferencesLock {
public:
    explicit PreferencesLock(const std::filesystem::path& file) : _database(file.string(), SQLite::OPEN_READWRITE) {
        _database.exec("BEGIN EXCLUSIVE");
    }
    void Release() { _database.exec("COMMIT"); }

private:
    SQLite::Database _database;
};

/// A new folder inside `folder`, at least two characters longer, whose path is `length` characters long.
inline std::filesystem::path FolderOfLength(std::filesystem::path folder, size_t length) {
    constexpr size_t LongestName = 200;
    for (size_t room = length - folder.native().size(); room > 0; room = length - folder.native().size()) {
        // A step is a separator and a name, so none may leave a single character of room.
        folder /= std::string(room - 1 <= LongestName ? room - 1 : std::min(LongestName, room - 3), 'd');
    }
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace Halvex
