#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// One settings record. Its name is also its key in the preferences.
struct DataStoreData {
    enum class ValueType { Int, Float, Bool, String };

    std::string Name;
    /// As text; "1" or "0" for a `Bool`.
    std::string Value;
    ValueType Type = ValueType::Int;
};
HALVEX_ENUM_NAMES(DataStoreData::ValueType, Int, Float, Bool, String)

struct DataStoreFields {
    /// Every record that there is. Loading stops at the first without a value.
    std::vector<DataStoreData> _defaultData;
};

/// The game's small persistent settings, as named, typed records that are written through to the preferences. Misuse
/// is logged, and answered with -1, false or nothing.
class DataStore : public Wired<DataStoreFields> {
public:
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    std::optional<std::string> GetString(std::string_view name) const;

    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetString(std::string_view name, std::string value);

    /// Deletes all of the game's preferences, and not only these records.
    void ResetData();
    std::string ResetStringToDefault(std::string_view name);

private:
    using ValueType = DataStoreData::ValueType;

    void OnCreate() override;
    void OnDestroy() override;

    void LoadData();
    std::optional<std::string> GetData(std::string_view name, ValueType type) const;
    void SetData(std::string_view name, ValueType type, std::string value);

    std::map<std::string, DataStoreData, std::less<>> _data;
};

}  // namespace Halvex
