#include "CaptionRenderer.h"

#include "LineBreakRules.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/Utf8.h>

#include <algorithm>

namespace kokit::detail {

namespace {

const std::u32string Ellipsis = U"...";
// Text measures are exact (unrounded) floats; a piece measured to end right at the edge
// must still count as fitting.
constexpr float FitTolerance = 0.001f;

bool Fits(float width, float space) { return width <= space + FitTolerance; }

bool IsBlank(const std::u32string& text) {
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c <= U' '; });
}

} // namespace

TCaptionRenderer::TCaptionRenderer(fw::TCanvas& canvas, const fw::TRectF& rect, float opacity,
                                   bool wordWrap)
    : FCanvas(canvas), FRect(rect), FOpacity(opacity), FWordWrap(wordWrap),
      FLeftMargin(rect.Left), FPen(rect.TopLeft()), FLineStart(rect.Left) {}

void TCaptionRenderer::AlignPen(const std::string& plainText, fw::TTextAlign horzAlign,
                                fw::TTextAlign vertAlign) {
    // Alignment positions the start of the caption; an overflowing caption is pushed
    // left or up, but never off the canvas.
    const float width = FCanvas.TextWidth(plainText);
    if (horzAlign == fw::TTextAlign::Center)
        FPen.X = std::max(0.0f, FRect.Left + (FRect.Width() - width) / 2);
    else if (horzAlign == fw::TTextAlign::Trailing)
        FPen.X = std::max(0.0f, FRect.Left + FRect.Width() - width - 1);

    FLineStart = FPen.X;
    if (vertAlign == fw::TTextAlign::Leading) return;
    const float height = MeasureTextHeight(FCanvas, plainText, FWordWrap, FRect.Width());
    if (vertAlign == fw::TTextAlign::Center)
        FPen.Y = std::max(0.0f, FRect.Top + (FRect.Height() - height) / 2);
    else
        FPen.Y = std::max(0.0f, FRect.Top + FRect.Height() - height);
}

void TCaptionRenderer::DrawRuns(const std::vector<TCaptionRun>& runs) {
    for (const TCaptionRun& run : runs) {
        // Empty runs (left by closing tags) have nothing to place.
        if (run.Text.empty()) continue;
        FCanvas.Fill().SetKind(fw::TBrushKind::Solid);
        FCanvas.Fill().SetColor(run.Color);
        const std::u32string text = fw::utf8::Decode(run.Text);
        if (!FWordWrap) {
            if (!DrawShortened(text)) return;
        } else if (Fits(Width(text), SpaceLeft())) {
            DrawPiece(text);
            FPen.X += Advance(text);
        } else {
            DrawWrapped(text);
        }
    }
}

bool TCaptionRenderer::DrawShortened(const std::u32string& run) {
    if (Fits(Width(run), SpaceLeft())) {
        DrawPiece(run);
        FPen.X += Advance(run);
        return true;
    }
    DrawPiece(run.substr(0, FittingLength(run, SpaceLeft(), Ellipsis)) + Ellipsis);
    return false;
}

void TCaptionRenderer::DrawWrapped(std::u32string run) {
    while (!run.empty()) {
        // A character wider than a whole line would never fit anywhere.
        if (!Fits(Width(run.substr(0, 1)), LineWidth())) return;
        // When not even one character fits on this line, the piece is empty and the
        // run moves to the next line.
        const std::size_t length =
            AdjustLineBreak(run, FittingLength(run, SpaceLeft()), FPen.X > FLineStart);
        const std::u32string piece = run.substr(0, length);
        std::u32string rest = run.substr(length);
        const float pieceLeft = FPen.X;
        DrawPiece(piece);
        if (rest.empty()) {
            // The last piece leaves the pen just after it, where the next run goes on.
            FPen.X = pieceLeft + Advance(piece);
            return;
        }
        FPen.Y += LineHeight(rest);
        FPen.X = FLineStart = FLeftMargin;
        if (!IsBlank(piece) && IsBlank(rest)) FPen.X += Advance(piece);
        run = std::move(rest);
    }
}

std::size_t TCaptionRenderer::FittingLength(const std::u32string& run, float space,
                                            const std::u32string& suffix) {
    std::size_t length = 0;
    while (length < run.size() && Fits(Width(run.substr(0, length + 1) + suffix), space))
        ++length;
    return length;
}

void TCaptionRenderer::DrawPiece(const std::u32string& piece) {
    if (piece.empty()) return;
    // Single-line drawing from the pen; the box only anchors the text, nothing is clipped.
    const fw::TRectF box{FPen.X, FPen.Y, std::max(FPen.X, FRect.Right),
                         std::max(FPen.Y, FRect.Bottom)};
    FCanvas.FillText(box, fw::utf8::Encode(piece), false, FOpacity, fw::TTextAlign::Leading,
                     fw::TTextAlign::Leading);
}

float TCaptionRenderer::Width(const std::u32string& text) {
    return FCanvas.TextWidth(fw::utf8::Encode(text));
}

std::u32string AdvanceMeasured(std::u32string text) {
    std::replace(text.begin(), text.end(), U' ', U'_');
    return text;
}

float TCaptionRenderer::Advance(const std::u32string& text) { return Width(AdvanceMeasured(text)); }

float TCaptionRenderer::LineHeight(const std::u32string& text) {
    return FCanvas.TextHeight(fw::utf8::Encode(text));
}

} // namespace kokit::detail
