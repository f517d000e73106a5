#pragma once

#include <array>
#include <string_view>

namespace Halvex {

struct Language {
    /// In English. It is also the term for what the language calls itself.
    std::string_view Name;
    std::string_view Code;
};

inline constexpr std::array<Language, 12> Languages{{
    {"English", "en"},
    {"French", "fr-FR"},
    {"German", "de"},
    {"Spanish", "es"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Russian", "ru"},
    {"Polish", "pl"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Chinese", "zh"},
    {"Indonesian", "id"},
}};

}  // namespace Halvex
