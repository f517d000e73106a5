/*
 * Appends a JSON value as one line, first moving a full file aside.
 */
#include "hosted/analytics/JsonLinesFile.h"

#include "base/Files.h"

namespace Halvex {

namespace fs = std::filesystem;

bool JsonLinesFile::Append(const Json& value) const {
    const std::string line = value.Compact() + '\n';
    // Such a line would not fit even into a new file.
    if (line.size() > MaxBytes) return false;

    std::error_code error;
    const fs::file_type type = fs::symlink_status(_file, error).type();
    if (type == fs::file_type::not_found) {
        fs::create_directories(_file.parent_path(), error);
    } else if (type != fs::file_type::regular) {
        return false;
    } else if (fs::file_size(_file, error) + line.size() > MaxBytes) {
        // With 524,000 bytes in the file, a line of 300 would pass the limit of 524,288. The
        // rename replaces an earlier ".1" file.
        fs::rename(_file, _file.string() + ".1", error);
    }
    // A folder that is a link could lead anywhere.
    if (error || fs::is_symlink(_file.parent_path(), error)) return false;
    return AppendToFile(_file, line);
}

}  // namespace Halvex
