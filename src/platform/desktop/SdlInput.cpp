/*
 * Translates SDL's events into the engine's, and gives nothing for those it has no use for.
 * Pointer positions come out in screen pixels from the bottom left, while SDL counts from the top,
 * so y is turned over on the way.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL.h>

#include "engine/input/Screen.h"

namespace platform {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Input::PointerEvent;
using Kind = PointerEvent::Kind;

PointerEvent Mouse(Kind what, int x, int y, float pixelsPerPoint) {
    // The half moves the position to the middle of the point. At 2 pixels to a point, x = 10
    // covers the pixels from 20 to 22 and gives 21; y = 0 lies 1 pixel below the top, so a screen
    // 1000 high gives 999.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
    return {what, {fromTop.x, engine::Screen::Size().y - fromTop.y}};
}

PointerEvent Finger(Kind what, const SDL_TouchFingerEvent& finger) {
    // SDL gives a finger's position as a fraction of the window, so it is scaled by the screen's
    // size: y = 0.25 from the top becomes 0.75 of the height. The id tells several fingers apart.
    return {what, Vec2(finger.x, 1 - finger.y) * engine::Screen::Size(), finger.fingerId};
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        // Holding the key down goes back once, not through one screen after another. The other
        // keys do repeat, as editing text needs.
        case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<engine::Input::Event> TranslateInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses and releases of the other mouse buttons are dropped.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                         event.button.y, pixelsPerPoint);
        case SDL_MOUSEMOTION: return Mouse(Kind::Move, event.motion.x, event.motion.y, pixelsPerPoint);
        case SDL_MOUSEWHEEL: return engine::Input::WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return Finger(Kind::Down, event.tfinger);
        case SDL_FINGERMOTION: return Finger(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return Finger(Kind::Up, event.tfinger);
        // Typed characters arrive here, already composed by the system, which is why `KeyOf` knows
        // just the keys that edit or navigate.
        case SDL_TEXTINPUT: return engine::Input::TextEvent{event.text.text};
        case SDL_KEYDOWN: return KeyOf(event.key);
        default: return std::nullopt;
    }
}

}  // namespace platform
