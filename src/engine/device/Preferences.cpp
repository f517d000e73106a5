#include "engine/device/Preferences.h"

#include "engine/device/PreferencesFile.h"

namespace Halvex {

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _file(std::make_unique<PreferencesFile>(dataFolder / PreferencesFile::Name)) {
    _values = _file->Load();
}

Preferences::~Preferences() = default;

template <class Kind>
Kind Preferences::Read(std::string_view key, Kind fallback) const {
    const auto found = _values.find(key);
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
    _file->Clear();
    _values.clear();
}

void Preferences::Write(const std::string& key, Value value) {
    _file->Store(key, value);
    _values.insert_or_assign(key, std::move(value));
}

}  // namespace Halvex
