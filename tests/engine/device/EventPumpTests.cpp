/*
 * Pushes made-up SDL events through SDL's own queue and checks what the pump turns them into:
 * pointer and key input, pause and focus calls on components, and the request to quit. Deliver
 * pushes, pumps and then runs a frame, in this order, because queued input shows only once a frame
 * has begun.
 */
#include "engine/device/EventPump.h"

#include <SDL.h>

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using testing::ElementsAre;

// Keeps both kinds of call in one list, so that their order among each other can be checked.
class Diary : public Component {
public:
    std::vector<std::string> Entries;

    void OnApplicationPause(bool paused) override { Entries.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Entries.push_back(focused ? "focused" : "unfocused"); }
};

SDL_Event ButtonDown(Uint8 button, int x, int y) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}};
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}};
}

SDL_Event WindowEvent(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

class EventPumpTest : public EngineTest {
protected:
    EventPumpTest() { Window::Get().EnsureContext(); }

    void Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        Events.Pump();
        RunFrames();
    }

    EventPump Events{TheEngine()};
};

TEST_F(EventPumpTest, TheLeftButtonIsAFingerThatLiftsWhenTheFocusIsLost) {
    Deliver({ButtonDown(SDL_BUTTON_RIGHT, 5, 5), ButtonDown(SDL_BUTTON_LEFT, 40, 60)});
    EXPECT_TRUE(Input::Get().PointerPressed());
    // SDL counts from the top and the game from the bottom, so 60 becomes 900 in a window 960
    // high. The right button's press at {5, 5} must leave no trace.
    EXPECT_EQ(Input::Get().PointerPosition(), Vec2(40, 900));

    // No button-up event is sent here; losing the focus alone has to lift the finger.
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(Input::Get().PointerReleased());
}

TEST_F(EventPumpTest, AFieldIsGivenPastedTextAndOnlyBackspaceRepeats) {
    Device::Get().SetClipboard("pasted");
    Input::Get().SetTextFocus(true);
    // Five events leave three entries. A plain V key types nothing, as SDL reports letters in text
    // events of their own; with Ctrl it pastes. A repeated Backspace counts, a repeated Return
    // does not.
    Deliver({KeyDown(SDLK_v), KeyDown(SDLK_v, KMOD_LCTRL), KeyDown(SDLK_BACKSPACE, KMOD_NONE, true),
             KeyDown(SDLK_RETURN), KeyDown(SDLK_RETURN, KMOD_NONE, true)});
    EXPECT_THAT(Input::Get().Typed(), ElementsAre("pasted", Key::Backspace, Key::Return));
}

TEST_F(EventPumpTest, MinimisingPausesOnceAndAPausedGameCanStillBeClosed) {
    const Diary& diary = Scene().Add<Diary>();
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
             WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_THAT(diary.Entries, ElementsAre("unfocused", "paused", "resumed", "focused"));

    // The quit comes behind the minimising in the same batch, so the pump has to go on reading
    // once the game is paused.
    Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}});
    EXPECT_TRUE(Events.QuitRequested());
}

}  // namespace
}  // namespace Halvex
