#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/widgets/Control.h"

namespace Halvex {

/// The states that a button enters by itself, and `Enabled`, which calls attention to one that has become usable.
namespace ButtonState {
inline constexpr std::string_view Normal = "Normal";
inline constexpr std::string_view Pressed = "Pressed";
inline constexpr std::string_view Disabled = "Disabled";
inline constexpr std::string_view Enabled = "Enabled";
}  // namespace ButtonState

/// Its whole rectangle can be pressed. It draws nothing: whatever gives it its look follows its animation state.
class Button final : public Control {
public:
    const std::string& State() const { return _state; }
    /// Changes the look only, not whether it can be pressed.
    void PlayState(std::string_view state);

    void OnPointerDown(Vec2) override;
    void OnPointerUp() override;
    void OnTap() override { OnPressed.Raise(); }

    Event<> OnPressed;
    Event<> OnStateChanged;

private:
    void OnDisable() override { OnPointerUp(); }
    void OnInteractableChanged() override;

    std::string _state{ButtonState::Normal};
};

}  // namespace Halvex
