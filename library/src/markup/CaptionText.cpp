#include <kokit/markup/CaptionMarkup.h>

#include "CaptionRenderer.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/framework/TextSettings.h>
#include <kokit/framework/Utf8.h>

#include <algorithm>
#include <limits>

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

float MeasureCaptionWidth(const fw::TFont& Font, const std::string& Text,
                          fw::TTextAlign HorzAlign) {
    // Each run must fit from where the pen stands; the pen then moves by its advance.
    float pen = 0, needed = 0;
    for (const TCaptionRun& run : CaptionRuns(Text, true, 0)) {
        if (run.Text.empty()) continue;
        needed = std::max(needed, pen + fw::MeasureText(run.Text, Font).Width);
        const std::u32string advance = detail::AdvanceMeasured(fw::utf8::Decode(run.Text));
        pen += fw::MeasureText(fw::utf8::Encode(advance), Font).Width;
    }
    // Alignment places the pen by the plain text, which may measure less than the runs.
    const float plain = fw::MeasureText(StripCaptionMarkup(Text), Font).Width;
    switch (HorzAlign) {
    case fw::TTextAlign::Leading: return needed;
    case fw::TTextAlign::Center: return std::max(plain, 2 * needed - plain);
    case fw::TTextAlign::Trailing:
        return needed <= plain + 1 ? plain + 1 : std::numeric_limits<float>::infinity();
    }
    return needed;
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
