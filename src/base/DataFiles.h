#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "base/Log.h"

namespace Halvex {

/// The folder's JSON files, in the order of their names.
std::vector<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder);

/// Gathers the named records of every data file in a folder. A faulty file, or a name that is already taken, is logged
/// and left out.
template <class T>
std::map<std::string, T, std::less<>> LoadDataFiles(const std::filesystem::path& folder) {
    std::map<std::string, T, std::less<>> all;
    for (const std::filesystem::path& file : DataFilesIn(folder)) {
        try {
            auto records = LoadDataFile<decltype(all)>(file);
            all.merge(records);
            for (const auto& repeated : records) {
                Log::Error("{}: {}: expected a name that no other file has", file.string(), repeated.first);
            }
        } catch (const JsonError& error) {
            Log::Error("{}", error.what());
        }
    }
    return all;
}

}  // namespace Halvex
