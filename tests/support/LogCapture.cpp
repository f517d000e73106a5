/*
 * Searches the lines that the listener has gathered: by substring for counting, and by level for
 * errors, where everything but `Info` counts as one.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace Halvex {

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [text](const Log::Line& line) { return line.Text.find(text) != text.npos; }));
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const Log::Line& line : _lines) {
        if (line.Level != Log::Level::Info) errors.push_back(line.Text);
    }
    return errors;
}

}  // namespace Halvex
