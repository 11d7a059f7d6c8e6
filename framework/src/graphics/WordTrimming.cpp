#include "WordTrimming.h"

#include "PangoText.h"

#include <vector>

namespace kokit::fw::detail {

namespace {

constexpr const char* Ellipsis = "\u2026";

bool Overflows(PangoLayout* layout, bool wordWrap, TSizeF maxSize) {
    const PangoRectangle r = LogicalExtents(layout);
    return wordWrap ? r.height > ToPango(maxSize.Height) : r.width > ToPango(maxSize.Width);
}

std::string TrimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.pop_back();
    return text;
}

/// Byte offsets where a line may break inside the text: the ends of its words.
std::vector<std::size_t> WordEnds(PangoLayout* layout, const std::string& text) {
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    std::vector<std::size_t> ends;
    const char* p = text.data();
    // attrs[i] describes the position before character i; the last is the text's end.
    for (int i = 1; i < attrCount - 1; ++i) {
        p = g_utf8_next_char(p);
        if (attrs[i].is_line_break) ends.push_back(std::size_t(p - text.data()));
    }
    return ends;
}

} // namespace

std::optional<std::string> TrimToWords(PangoLayout* layout, const std::string& text, bool wordWrap,
                                       TSizeF maxSize) {
    SetLayoutText(layout, text);
    if (!Overflows(layout, wordWrap, maxSize)) return text;
    const std::vector<std::size_t> ends = WordEnds(layout, text);
    std::optional<std::string> best;
    int lo = 0, hi = int(ends.size()) - 1;
    while (lo <= hi) { // a longer prefix never fits where a shorter one does not
        const int mid = (lo + hi) / 2;
        const std::string candidate =
            TrimmedRight(text.substr(0, ends[std::size_t(mid)])) + Ellipsis;
        SetLayoutText(layout, candidate);
        if (Overflows(layout, wordWrap, maxSize)) {
            hi = mid - 1;
        } else {
            best = candidate;
            lo = mid + 1;
        }
    }
    return best;
}

} // namespace kokit::fw::detail
