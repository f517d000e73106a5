/*
 * Makes a randomly named folder and removes it with its contents; the error code keeps a failed
 * removal from throwing in the destructor.
 */
#include "support/TemporaryFolder.h"

#include "base/Random.h"

namespace Halvex {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / ("halvex-" + SecureRandomHex(12))) {
    std::filesystem::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Halvex
