/*
 * Builds the whole table as text before it touches the file; a failed write is logged and not
 * reported to the caller.
 */
#include "core/settings/CsvReadWrite.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/device/Device.h"

namespace Halvex {

void CsvReadWrite::Save(const std::vector<std::vector<std::string>>& rows) const {
    std::string text;
    for (const auto& row : rows) text += Join(row, ",") + '\n';
    if (!ReplaceFile(Device::Get().DataFolder() / FileName, text)) Log::Error("Could not write {}", FileName);
}

}  // namespace Halvex
