#pragma once

#include <filesystem>
#include <string_view>

namespace Halvex {

/// Keeps a data folder to one program. Two on one folder would each find the other's writes in the way, and fail.
class FolderLock {
public:
    /// `holder` names the program, as in "server", for the message that another one holds the folder. Throws a
    /// `std::system_error` when the folder cannot be locked, and another `std::runtime_error` when another process
    /// holds it.
    FolderLock(const std::filesystem::path& folder, std::string_view holder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _folder = -1;
};

}  // namespace Halvex
