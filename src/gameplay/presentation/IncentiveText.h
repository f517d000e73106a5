#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Halvex {

class CanvasGroup;
class Text;

struct IncentiveTextFields {
    // Either may be missing.
    Ref<Text> _textUpper;
    Ref<Text> _textLower;
};

/// Two lines of praise, faded by the canvas group of their object. It is hidden until it is first used.
class IncentiveText : public Wired<IncentiveTextFields> {
public:
    /// Shows it, without any line that is empty.
    void Init(std::string_view textLower, std::string_view textUpper);
    void SetAlpha(float alpha);

private:
    void OnStart() override;

    Ref<CanvasGroup> _canvasGroup;
    bool _initiated = false;
};

}  // namespace Halvex
