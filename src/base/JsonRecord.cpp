/*
 * Carries records to and from JSON through one list of fields, which a record's Describe calls in
 * the same way for both directions. Whether a source is set decides the direction: without one,
 * fields are written into a new object, and with one, they are looked up by key and read. The
 * helpers in JsonDetail check ranges, names and shapes. An error gains a key or an index at each
 * level that it passes on its way out.
 */
#include "base/JsonRecord.h"

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "base/Text.h"

namespace Halvex {

// The source stays null, which marks writing; Set needs an object to start from.
JsonFields::JsonFields() : _written(Json::Object()) {}

JsonFields::JsonFields(const Json& source, JsonStrictness strictness) : _source(&source), _strictness(strictness) {
    // Called only for its throw, so that a list or a text is refused before any field is touched.
    // The source is kept by pointer and must outlive this object.
    source.AsObject();
}

JsonFields& JsonFields::Check(std::string_view key, bool sound, std::string_view expected) {
    if (_source && !sound) throw JsonError(fmt::format("expected {}", expected), std::string(key));
    return *this;
}

// Comes after Describe, since Carry gathers the known keys while the fields are read.
void JsonFields::FinishReading() const {
    if (_strictness == JsonStrictness::Lenient) return;
    for (const auto& [key, member] : _source->AsObject()) {
        if (std::ranges::find(_knownKeys, key) == _knownKeys.end()) {
            throw JsonError("unknown key; expected one of " + Join(_knownKeys, ", "), key);
        }
    }
}

// From "Width, Height" this returns "Width" and leaves ", Height"; the next call skips the
// separators and returns "Height". A key must be left at each call.
std::string_view JsonFields::TakeKey(std::string_view& commaSeparatedKeys) {
    commaSeparatedKeys.remove_prefix(commaSeparatedKeys.find_first_not_of(", "));
    const std::string_view key = commaSeparatedKeys.substr(0, commaSeparatedKeys.find_first_of(", "));
    commaSeparatedKeys.remove_prefix(key.size());
    return key;
}

void JsonFields::Carry(std::string_view key, void* field, const Carrier* carrier) {
    if (!_source) {
        _written.Set(key, carrier->Write(field));
        return;
    }
    // Noted even when the member is missing, so that the list of expected keys is complete.
    if (_strictness == JsonStrictness::Strict) _knownKeys.emplace_back(key);
    try {
        if (const Json* member = _source->Find(key)) carrier->Read(*member, field, _strictness);
    } catch (const JsonError& error) {
        throw error.Inside(std::string(key));
    }
}

void JsonFields::Require(std::string_view key) const {
    // The lookup gives null for a missing key as well, so both cases are refused.
    if (_source && (*_source)[key].IsNull()) throw JsonError("expected a value, found none", std::string(key));
}

namespace JsonDetail {

int64_t ReadInteger(const Json& json, int64_t smallest, int64_t largest) {
    const int64_t value = json.AsInteger();
    // Compared as 64 bits, before the caller narrows the value: 300 for an 8-bit unsigned field is
    // refused and not cut to 44.
    if (value < smallest || value > largest) {
        throw JsonError(fmt::format("expected a number from {} to {}", smallest, largest));
    }
    return value;
}

float ReadFloat(const Json& json) {
    // Checked first, because converting a double beyond float's range, such as 1e39, is undefined.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max()) throw JsonError("expected a smaller number");
    return static_cast<float>(json.AsNumber());
}

int ReadEnum(const Json& json, const EnumTable& table, JsonStrictness strictness) {
    const std::optional<int> value = json.IsString() ? table.Parse(json.AsString()) : FromJson<int>(json);
    // A name that is not in the table fails either way, while a number without a name passes when
    // lenient.
    if (!value || (strictness == JsonStrictness::Strict && !table.Has(*value))) {
        throw JsonError("expected one of " + Join(table.Names(), ", "));
    }
    return *value;
}

DateTime ReadDateTime(const Json& json) {
    const std::optional<DateTime> time = DateTime::Parse(json.AsString());
    if (!time) throw JsonError("expected a date and time such as 2030-01-31T10:00:00Z");
    return *time;
}

void ReadItems(const Json& json, const std::function<void(const Json&)>& read) {
    const Json::Items& items = json.AsArray();
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            read(items[i]);
        } catch (const JsonError& error) {
            // An error at "Name" in the third item becomes "[2].Name", to which Carry then adds
            // the list's own key.
            throw error.Inside(fmt::format("[{}]", i));
        }
    }
}

void ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    for (const auto& [key, member] : json.AsObject()) {
        try {
            read(key, member);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
}

void ReadDataFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw JsonError("cannot be read", file.string());
    try {
        read(Json::Parse(*text));
    } catch (const JsonError& error) {
        // The inner message already holds its place, so it becomes the problem as a whole, with
        // the file name put before it.
        throw JsonError(error.what(), file.string());
    }
}

}  // namespace JsonDetail
}  // namespace Halvex
