/*
 * Keeps typed settings in memory as text and mirrors them in the preferences. `LoadData` fills the
 * map from the list of defaults, preferring a value that is already stored, and it has to run
 * before a getter or setter can find a record. Reads are then answered from the map alone, while
 * writes change the map and go straight on to the preferences. Both check the record's type first,
 * and a mismatch changes nothing.
 */
#include "core/settings/DataStore.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Service.h"
#include "engine/device/Preferences.h"

namespace Halvex {
namespace {

using enum DataStoreData::ValueType;

// Stands in for a number that is absent or can't be parsed, so a setting that really holds -1
// can't be told from a failed read.
constexpr int Missing = -1;

std::string ReadStored(const DataStoreData& record) {
    const Preferences& preferences = Preferences::Get();
    if (record.Type == String) return preferences.GetString(record.Name);
    if (record.Type == Float) return fmt::to_string(preferences.GetFloat(record.Name, Missing));
    // `Bool` shares this path with `Int`, and so is stored as the number 1 or 0.
    return fmt::to_string(preferences.GetInt(record.Name, Missing));
}

void Store(const DataStoreData& record) {
    Preferences& preferences = Preferences::Get();
    if (record.Type == String) return preferences.SetString(record.Name, record.Value);
    if (record.Type == Float) return preferences.SetFloat(record.Name, ParseFloat(record.Value).value_or(Missing));
    preferences.SetInt(record.Name, ParseInt(record.Value).value_or(Missing));
}

}  // namespace

void DataStore::OnCreate() {
    Service<DataStore>::Register(this);
    LoadData();
}

void DataStore::OnDestroy() {
    Service<DataStore>::Unregister(this, true);
}

int DataStore::GetInt(std::string_view name) const {
    return ParseInt(GetData(name, Int).value_or("")).value_or(Missing);
}

float DataStore::GetFloat(std::string_view name) const {
    return ParseFloat(GetData(name, Float).value_or("")).value_or(Missing);
}

bool DataStore::GetBool(std::string_view name) const {
    // Testing for more than 0 makes the -1 of a failed read count as false.
    return ParseInt(GetData(name, Bool).value_or("")).value_or(Missing) > 0;
}

std::optional<std::string> DataStore::GetString(std::string_view name) const {
    return GetData(name, String);
}

void DataStore::SetInt(std::string_view name, int value) {
    SetData(name, Int, fmt::to_string(value));
}

void DataStore::SetBool(std::string_view name, bool value) {
    SetData(name, Bool, value ? "1" : "0");
}

void DataStore::SetString(std::string_view name, std::string value) {
    SetData(name, String, std::move(value));
}

void DataStore::ResetData() {
    // Both the preferences and the map must be emptied before loading: a key left in the
    // preferences would be read back, and a record left in the map would not be replaced by
    // `emplace`.
    Preferences::Get().DeleteAll();
    _data.clear();
    LoadData();
}

std::string DataStore::ResetStringToDefault(std::string_view name) {
    // The default comes from the list, as `_data` holds the current value.
    const auto record = std::ranges::find(_defaultData, name, &DataStoreData::Name);
    const std::string value = record == _defaultData.end() ? "" : record->Value;
    SetString(name, value);
    return value;
}

void DataStore::LoadData() {
    for (DataStoreData record : _defaultData) {
        if (record.Value.empty()) return Log::Error("No default value set for '{0}', aborting", record.Name);

        // A stored value wins over the default, so changing a default affects only devices that
        // have not stored that name yet.
        if (Preferences::Get().Has(record.Name)) {
            record.Value = ReadStored(record);
        } else {
            Store(record);
        }
        _data.emplace(record.Name, record);
    }
}

std::optional<std::string> DataStore::GetData(std::string_view name, ValueType type) const {
    const auto found = _data.find(name);
    if (found == _data.end()) {
        Log::Error("Trying to get an data from key '{0}' but it can not be found in the datastore", name);
        return std::nullopt;
    }
    const DataStoreData& record = found->second;
    if (record.Type != type) {
        Log::Error("Trying to get {0} '{1}' from datastore but the type for {1} is a {2}", EnumName(type), name,
                   EnumName(record.Type));
        return std::nullopt;
    }
    return record.Value;
}

void DataStore::SetData(std::string_view name, ValueType type, std::string value) {
    const auto found = _data.find(name);
    if (found == _data.end()) {
        return Log::Error(
            "Datastore does not contain a record for {0}, cannot set data. "
            "Make sure you add records to the defaults list first!",
            name);
    }
    DataStoreData& record = found->second;
    if (record.Type != type) {
        return Log::Error("Trying to update record '{0}' of type '{1}', on a record of type {2}", name,
                          EnumName(record.Type), EnumName(type));
    }
    // `Store` writes what the record holds, so the new value has to be in place first.
    record.Value = std::move(value);
    Store(record);
}

}  // namespace Halvex
