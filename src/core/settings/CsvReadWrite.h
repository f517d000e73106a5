#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

/// Writes a table to a file in the data folder.
class CsvReadWrite : public Component {
public:
    static constexpr char FileName[] = "Saved_data.csv";

    /// Replaces the file. Cells are written as they are, without quoting.
    void Save(const std::vector<std::vector<std::string>>& rows) const;
};

}  // namespace Halvex
