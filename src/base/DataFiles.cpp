/*
 * Lists the `.json` files directly in a folder, sorted because the file system promises no order.
 */
#include "base/DataFiles.h"

#include <algorithm>

namespace Halvex {

std::vector<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) Log::Error("Could not list {}: {}", folder.string(), error.message());
    std::ranges::sort(files);
    return files;
}

}  // namespace Halvex
