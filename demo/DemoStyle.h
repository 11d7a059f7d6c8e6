#pragma once
// Small builders the demo's screens share: a configured text slot, the look of a list
// row, colours.

#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/visual/KoButton.h>
#include <kokit/visual/KoText.h>

#include <functional>
#include <string>

namespace pkokit {

inline constexpr kokit::fw::TAlphaColor kScreenFill = 0xFFFCFCFC;
inline constexpr kokit::fw::TAlphaColor kTitleBarBlue = 0xFF18B4ED;
inline constexpr kokit::fw::TAlphaColor kEntryTextColor = 0xFF272727;
inline constexpr kokit::fw::TAlphaColor kEntryLineColor = 0xFFA3110B;
inline constexpr kokit::fw::TAlphaColor kNone = 0x00000000;

/// "Rectangle_form": the screen's background, filling the form; everything else lies on it.
kokit::fw::TRectangle* BuildScreenBackground(kokit::fw::TCommonCustomForm& form);

/// "VertScrollBox_Form" filling what the bars leave of parent, holding "Layout_Form", the
/// column of the screen's entries (listHeight high).
struct TEntryColumn {
    kokit::fw::TVertScrollBox* VertScrollBox_Form = nullptr;
    kokit::fw::TLayout* Layout_Form = nullptr;
};
TEntryColumn BuildEntryColumn(kokit::fw::TCommonCustomForm& form, kokit::fw::TFmxObject* parent,
                              float listHeight);

/// Sets a text slot's text and font in one call.
void SetSlotText(kokit::TKoTextP& slot, const std::string& text, float fontSize,
                 kokit::fw::TAlphaColor color, kokit::fw::TTextAlign horzAlign,
                 bool wordWrap = false);

/// A solid fill, and a stroke drawn only on the given sides (or none).
void SetSolidFill(kokit::TKoButton& button, kokit::fw::TAlphaColor color);
void SetStrokeSides(kokit::TKoButton& button, kokit::fw::TSides sides,
                    kokit::fw::TAlphaColor color);
void RemoveStroke(kokit::TKoButton& button);

/// A new button owned by owner, placed on parent, named, sized, switched to mode and
/// arranged by that mode's preset, as a designer would have stored it. prepare runs
/// before the preset (pictures and slot sizes the preset fits itself to).
kokit::TKoButton* CreateButton(kokit::fw::TComponent* owner, kokit::fw::TFmxObject* parent,
                               const std::string& name, kokit::TButtonMode mode, float width,
                               float height,
                               const std::function<void(kokit::TKoButton&)>& prepare = {});

/// Every screen of the demo is this wide.
inline constexpr float kScreenWidth = 320;
inline constexpr float kEntryHeight = 44;
inline constexpr kokit::fw::TAlphaColor kTomato = 0xFFFF6347;

/// The showcases' light look: white, a faint outline, rounded corners, a faint hover.
void SetCardLook(kokit::TKoButton& button);
inline constexpr float kActionMargin = 10;
inline constexpr float kActionFontSize = 15.1f;
/// Room an action button's caption keeps from its rounded ends.
inline constexpr float kActionTextInset = 14;
/// A caption too long for its button or bar is drawn smaller, down to this size, to stay
/// whole.
inline constexpr float kActionMinFontSize = 11;

/// The font size, at most size, at which caption (mark-up allowed) fits centred in width on
/// one line; never below kActionMinFontSize.
float FittedFontSize(const std::string& caption, float width, float size = kActionFontSize);

/// The showcase screens' action button: a blue pill with a white caption. Full width,
/// it is aligned to the top of parent below what is already there; narrower, it is
/// placed by the caller.
kokit::TKoButton* CreateActionButton(kokit::fw::TComponent* owner, kokit::fw::TFmxObject* parent,
                                    const std::string& name, const std::string& caption,
                                    float width = kScreenWidth - 2 * kActionMargin,
                                    float height = kEntryHeight);

/// A label at bounds (left-aligned, one line unless it wraps).
kokit::TKoText* CreateLabel(kokit::fw::TComponent* owner, kokit::fw::TFmxObject* parent,
                            const std::string& name, const std::string& text,
                            const kokit::fw::TRectF& bounds, float fontSize = 14,
                            kokit::fw::TAlphaColor color = kEntryTextColor);

} // namespace pkokit
