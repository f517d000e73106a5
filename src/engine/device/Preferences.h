#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/System.h"

namespace Halvex {

class PreferencesFile;

/// Integers, floats and texts by key, kept from one launch to the next. Every change is on disk when its call returns,
/// unless the file cannot be written: then it waits, and goes with the next change that can be, at a pause of the app,
/// or at the end. Only the first of a run of failed writes is logged.
class Preferences : public System<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Preferences(const std::filesystem::path& dataFolder);
    ~Preferences();

    bool Has(std::string_view key) const { return _values.contains(key); }
    const Values& All() const { return _values; }

    // Each gives `fallback` when the key is missing or holds a value of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();
    /// Writes whatever is waiting, if the file can be written now.
    void Save();

private:
    template <class Kind>
    Kind Read(std::string_view key, Kind fallback) const;
    void Write(const std::string& key, Value value);

    Values _values;
    /// Keys whose values in `_values` are not on disk yet, and whether the file still holds what `DeleteAll` deleted.
    std::set<std::string, std::less<>> _unsaved;
    bool _deletionUnsaved = false;
    std::unique_ptr<PreferencesFile> _file;
};

}  // namespace Halvex
