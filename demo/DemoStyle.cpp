/*
 * Builders the demo screens share for creating and styling controls in code as a form designer
 * would store them: each one names a control, gives it an owner and a parent, and sets its size
 * and look. A screen calls BuildScreenBackground and then BuildEntryColumn on the result; buttons
 * go through CreateButton, which runs the caller's prepare step before the mode preset, and
 * CreateActionButton adds a pill look and a fitted caption on top of that.
 */
#include "DemoStyle.h"

#include <kokit/framework/TextLayout.h>
#include <kokit/markup/CaptionMarkup.h>
#include <kokit/visual/KoButtonPresets.h>

#include <algorithm>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

TRectangle* BuildScreenBackground(TCommonCustomForm& form) {
    auto* background = new TRectangle(&form);
    background->SetName("Rectangle_form");
    background->SetParent(&form);
    background->SetAlign(TAlignLayout::Client);
    background->Fill().SetColor(kScreenFill);
    // No outline, so only the fill shows.
    background->Stroke().SetKind(TBrushKind::None);
    return background;
}

TEntryColumn BuildEntryColumn(TCommonCustomForm& form, TFmxObject* parent, float listHeight) {
    TEntryColumn column;
    column.VertScrollBox_Form = new TVertScrollBox(&form);
    column.VertScrollBox_Form->SetName("VertScrollBox_Form");
    column.VertScrollBox_Form->SetParent(parent);
    column.VertScrollBox_Form->SetAlign(TAlignLayout::Client);
    // Scroll bars stay hidden; the Top-aligned layout keeps its fixed height, so the box scrolls
    // when listHeight exceeds its visible height.
    column.VertScrollBox_Form->SetShowScrollBars(false);

    column.Layout_Form = new TLayout(&form);
    column.Layout_Form->SetName("Layout_Form");
    column.Layout_Form->SetParent(column.VertScrollBox_Form);
    column.Layout_Form->SetHeight(listHeight);
    column.Layout_Form->SetAlign(TAlignLayout::Top);
    return column;
}

void SetSlotText(TKoTextP& slot, const std::string& text, float fontSize, TAlphaColor color,
                 TTextAlign horzAlign, bool wordWrap) {
    slot.SetText(text);
    TTextSettings& s = slot.TextSettings();
    s.Font().SetSize(fontSize);
    s.SetFontColor(color);
    s.SetHorzAlign(horzAlign);
    s.SetWordWrap(wordWrap);
}

void SetSolidFill(TKoButton& button, TAlphaColor color) {
    button.Fill().SetKind(TBrushKind::Solid);
    button.Fill().SetColor(color);
}

// The stroke is made solid, but SetSides limits it to the given sides.
void SetStrokeSides(TKoButton& button, TSides sides, TAlphaColor color) {
    button.Stroke().SetKind(TBrushKind::Solid);
    button.Stroke().SetColor(color);
    button.SetSides(sides);
}

void RemoveStroke(TKoButton& button) { button.Stroke().SetKind(TBrushKind::None); }

// Name, parent and size come first, then prepare; the mode and its preset come after, so the
// preset fits itself to the pictures and slot sizes that prepare set.
TKoButton* CreateButton(TComponent* owner, TFmxObject* parent, const std::string& name,
                        TButtonMode mode, float width, float height,
                        const std::function<void(TKoButton&)>& prepare) {
    auto* button = new TKoButton(owner);
    button->SetName(name);
    button->SetParent(parent);
    button->SetSize(width, height);
    if (prepare) prepare(*button);
    button->SetButtonMode(mode);
    ApplyButtonModePreset(*button);
    return button;
}

void SetCardLook(TKoButton& button) {
    // The same radius on both axes gives circular corners.
    constexpr float radius = 6;
    SetSolidFill(button, TAlphaColors::White);
    button.Stroke().SetKind(TBrushKind::Solid);
    button.Stroke().SetColor(0xFFE2E2E2);
    button.SetXRadius(radius);
    button.SetYRadius(radius);
    button.SetMouseEnterColor(0x0A000000);
    button.SetPressOpacity(0.8f);
}

// Scales the size by width over the measured need, with a floor: a caption needing 200 at 15.1 in
// width 150 gets 15.1 × 150 / 200 ≈ 11.3; in width 100 it would get 7.55, raised to 11.
float FittedFontSize(const std::string& caption, float width, float size) {
    TFont font;
    font.SetSize(size);
    const float needed = MeasureCaptionWidth(font, caption, TTextAlign::Center);
    return needed <= width ? size : std::max(kActionMinFontSize, size * width / needed);
}

TKoButton* CreateActionButton(TComponent* owner, TFmxObject* parent, const std::string& name,
                             const std::string& caption, float width, float height) {
    // Half the height makes each end a full semicircle: 44 high gives radius 22.
    const float radius = height / 2;
    TKoButton* entry = CreateButton(owner, parent, name, TButtonMode::bmOneText, width, height);
    // The caption fits in the width less an inset at each end: the default 300 leaves 272.
    SetSlotText(entry->KoText1(), caption, FittedFontSize(caption, width - 2 * kActionTextInset),
                TAlphaColors::White, TTextAlign::Center);
    SetSolidFill(*entry, kTitleBarBlue);
    RemoveStroke(*entry);
    entry->SetXRadius(radius);
    entry->SetYRadius(radius);
    entry->SetMouseEnterColor(0x18FFFFFF);
    entry->SetMouseDownColor(0x30000000);
    entry->SetPressOpacity(0.85f);
    // Below the full width of 300 (320 less two margins of 10) the caller places the button; at
    // full width it gets side and top margins and stacks below whatever parent already holds.
    if (width < kScreenWidth - 2 * kActionMargin) return entry;
    entry->SetMargins({kActionMargin, kActionMargin, kActionMargin, 0});
    entry->SetAlign(TAlignLayout::Top);
    return entry;
}

TKoText* CreateLabel(TComponent* owner, TFmxObject* parent, const std::string& name,
                     const std::string& text, const TRectF& bounds, float fontSize,
                     TAlphaColor color) {
    auto* label = new TKoText(owner);
    label->SetName(name);
    label->SetParent(parent);
    // Bounds are turned into left, top, width and height; the text is set last, after its font and
    // alignment.
    label->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    label->TextSettings().Font().SetSize(fontSize);
    label->TextSettings().SetFontColor(color);
    label->TextSettings().SetHorzAlign(TTextAlign::Leading);
    label->TextSettings().SetWordWrap(false);
    label->SetText(text);
    return label;
}

} // namespace pkokit
