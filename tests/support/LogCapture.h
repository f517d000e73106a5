#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace Halvex {

/// Keeps what is logged while it exists. Set HALVEX_TEST_LOG to see a test's whole log.
class LogCapture {
public:
    /// How many lines contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    /// The lines logged as errors or exceptions.
    std::vector<std::string> Errors() const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Log::Line> _lines;
    Log::Listener _listener{[this](const Log::Line& line) { _lines.push_back(line); }};
};

/// An exception that reaches the log fails the running test, unless one of these exists.
class ExpectedExceptions {
public:
    ExpectedExceptions() { ++_count; }
    ExpectedExceptions(const ExpectedExceptions&) = delete;
    ~ExpectedExceptions() { --_count; }

    static bool Any() { return _count > 0; }

private:
    static inline int _count = 0;
};

}  // namespace Halvex
