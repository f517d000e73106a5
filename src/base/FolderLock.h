#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Halvex {

/// Keeps a data folder to one program of a kind. Two on one folder would each find the other's writes in the way, and
/// fail.
class FolderLock {
public:
    /// `holder` names the program, as in "server", and the lock's file after it. Throws a `std::system_error` when the
    /// folder cannot be locked, and another `std::runtime_error` when another process holds it.
    FolderLock(const std::filesystem::path& folder, std::string_view holder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// The name of the lock's file in the folder.
    static std::string FileName(std::string_view holder);

private:
    int _file = -1;
};

}  // namespace Halvex
