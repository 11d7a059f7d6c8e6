#include "SdlKeyMap.h"

#include <kokit/framework/KeyCodes.h>

#include <unordered_map>

namespace kokit::fw {

namespace {
const std::unordered_map<SDL_Keycode, int>& NamedKeys() {
    static const std::unordered_map<SDL_Keycode, int> keys{
        {SDLK_BACKSPACE, vkKeys::Back},
        {SDLK_TAB, vkKeys::Tab},
        {SDLK_RETURN, vkKeys::Return},
        {SDLK_KP_ENTER, vkKeys::Return},
        {SDLK_ESCAPE, vkKeys::Escape},
        {SDLK_SPACE, vkKeys::Space},
        {SDLK_PAGEUP, vkKeys::PageUp},
        {SDLK_PAGEDOWN, vkKeys::PageDown},
        {SDLK_END, vkKeys::End},
        {SDLK_HOME, vkKeys::Home},
        {SDLK_LEFT, vkKeys::Left},
        {SDLK_UP, vkKeys::Up},
        {SDLK_RIGHT, vkKeys::Right},
        {SDLK_DOWN, vkKeys::Down},
        {SDLK_INSERT, vkKeys::Insert},
        {SDLK_DELETE, vkKeys::Delete},
        {SDLK_AC_BACK, vkKeys::HardwareBack},
        {SDLK_VOLUMEDOWN, vkKeys::VolumeDown},
        {SDLK_VOLUMEUP, vkKeys::VolumeUp},
        {SDLK_LSHIFT, vkKeys::Shift},
        {SDLK_RSHIFT, vkKeys::Shift},
        {SDLK_LCTRL, vkKeys::Control},
        {SDLK_RCTRL, vkKeys::Control},
        {SDLK_LALT, vkKeys::Menu},
        {SDLK_RALT, vkKeys::Menu},
        {SDLK_LGUI, vkKeys::LeftWin},
        {SDLK_RGUI, vkKeys::RightWin},
        {SDLK_APPLICATION, vkKeys::Apps},
        {SDLK_PAUSE, vkKeys::Pause},
        {SDLK_CAPSLOCK, vkKeys::CapsLock},
        {SDLK_NUMLOCKCLEAR, vkKeys::NumLock},
        {SDLK_SCROLLLOCK, vkKeys::ScrollLock},
        {SDLK_KP_MULTIPLY, vkKeys::Multiply},
        {SDLK_KP_PLUS, vkKeys::Add},
        {SDLK_KP_MINUS, vkKeys::Subtract},
        {SDLK_KP_PERIOD, vkKeys::Decimal},
        {SDLK_KP_DIVIDE, vkKeys::Divide},
        {SDLK_SEMICOLON, vkKeys::Semicolon},
        {SDLK_EQUALS, vkKeys::Equals},
        {SDLK_COMMA, vkKeys::Comma},
        {SDLK_MINUS, vkKeys::Minus},
        {SDLK_PERIOD, vkKeys::Period},
        {SDLK_SLASH, vkKeys::Slash},
        {SDLK_BACKQUOTE, vkKeys::Backquote},
        {SDLK_LEFTBRACKET, vkKeys::LeftBracket},
        {SDLK_BACKSLASH, vkKeys::Backslash},
        {SDLK_RIGHTBRACKET, vkKeys::RightBracket},
        {SDLK_QUOTE, vkKeys::Quote},
    };
    return keys;
}

/// SDL numbers F1–F12 and F13–F24 in two separate runs.
int FunctionKey(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12) return vkKeys::F1 + (key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return vkKeys::F1 + 12 + (key - SDLK_F13);
    return 0;
}

/// The keypad's digits come in SDL's order 1 … 9, 0.
int KeypadDigit(SDL_Keycode key) {
    if (key == SDLK_KP_0) return vkKeys::Numpad0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vkKeys::Numpad0 + 1 + (key - SDLK_KP_1);
    return 0;
}
} // namespace

int VirtualKeyFromSdl(SDL_Keycode key) {
    // Letters and digits: SDL uses the lower-case character, Windows the upper-case one.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (const int f = FunctionKey(key)) return f;
    if (const int digit = KeypadDigit(key)) return digit;
    const auto& named = NamedKeys();
    const auto it = named.find(key);
    return it == named.end() ? 0 : it->second;
}

TShiftState ShiftStateFromSdl(Uint16 modifiers) {
    TShiftState shift;
    if (modifiers & KMOD_SHIFT) shift.Include(TShiftStateItem::Shift);
    if (modifiers & KMOD_CTRL) shift.Include(TShiftStateItem::Ctrl);
    if (modifiers & KMOD_ALT) shift.Include(TShiftStateItem::Alt);
    if (modifiers & KMOD_GUI) shift.Include(TShiftStateItem::Command);
    return shift;
}

} // namespace kokit::fw
