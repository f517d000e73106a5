#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Halvex {

// The lock is on the folder itself, so no file in it can stand in the way: it holds in a folder that cannot be
// written, and nothing put in the folder's place of a lock file, be it a link, can be opened through it. It goes with
// the open folder, so the system lets go of it when the process ends in any way.
FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view holder)
    : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_folder < 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
    if (flock(_folder, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(_folder);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("{} is in use by another {}", folder.string(), holder));
    }
    throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(_folder);
}

}  // namespace Halvex
