/*
 * A multi-line text editor with word wrap, its own vertical scroll bar and a line-oriented view of
 * its text. TMemoLines keeps no state: each call splits the memo's text on '\n', and each edit
 * joins the lines back together and sets the whole text. Every line operation therefore costs the
 * length of the whole text. The scroll bar is drawn over the editor and dragged through a
 * TScrollBarDrag. Presses inside the bar strip bypass the editor so the caret stays put, and all
 * other input goes on to TCustomTextEditor.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Memo.h>

#include "ScrollBarDrag.h"
#include "TextEditView.h"

#include <algorithm>
#include <stdexcept>

namespace kokit::fw {

// ---- lines -----------------------------------------------------------------------------

std::vector<std::string> TMemoLines::Split() const {
    std::vector<std::string> lines;
    const std::string& text = FMemo.Text();
    // An empty text has no lines, while "a\n" splits into "a" and an empty last line.
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

void TMemoLines::Assign(const std::vector<std::string>& lines) {
    std::string text;
    // Lines are joined with '\n' between them and none after the last.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    FMemo.SetText(text);
}

void TMemoLines::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count)
        throw std::out_of_range("memo line " + std::to_string(index) +
                                " does not exist (the memo has " + std::to_string(count) +
                                " lines)");
}

int TMemoLines::Count() const {
    return int(Split().size());
}

std::string TMemoLines::operator[](int index) const {
    const std::vector<std::string> lines = Split();
    CheckIndex(index, int(lines.size()));
    return lines[std::size_t(index)];
}

void TMemoLines::Add(const std::string& line) {
    Insert(Count(), line);
}

void TMemoLines::Insert(int index, const std::string& line) {
    std::vector<std::string> lines = Split();
    // The count plus one is allowed here so that a line can be appended.
    CheckIndex(index, int(lines.size()) + 1);
    lines.insert(lines.begin() + index, line);
    Assign(lines);
}

void TMemoLines::Delete(int index) {
    std::vector<std::string> lines = Split();
    CheckIndex(index, int(lines.size()));
    lines.erase(lines.begin() + index);
    Assign(lines);
}

void TMemoLines::Clear() {
    FMemo.SetText({});
}

// ---- memo ------------------------------------------------------------------------------

TMemo::TMemo(TComponent* AOwner)
    : TCustomTextEditor(AOwner, true), FBarDrag(std::make_unique<TScrollBarDrag>()) {
    SetSize(DefaultWidth, DefaultHeight);
    // Text starts at the top and wraps at the box width.
    TextSettings().SetVertAlign(TTextAlign::Leading);
    TextSettings().SetWordWrap(true);
}

TMemo::~TMemo() = default;

TRectF TMemo::ContentBounds() const {
    const TSizeF size = View().ContentSize();
    return TRectF::FromSize(size.Width, size.Height);
}

TPointF TMemo::ViewportPosition() const {
    return View().Scroll();
}

void TMemo::SetViewportPosition(TPointF p) {
    // Repaints only when the view reports that the scroll position actually moved.
    if (View().SetScroll(p)) Repaint();
}

void TMemo::ScrollBy(float dx, float dy) {
    const TPointF at = ViewportPosition();
    SetViewportPosition({at.X + dx, at.Y + dy});
}

void TMemo::GoToTextEnd() {
    SetCaretPosition(EditModel().Length());
}

void TMemo::ReturnPressed(int& Key) {
    // A read-only memo returns before Key is cleared, so the key stays unhandled.
    if (ReadOnly()) return;
    UserEdited(EditModel().Insert("\n"));
    // Clearing Key marks the Return as handled.
    Key = 0;
}

void TMemo::Paint(TCanvas& canvas) {
    TCustomTextEditor::Paint(canvas);
    PaintScrollBar(canvas);
}

// ---- scroll bar ------------------------------------------------------------------------

TScrollThumb TMemo::Thumb() const {
    const TTextEditView& view = View();
    const TRectF& box = view.Box();
    // The track and the page are both the editor box's height, and the content height sets the
    // thumb's length.
    return ThumbFor(box.Top, box.Height(), box.Height(), view.ContentSize().Height,
                    MinScrollThumb);
}

bool TMemo::InBarStrip(TPointF p) const {
    return p.X >= Width() - TScrollBarDrag::GrabWidth && p.X <= Width() && p.Y >= 0 &&
           p.Y <= Height() && Thumb().Scrolls();
}

void TMemo::SetBarHot(bool v) {
    if (v == FBarHot) return;
    FBarHot = v;
    Repaint();
}

void TMemo::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button != TMouseButton::Left || !InBarStrip({X, Y})) {
        TCustomTextEditor::MouseDown(Button, Shift, X, Y);
        return;
    }
    TWeakRef<TMemo> alive(this);
    TControl::MouseDown(Button, Shift, X, Y); // focus and events, but no caret move
    if (!alive) return;
    const TTextEditView& view = View();
    // A page is at least as tall as the caret, even in a very low box.
    const float page = std::max(view.CaretRect(0).Height(), view.Box().Height());
    SetViewportPosition({view.Scroll().X, FBarDrag->Press(Thumb(), view.Scroll().Y, Y, page)});
    // Repaints even when the position did not change, so the wide bar shows at once.
    Repaint();
}

void TMemo::MouseMove(TShiftState Shift, float X, float Y) {
    if (!FBarDrag->Dragging()) {
        // Outside a drag, the bar widens when the pointer enters its strip.
        SetBarHot(InBarStrip({X, Y}));
        TCustomTextEditor::MouseMove(Shift, X, Y);
        return;
    }
    TWeakRef<TMemo> alive(this);
    TControl::MouseMove(Shift, X, Y);
    // TControl's handlers may destroy the memo, so the scroll is set only if it survived.
    if (alive) SetViewportPosition({ViewportPosition().X, FBarDrag->Move(Thumb(), Y)});
}

void TMemo::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == TMouseButton::Left && FBarDrag->Dragging()) {
        FBarDrag->Release();
        // The bar stays wide if the release happens over it.
        SetBarHot(InBarStrip({X, Y}));
    }
    TCustomTextEditor::MouseUp(Button, Shift, X, Y);
}

void TMemo::DoMouseLeave() {
    // A held bar stays wide when the pointer leaves the control.
    if (!FBarDrag->Dragging()) SetBarHot(false);
    TCustomTextEditor::DoMouseLeave();
}

void TMemo::PaintScrollBar(TCanvas& canvas) const {
    const TScrollThumb thumb = Thumb();
    if (!thumb.Scrolls()) return;
    const float top = thumb.Top(View().Scroll().Y);
    // The bar is wider while hovered or dragged.
    const float width = FBarHot || FBarDrag->Dragging() ? HotScrollBarWidth : ScrollBarWidth;
    // The right edge stays half a normal width in from the control's edge, so a widening bar grows
    // to the left.
    const float right = Width() - ScrollBarWidth / 2;
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(ScrollBarColor);
    // A corner radius of half the width gives the bar round ends.
    canvas.FillRect({right - width, top, right, top + thumb.Length}, width / 2, width / 2,
                    AllCorners, AbsoluteOpacity());
}

} // namespace kokit::fw
