#include "ScreenParts.h"

namespace kokit::parts {

using namespace kokit::fw;

TText* MakeText(TComponent* owner, TFmxObject* parent, const std::string& name,
                const std::string& text, float fontSize, TAlphaColor color) {
    auto* t = new TText(owner);
    t->SetName(name);
    t->SetParent(parent);
    t->SetText(text);
    t->TextSettings().Font().SetSize(fontSize);
    t->TextSettings().SetFontColor(color);
    t->SetHitTest(false);
    return t;
}

void MakeLink(TText& text, TAlphaColor color, TAlphaColor hoverColor) {
    TText* link = &text;
    link->SetHitTest(true);
    link->TextSettings().SetFontColor(color);
    link->OnMouseEnter = [link, hoverColor](TComponent*) {
        link->TextSettings().SetFontColor(hoverColor);
    };
    link->OnMouseLeave = [link, color](TComponent*) { link->TextSettings().SetFontColor(color); };
}

} // namespace kokit::parts
