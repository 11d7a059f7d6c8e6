#pragma once
// How an editor's text looks on screen: lays out the model's text (with the composition
// spliced in, or masked) in the editor's text box, scrolls it so the caret stays in view,
// maps points to caret positions and back, and paints text, selection, composition
// underline and caret. The editors own one each; the model stays free of geometry.

#include <kokit/framework/TextLayout.h>
#include <kokit/framework/Types.h>

#include <string>

namespace kokit::fw {

class TCanvas;
class TCaret;
class TTextEditModel;
class TTextSettings;

/// Where and how the text is laid out.
struct TTextEditLayoutOptions {
    TRectF Box;            // the text area, in the editor's coordinates
    bool WordWrap = false; // wrap at the box width, else scroll sideways
    TTextAlign VertAlign = TTextAlign::Center;
    bool Masked = false;  // show a bullet for every character
    float CaretWidth = 0; // room the caret needs after the last character
};

/// What one paint shows besides the text.
struct TTextEditPaintOptions {
    bool ShowSelection = false;
    TAlphaColor SelectionColor = 0;
    std::string Prompt; // shown while there is no text
    TAlphaColor PromptColor = 0;
    TRectF Clip; // nothing is drawn outside it
    float Opacity = 1;
};

class TTextEditView {
public:
    explicit TTextEditView(const TTextEditModel& model);

    /// Lays the current text out again and keeps the scroll position in range.
    void Update(const TTextSettings& settings, const TTextEditLayoutOptions& options);

    const TRectF& Box() const { return FOptions.Box; }
    /// Size of the laid-out text (at least one line high).
    TSizeF ContentSize() const { return FContent; }
    /// How far the text is scrolled inside the box (0,0 when it fits).
    TPointF Scroll() const { return FScroll; }
    /// Scrolls (clamped to the text); false when the position did not change.
    bool SetScroll(TPointF scroll);
    /// Scrolls just enough for the caret to be inside the box.
    void ScrollToCaret();

    /// The model position nearest to a point in the editor's coordinates.
    int PositionAt(TPointF point) const;
    /// The caret line at a model position, in the editor's coordinates.
    TRectF CaretRect(int pos) const;
    /// Where the caret is drawn: the model's caret, or the input method's cursor inside
    /// the composition.
    TRectF CaretRect() const;
    /// Start and end of the line on screen (a wrapped line ends before the wrap) holding
    /// a position.
    int ScreenLineStart(int pos) const;
    int ScreenLineEnd(int pos) const;
    /// The position a distance above (dy < 0) or below a position's line, at column x;
    /// past the first or last line it is the start or end of the text.
    int PositionAtOffset(int pos, float x, float dy) const;

    void Paint(TCanvas& canvas, const TCaret& caret, const TTextEditPaintOptions& options);

private:
    /// Model positions and positions in the shown text differ by the composition.
    int ToShown(int pos) const;
    int FromShown(int shown) const;
    std::string ShownText() const;
    /// Places the layout for the current scroll position.
    void Place();
    TSizeF MaxScroll() const;
    void PaintSelection(TCanvas& canvas, const TTextEditPaintOptions& options) const;
    void PaintCompositionUnderline(TCanvas& canvas, float opacity) const;
    void PaintPrompt(TCanvas& canvas, const TTextSettings& settings,
                     const TTextEditPaintOptions& options) const;

    const TTextEditModel& FModel;
    const TTextSettings* FSettings = nullptr;
    TTextEditLayoutOptions FOptions;
    TTextLayout FLayout;
    TSizeF FContent;
    float FLineHeight = 0;
    TPointF FScroll;
};

} // namespace kokit::fw
