#include "hosted/analytics/JsonLinesFile.h"

#include <fstream>

namespace Halvex {

bool JsonLinesFile::Append(const Json& value) const {
    const std::string line = value.Compact() + '\n';
    if (line.size() > MaxBytes) return false;

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) {
        std::filesystem::create_directories(_file.parent_path(), error);
    } else if (size + line.size() > MaxBytes) {
        std::filesystem::rename(_file, _file.string() + ".1", error);
    }
    if (error) return false;

    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    return static_cast<bool>(stream << line << std::flush);
}

}  // namespace Halvex
