#pragma once
// The round "×" inside an edit that empties it. Make it a child of a TEdit: it sits at
// the edit's right end and shows only while the edit holds text. It never takes the
// focus, so typing goes on in the edit after a click.

#include <kokit/framework/Control.h>

namespace kokit::fw {

class TClearEditButton : public TControl {
public:
    static constexpr float DefaultWidth = 20;
    static constexpr float GlyphDiameter = 16;
    static constexpr TAlphaColor GlyphColor = 0xFFC4C4C8;
    static constexpr TAlphaColor CrossColor = TAlphaColors::White;

    explicit TClearEditButton(TComponent* AOwner);

    /// Empties the parent editor (unless it is read-only), then raises OnClick.
    void Click() override;

protected:
    void Paint(TCanvas& canvas) override;
};

} // namespace kokit::fw
