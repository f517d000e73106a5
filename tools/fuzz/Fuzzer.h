#pragma once

#include <string_view>

#include "base/JsonRecord.h"

namespace Halvex {

/// Each fuzzer defines this. It may refuse the text with a `JsonError`; any other exception, thrown or logged, is a
/// finding.
void Fuzz(std::string_view text);

/// Ends the run with a finding unless the claim holds.
void Expect(bool holds, std::string_view claim);

/// Nothing when the text is no such record. What the game can read, it must be able to store and to read again.
template <class Record>
std::optional<Record> ReadAndStore(std::string_view text) {
    std::optional<Record> record;
    try {
        record = ParseRecord<Record>(text);
        const Json stored = ToJson(*record);
        Expect(ToJson(ParseRecord<Record>(stored.Compact())).Compact() == stored.Compact(),
               "a record survives storing");
    } catch (const JsonError& error) {
        Expect(!record, error.what());
    }
    return record;
}

}  // namespace Halvex
