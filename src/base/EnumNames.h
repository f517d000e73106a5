#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names. Stands right after it, in the same namespace:
///
///     enum class Tier { None, Tier1, Tier2 };
///     HALVEX_ENUM_NAMES(Tier, None, Tier1, Tier2)
#define HALVEX_ENUM_NAMES(Enum, ...)                                                          \
    [[maybe_unused]] inline const ::Halvex::EnumTable& NamesOf(Enum) {                        \
        using enum Enum;                                                                      \
        static const auto table = ::Halvex::EnumTable::Of<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                         \
    }

namespace Halvex {

/// The names and numbers of one enumeration.
class EnumTable {
public:
    template <class Enum>
    static EnumTable Of(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        EnumTable table(commaSeparatedNames);
        for (const Enum value : values) table._values.push_back(static_cast<int>(value));
        return table;
    }

    /// The number as text when it has no name.
    std::string Name(int value) const;
    /// Takes a name in any letter case, or any number.
    std::optional<int> Parse(std::string_view text) const;
    bool Has(int value) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    explicit EnumTable(std::string_view commaSeparatedNames);

    std::vector<std::string> _names;
    std::vector<int> _values;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return NamesOf(value).Name(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const std::optional<int> value = NamesOf(Enum{}).Parse(text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Halvex
