#pragma once
// Key codes as the application sees them in KeyDown/KeyUp: the Windows virtual-key
// numbers, plus the phone keys (hardware back, volume). Letters and digits are their
// upper-case ASCII codes ('A', '0'); every backend maps its own key numbers onto these.

namespace kokit::fw::vkKeys {

inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Pause = 19, CapsLock = 20, Escape = 27, Space = 32, PageUp = 33,
                     PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
                     Down = 40, Insert = 45, Delete = 46, LeftWin = 91, RightWin = 92, Apps = 93,
                     Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110,
                     Divide = 111, F1 = 112, HardwareBack = 137, NumLock = 144,
                     ScrollLock = 145, VolumeDown = 174, VolumeUp = 175, Semicolon = 186,
                     Equals = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                     Backquote = 192, LeftBracket = 219, Backslash = 220, RightBracket = 221,
                     Quote = 222;

} // namespace kokit::fw::vkKeys
