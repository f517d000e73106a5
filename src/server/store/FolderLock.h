#pragma once

#include <filesystem>

namespace Halvex::Server {

/// Keeps a data folder to one server. Two on one folder would each find the other's writes in the way, and fail.
class FolderLock {
public:
    /// Throws when another process holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _file = -1;
};

}  // namespace Halvex::Server
