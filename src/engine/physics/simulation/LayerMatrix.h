#pragma once

#include <array>
#include <bitset>

namespace Halvex {

/// Which layers meet which. At first all do.
class LayerMatrix {
public:
    bool Meet(int first, int second) const { return !_apart[first][second]; }
    void SetMeet(int first, int second, bool meet) { _apart.at(first)[second] = _apart.at(second)[first] = !meet; }

private:
    static constexpr size_t LayerCount = 32;

    std::array<std::bitset<LayerCount>, LayerCount> _apart{};
};

}  // namespace Halvex
