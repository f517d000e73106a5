#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Halvex {

// The lock goes with the open file, so the system lets go of it when the process ends in any way.
FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view holder)
    : _file(open((folder / FileName(holder)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (_file < 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
    if (flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(_file);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("{} is in use by another {}", folder.string(), holder));
    }
    throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(_file);
}

std::string FolderLock::FileName(std::string_view holder) {
    return fmt::format("{}.lock", holder);
}

}  // namespace Halvex
