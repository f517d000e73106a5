#pragma once

#include <map>
#include <string>

#include "base/DataFiles.h"
#include "base/Files.h"

namespace Halvex {

/// Every term of the game, with its English text.
inline const std::map<std::string, std::string>& EnglishTerms() {
    static const auto terms = [] {
        std::map<std::string, std::string> english;
        for (const auto& [term, texts] : LoadDataFiles<std::map<std::string, std::string>>(AssetPath("terms"))) {
            english[term] = texts.at("en");
        }
        return english;
    }();
    return terms;
}

}  // namespace Halvex
