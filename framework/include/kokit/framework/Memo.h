#pragma once
// TMemo: a multi-line text box. The text wraps at the box width (unless word wrap is
// switched off in TextSettings, when it scrolls sideways), scrolls vertically to keep the
// caret in view, and Return breaks the line. Lines gives a line-by-line view of the text.
// The thin scroll bar along the right edge widens under the pointer and can be dragged;
// a press beside its thumb scrolls a page.

#include <kokit/framework/TextEditor.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit::fw {

class TMemo;
class TScrollBarDrag;
struct TScrollThumb;

/// The memo's text as lines, split at its line breaks, like a string list. Every change
/// goes through the memo's Text, so it raises the memo's change events.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

    /// 0 for an empty text.
    int Count() const;
    /// Throws std::out_of_range for an index outside 0 .. Count() - 1.
    std::string operator[](int index) const;
    void Add(const std::string& line);
    /// index may be Count() (same as Add).
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void Clear();

private:
    std::vector<std::string> Split() const;
    void Assign(const std::vector<std::string>& lines);
    void CheckIndex(int index, int count) const;

    TMemo& FMemo;
};

class TMemo : public TCustomTextEditor {
public:
    static constexpr float DefaultWidth = 200;
    static constexpr float DefaultHeight = 100;
    static constexpr float ScrollBarWidth = 3;
    /// The bar's width while the pointer is over it or drags it.
    static constexpr float HotScrollBarWidth = 6;
    static constexpr float MinScrollThumb = 16;
    static constexpr TAlphaColor ScrollBarColor = 0x66000000;

    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TMemoLines& Lines() { return FLines; }
    const TMemoLines& Lines() const { return FLines; }

    /// The laid-out text's extent, from (0,0).
    TRectF ContentBounds() const;
    /// How far the text is scrolled: the content point at the top-left of the text box.
    TPointF ViewportPosition() const;
    void SetViewportPosition(TPointF p);
    void ScrollBy(float dx, float dy);
    /// Puts the caret after the last character and scrolls the last line into view.
    void GoToTextEnd();

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void DoMouseLeave() override;

protected:
    bool WrapsText() const override { return TextSettings().WordWrap(); }
    TTextAlign VerticalTextAlign() const override { return TTextAlign::Leading; }
    void ReturnPressed(int& Key) override;
    void Paint(TCanvas& canvas) override;

private:
    TScrollThumb Thumb() const;
    /// Whether a local point lies in the strip along the right edge that takes presses
    /// for the bar (only while the text overflows).
    bool InBarStrip(TPointF p) const;
    void SetBarHot(bool v);
    void PaintScrollBar(TCanvas& canvas) const;

    TMemoLines FLines{*this};
    std::unique_ptr<TScrollBarDrag> FBarDrag;
    bool FBarHot = false;
};

} // namespace kokit::fw
