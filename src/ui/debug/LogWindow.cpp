/*
 * Files values by category and key and rebuilds the whole text on each write, even while the
 * window is hidden, so it is current when toggled on.
 */
#include "ui/debug/LogWindow.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void LogWindow::OnCreate() {
    Service<LogWindow>::Register(this);
}

void LogWindow::OnDestroy() {
    Service<LogWindow>::Unregister(this, true);
}

void LogWindow::Write(const std::string& key, std::string value, const std::string& category) {
    // Creates a missing category or key and overwrites an existing one. The maps are sorted, so
    // lines keep their order as values change: key fps, value 60 and category Perf give a heading
    // [Perf] with fps: 60 below it.
    _valuesByCategory[category][key] = std::move(value);
    std::vector<std::string> lines;
    for (const auto& [heading, values] : _valuesByCategory) {
        lines.push_back(fmt::format("[{}]", heading));
        for (const auto& [name, latest] : values) lines.push_back(fmt::format("{}: {}", name, latest));
    }
    _text->SetText(Join(lines, "\n"));
}

void LogWindow::Toggle() {
    _window->SetActive(!_window->IsActiveSelf());
}

}  // namespace Halvex
