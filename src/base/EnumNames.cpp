/*
 * Looks up names and numbers in two parallel lists, where a name and its value share an index.
 */
#include "base/EnumNames.h"

#include <algorithm>

#include "base/Text.h"

namespace Halvex {

EnumTable::EnumTable(std::string_view commaSeparatedNames) {
    // The macro's text has a space after each comma, which would otherwise become part of the
    // name.
    for (const std::string& name : Split(commaSeparatedNames, ',')) _names.push_back(Trim(name));
}

std::string EnumTable::Name(int value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::to_string(value) : _names[found - _values.begin()];
}

std::optional<int> EnumTable::Parse(std::string_view text) const {
    // An exact match goes first, in case two names differ only in letter case.
    auto found = std::ranges::find(_names, text);
    if (found == _names.end()) {
        found =
            std::ranges::find_if(_names, [text](const std::string& name) { return EqualsIgnoringCase(name, text); });
    }
    return found == _names.end() ? ParseInt(text) : _values[found - _names.begin()];
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(_values, value) != _values.end();
}

}  // namespace Halvex
