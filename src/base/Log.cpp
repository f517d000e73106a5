#include "base/Log.h"

#include <mutex>
#include <vector>

namespace Halvex::Log {
namespace {

struct State {
    std::mutex Mutex;
    std::vector<const Listener*> Listeners;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

Listener::Listener(std::function<void(const Line&)> receive) : _receive(std::move(receive)) {
    const std::scoped_lock lock(TheState().Mutex);
    TheState().Listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheState().Mutex);
    std::erase(TheState().Listeners, this);
}

void Write(Level level, std::string_view filter, std::string text) {
    const std::scoped_lock lock(TheState().Mutex);
    const Line line{level, std::string(filter), std::move(text)};
    for (const Listener* listener : TheState().Listeners) {
        // A log that cannot be written, as on a full disk, costs the line and never the work that wrote it.
        try {
            listener->_receive(line);
        } catch (...) {
        }
    }
}

std::string_view LevelName(Level level) {
    return level == Level::Info ? "info" : level == Level::Error ? "error" : "exception";
}

void Exception(const std::exception& error) {
    Write(Level::Exception, {}, error.what());
}

}  // namespace Halvex::Log
