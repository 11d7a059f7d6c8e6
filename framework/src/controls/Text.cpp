/*
 * Implements a text label that can size itself to its wrapped text. Changes to the text or
 * settings go through Changed, which re-measures and repaints. AdjustSize lays the text out in a
 * box bounded by the current size on the axes the alignment fixes and by FMaxSize on the others,
 * then sets the size. FAdjusting keeps the Resize caused by that SetSize from running AdjustSize
 * again.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Text.h>

#include <algorithm>

namespace kokit::fw {

namespace {
using A = TAlignLayout;

// These are the alignments under which the parent sets the width, which AdjustSize then leaves
// alone.
bool AlignFixesWidth(A a) {
    switch (a) {
    case A::Top:
    case A::Bottom:
    case A::MostTop:
    case A::MostBottom:
    case A::Client:
    case A::Contents:
    case A::Horizontal:
    case A::VertCenter:
    case A::Fit:
        return true;
    default:
        return false;
    }
}

// These are the alignments under which the parent sets the height.
bool AlignFixesHeight(A a) {
    switch (a) {
    case A::Left:
    case A::Right:
    case A::MostLeft:
    case A::MostRight:
    case A::Client:
    case A::Contents:
    case A::Vertical:
    case A::HorzCenter:
    case A::Fit:
        return true;
    default:
        return false;
    }
}
} // namespace

TText::TText(TComponent* AOwner) : TControl(AOwner) {
    FTextSettings.SetHorzAlign(TTextAlign::Center);
    FTextSettings.SetVertAlign(TTextAlign::Center);
    FTextSettings.SetWordWrap(true);
    FTextSettings.OnChanged = [this] { Changed(); };
}

void TText::SetText(const std::string& v) {
    if (v == FText) return;
    FText = v;
    Changed();
}

void TText::SetAutoSize(bool v) {
    if (v == FAutoSize) return;
    FAutoSize = v;
    AdjustSize();
}

void TText::SetMaxSize(TSizeF v) {
    if (v == FMaxSize) return;
    FMaxSize = v;
    AdjustSize();
}

void TText::Changed() {
    AdjustSize();
    Repaint();
}

void TText::Resize() {
    // A new width may rewrap the text, and so change the height it needs.
    if (!FAdjusting) AdjustSize();
    TControl::Resize();
}

void TText::Loaded() {
    TControl::Loaded();
    // AdjustSize does nothing while IsLoading holds, so the sizing happens here, once after all
    // properties are read.
    AdjustSize();
}

void TText::PrepareLayout(TSizeF box) {
    FLayout.BeginUpdate();
    FLayout.SetText(FText);
    FLayout.ApplySettings(FTextSettings);
    FLayout.SetMaxSize(box);
    FLayout.SetTopLeft({0, 0});
    FLayout.EndUpdate();
}

void TText::AdjustSize() {
    if (!FAutoSize || FAdjusting || IsLoading()) return;
    const bool widthFixed = AlignFixesWidth(Align());
    const bool heightFixed = AlignFixesHeight(Align());
    // A fixed axis lays out within the current size, so a Top-aligned label wraps at its width; a
    // free axis is limited by FMaxSize.
    PrepareLayout(
        {widthFixed ? Width() : FMaxSize.Width, heightFixed ? Height() : FMaxSize.Height});
    const TRectF text = FLayout.TextRect();
    // A free axis takes the text's extent, capped by FMaxSize.
    const float w = widthFixed ? Width() : std::min(text.Width(), FMaxSize.Width);
    const float h = heightFixed ? Height() : std::min(text.Height(), FMaxSize.Height);
    FAdjusting = true;
    SetSize(w, h);
    FAdjusting = false;
}

void TText::Paint(TCanvas& canvas) {
    if (FText.empty()) return;
    // Painting always lays out at the current size, which can differ from the box that AdjustSize
    // measured in.
    PrepareLayout(Size());
    FLayout.SetOpacity(AbsoluteOpacity());
    FLayout.RenderLayout(canvas);
}

} // namespace kokit::fw
