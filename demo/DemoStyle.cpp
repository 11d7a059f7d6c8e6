#include "DemoStyle.h"

#include <kokit/visual/KoButtonPresets.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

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

void SetStrokeSides(TKoButton& button, TSides sides, TAlphaColor color) {
    button.Stroke().SetKind(TBrushKind::Solid);
    button.Stroke().SetColor(color);
    button.SetSides(sides);
}

void RemoveStroke(TKoButton& button) { button.Stroke().SetKind(TBrushKind::None); }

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

} // namespace pkokit
