#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The process's log. Any thread may write to it.
namespace Halvex::Log {

enum class Level { Info, Error, Exception };

struct Line {
    Log::Level Level = Level::Info;
    /// The topic that the line was written under, such as "Network"; empty for most.
    std::string Filter;
    std::string Text;
};

/// Receives every line written while it exists. It must not write to the log itself. What it throws is dropped.
class Listener {
public:
    explicit Listener(std::function<void(const Line&)> receive);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, std::string_view filter, std::string text);

    std::function<void(const Line&)> _receive;
};

void Write(Level level, std::string_view filter, std::string text);

/// "info", "error" or "exception".
std::string_view LevelName(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Filtered(std::string_view filter, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, filter, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(const std::exception& error);

}  // namespace Halvex::Log

namespace Halvex {

/// Runs a callback so that its failure costs a log line and not the frame.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Halvex
