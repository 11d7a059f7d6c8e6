#pragma once
// The colours and sizes the framework's pickers and small controls share, so that they
// look like one clean phone UI.

#include <kokit/framework/Types.h>

namespace kokit::fw::look {

inline constexpr TAlphaColor Accent = 0xFF2290FC;       // the system blue of selections
inline constexpr TAlphaColor AccentTint = 0x1F2290FC;   // a selected row's background
inline constexpr TAlphaColor Label = 0xFF1C1C1E;        // primary text
inline constexpr TAlphaColor SecondaryLabel = 0xFF8E8E93;
inline constexpr TAlphaColor Track = 0xFFD9D9DE;         // unfilled slider track
inline constexpr TAlphaColor ControlFill = 0xFFF2F2F7;   // button and field background
inline constexpr TAlphaColor ControlHover = 0xFFE9E9EE;
inline constexpr TAlphaColor ControlPressed = 0xFFDCDCE1;
inline constexpr TAlphaColor Separator = 0xFFD0D0D0;
inline constexpr TAlphaColor Surface = TAlphaColors::White;
inline constexpr TAlphaColor ShadowTone = 0x24000000;    // soft drop shadow under knobs
inline constexpr TAlphaColor KnobRim = 0x33000000;

inline constexpr float CornerRadius = 8;
/// How much a disabled control fades.
inline constexpr float DisabledOpacity = 0.45f;

} // namespace kokit::fw::look
