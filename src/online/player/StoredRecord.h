#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/device/Preferences.h"
#include "shared/SharedUtils.h"

// Records in the preferences and from the backend, read so that a damaged one costs only itself.
namespace Halvex {

/// Nothing for a text that does not parse or has the wrong shape. That is logged, with `what` naming the record.
template <class Record>
std::optional<Record> TryParseRecord(std::string_view what, std::string_view text) {
    try {
        return ParseRecord<Record>(text);
    } catch (const JsonError& error) {
        Log::Error("The record '{}' is damaged: {}", what, error.what());
        return std::nullopt;
    }
}

/// Nothing when the key is missing, empty or damaged. A damaged text is kept under the key with "-damaged" added, since
/// the default record is about to overwrite it.
template <class Record>
std::optional<Record> LoadStoredRecord(std::string_view key) {
    const std::string text = Preferences::Get().GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<Record> record = TryParseRecord<Record>(key, text);
    if (!record) Preferences::Get().SetString(std::string(key) + "-damaged", text);
    return record;
}

template <class Record>
void StoreRecord(std::string_view key, const Record& record) {
    Preferences::Get().SetString(key, SharedUtils::ConvertToJson(record));
}

}  // namespace Halvex
