/*
 * Turns SDL keycodes into Windows virtual-key numbers and SDL modifier bits into shift states.
 * Letters and digits are mapped by arithmetic on the character. Function keys and keypad digits
 * are mapped by offsets within their runs. Every other key is looked up in a fixed table, and
 * anything not found there yields 0.
 */
#include "SdlKeyMap.h"

#include <kokit/framework/Control.h>

#include <unordered_map>

namespace kokit::fw {

namespace {
// Windows virtual-key numbers beyond the ones every control knows (vkKeys).
namespace vk {
// F1 starts a consecutive run up to F24 (112 to 135), and Numpad0 starts ten consecutive keypad
// digits (96 to 105).
constexpr int Shift = 16, Control = 17, Menu = 18, Pause = 19, CapsLock = 20, LeftWin = 91, RightWin = 92, Apps = 93, Numpad0 = 96,
              Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111, F1 = 112,
              NumLock = 144, ScrollLock = 145, Semicolon = 186, Equals = 187, Comma = 188,
              Minus = 189, Period = 190, Slash = 191, Backquote = 192, LeftBracket = 219,
              Backslash = 220, RightBracket = 221, Quote = 222;
} // namespace vk

const std::unordered_map<SDL_Keycode, int>& NamedKeys() {
    // Built once, on the first call. Left and right Shift, Ctrl and Alt share one number, while
    // the two GUI keys keep separate ones. Keypad Enter becomes Return, so the two cannot be told
    // apart.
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
        {SDLK_LSHIFT, vk::Shift},
        {SDLK_RSHIFT, vk::Shift},
        {SDLK_LCTRL, vk::Control},
        {SDLK_RCTRL, vk::Control},
        {SDLK_LALT, vk::Menu},
        {SDLK_RALT, vk::Menu},
        {SDLK_LGUI, vk::LeftWin},
        {SDLK_RGUI, vk::RightWin},
        {SDLK_APPLICATION, vk::Apps},
        {SDLK_PAUSE, vk::Pause},
        {SDLK_CAPSLOCK, vk::CapsLock},
        {SDLK_NUMLOCKCLEAR, vk::NumLock},
        {SDLK_SCROLLLOCK, vk::ScrollLock},
        {SDLK_KP_MULTIPLY, vk::Multiply},
        {SDLK_KP_PLUS, vk::Add},
        {SDLK_KP_MINUS, vk::Subtract},
        {SDLK_KP_PERIOD, vk::Decimal},
        {SDLK_KP_DIVIDE, vk::Divide},
        {SDLK_SEMICOLON, vk::Semicolon},
        {SDLK_EQUALS, vk::Equals},
        {SDLK_COMMA, vk::Comma},
        {SDLK_MINUS, vk::Minus},
        {SDLK_PERIOD, vk::Period},
        {SDLK_SLASH, vk::Slash},
        {SDLK_BACKQUOTE, vk::Backquote},
        {SDLK_LEFTBRACKET, vk::LeftBracket},
        {SDLK_BACKSLASH, vk::Backslash},
        {SDLK_RIGHTBRACKET, vk::RightBracket},
        {SDLK_QUOTE, vk::Quote},
    };
    return keys;
}

/// SDL numbers F1–F12 and F13–F24 in two separate runs.
int FunctionKey(SDL_Keycode key) {
    // F5 gives 112 + 4 = 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
    // F13 gives 112 + 12 + 0 = 124, which continues straight on from F12 at 123.
    if (key >= SDLK_F13 && key <= SDLK_F24) return vk::F1 + 12 + (key - SDLK_F13);
    return 0;
}

/// The keypad's digits come in SDL's order 1 … 9, 0.
int KeypadDigit(SDL_Keycode key) {
    if (key == SDLK_KP_0) return vk::Numpad0;
    // Keypad 1 gives 97 and keypad 9 gives 105.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk::Numpad0 + 1 + (key - SDLK_KP_1);
    return 0;
}
} // namespace

int VirtualKeyFromSdl(SDL_Keycode key) {
    // Letters and digits: SDL uses the lower-case character, Windows the upper-case one.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // The helpers answer 0 for keys outside their ranges, which is safe because no key they do map
    // is numbered 0.
    if (const int f = FunctionKey(key)) return f;
    if (const int digit = KeypadDigit(key)) return digit;
    const auto& named = NamedKeys();
    const auto it = named.find(key);
    // A 0 here tells the caller to drop the key.
    return it == named.end() ? 0 : it->second;
}

TShiftState ShiftStateFromSdl(Uint16 modifiers) {
    TShiftState shift;
    // Each KMOD mask covers both the left and the right key, so either side sets the item.
    if (modifiers & KMOD_SHIFT) shift.Include(TShiftStateItem::Shift);
    if (modifiers & KMOD_CTRL) shift.Include(TShiftStateItem::Ctrl);
    if (modifiers & KMOD_ALT) shift.Include(TShiftStateItem::Alt);
    if (modifiers & KMOD_GUI) shift.Include(TShiftStateItem::Command);
    return shift;
}

} // namespace kokit::fw
