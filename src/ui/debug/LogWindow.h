#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Halvex {

class Text;

struct LogWindowFields {
    Ref<SceneObject> _window;
    Ref<Text> _text;
};

/// Keeps the latest value written under each key, and shows them over the game when a tester asks for it.
class LogWindow : public Wired<LogWindowFields> {
public:
    void Write(const std::string& key, std::string value, const std::string& category);
    void Toggle();

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<std::string, std::map<std::string, std::string>> _valuesByCategory;
};

}  // namespace Halvex
