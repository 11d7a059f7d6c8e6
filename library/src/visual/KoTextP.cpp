/*
 * A button slot holding text settings: centred, word-wrapped, untrimmed black text at the default
 * size, and any change to these settings is reported through the slot's Changed.
 */
#include <kokit/visual/KoTextP.h>

namespace kokit {

TKoTextP::TKoTextP(TKoButton& AButton) : TKoSlot(AButton) {
    FTextSettings.Font().SetSize(DefaultFontSize);
    FTextSettings.SetFontColor(fw::TAlphaColors::Black);
    FTextSettings.SetTrimming(fw::TTextTrimming::None);
    FTextSettings.SetWordWrap(true);
    FTextSettings.SetHorzAlign(fw::TTextAlign::Center);
    FTextSettings.SetVertAlign(fw::TTextAlign::Center);
    FTextSettings.OnChanged = [this] { Changed(); };
}

} // namespace kokit
