/*
 * Answers reads from a map loaded once from the file, and writes each change through to both. A
 * changed key stays marked as unsaved until a store succeeds, so the next save retries whatever an
 * earlier one could not write.
 */
#include "engine/device/Preferences.h"

#include "engine/device/PreferencesFile.h"

namespace Halvex {

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _file(std::make_unique<PreferencesFile>(dataFolder / PreferencesFile::Name)) {
    _values = _file->Load();
}

Preferences::~Preferences() {
    Save();
}

template <class Kind>
Kind Preferences::Read(std::string_view key, Kind fallback) const {
    const auto found = _values.find(key);
    // The kind must match exactly: a stored int 3 read as a float gives the fallback, not 3.0.
    const Kind* value = found == _values.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Write(std::string(key), value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Write(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Write(std::string(key), std::string(value));
}

void Preferences::DeleteAll() {
    _values.clear();
    // A mark left without its value would make `at` throw in `Save`.
    _unsaved.clear();
    _deletionUnsaved = true;
    Save();
}

void Preferences::Save() {
    if (_unsaved.empty() && !_deletionUnsaved) return;
    Values changes;
    for (const std::string& key : _unsaved) changes.emplace(key, _values.at(key));
    // After a deletion that failed, the table is cleared and the newer values are written in one
    // store, so deleted rows do not return beside them.
    if (!_file->Store(changes, _deletionUnsaved)) return;
    _unsaved.clear();
    _deletionUnsaved = false;
}

void Preferences::Write(const std::string& key, Value value) {
    _values.insert_or_assign(key, std::move(value));
    _unsaved.insert(key);
    Save();
}

}  // namespace Halvex
