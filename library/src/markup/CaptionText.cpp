#include <kokit/markup/CaptionMarkup.h>

#include "CaptionRenderer.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/framework/TextSettings.h>

namespace kokit {

namespace {

std::vector<TCaptionRun> CaptionRuns(const std::string& text, bool markupOn,
                                     fw::TAlphaColor defaultColor) {
    if (!markupOn) return {{text, defaultColor}};
    std::vector<TCaptionRun> runs;
    for (const std::string& run : SplitCaptionMarkup(text))
        runs.push_back(ReadCaptionRun(run, defaultColor));
    return runs;
}

} // namespace

float MeasureTextHeight(fw::TCanvas& Canvas, const std::string& Text, bool WordWrap, float Width) {
    // A width of 0 means no limit: the text then keeps its lines as they are.
    return fw::MeasureText(Text, Canvas.Font(), WordWrap ? Width : 0).Height;
}

void DrawCaptionText(fw::TCanvas& Canvas, const fw::TRectF& Rect, const std::string& Text,
                     bool MarkupOn, float Opacity, const fw::TTextSettings& TextSettings) {
    if (Text.empty()) return;
    fw::TCanvasSaveState keepCallersSettings(Canvas);
    Canvas.Font().Assign(TextSettings.Font());

    detail::TCaptionRenderer renderer(Canvas, Rect, Opacity, TextSettings.WordWrap());
    renderer.AlignPen(MarkupOn ? StripCaptionMarkup(Text) : Text, TextSettings.HorzAlign(),
                      TextSettings.VertAlign());
    renderer.DrawRuns(CaptionRuns(Text, MarkupOn, TextSettings.FontColor()));
}

} // namespace kokit
