// The slider selector of the universal dialog's "滑动选择" types.

#include "UniversalDialog.h"

#include <stdexcept>

#if __has_include(<kokit/dialogs/SliderSelect.h>)
#include <kokit/core/Helpers.h>
#include <kokit/dialogs/SliderSelect.h>
#include <kokit/dialogs/SlideSelectDefinition.h>
#include <kokit/framework/Rectangle.h>

#include <algorithm>

namespace kokit {

namespace {

constexpr float SliderHeight = 220;
constexpr float SliderTopMargin = 5;

// Dialog body holding a multi-column slider selector built from a parsed definition text; the
// panel owns the slider and the body keeps only a weak reference to it.
class TSliderBody final : public TDialogBody {
public:
    TSliderBody(fw::TRectangle& panel, fw::TRectangle& frame, const std::string& suffix,
                int columns, const std::string& definitionText) {
        const TSlideSelectDefinition definition = TSlideSelectDefinition::Parse(definitionText);
        // The requested count is capped at the definition's Columns(); a zero or negative request
        // builds no columns.
        columns = std::min(columns, definition.Columns());
        auto* slider = new TSliderSelect(&panel);
        FSlider = slider;
        slider->SetName("KoDialog_SliderSelect_name" + suffix);
        slider->SetParent(&frame);
        slider->SetTagString(suffix);
        slider->SetHeight(SliderHeight);
        slider->SetMargins({0, SliderTopMargin, 0, 0});
        slider->SetColumnNum(columns);
        // Set up at once, so that no later step can meet a freed slider and OK always
        // reads set-up columns.
        for (int i = 0; i < columns; ++i) {
            const auto [first, last] = definition.Ranges[std::size_t(i)];
            // Each column is filled from NumberListText(first, last) and split on ','.
            slider->Column(i)->Ini(NumberListText(first, last), ',');
        }
        // Defaults are selected in a second pass, after every column has its items.
        for (int j = 0; j < columns; ++j)
            slider->Column(j)->SelectIndex(definition.Defaults[std::size_t(j)]);
        slider->SetAlign(fw::TAlignLayout::Client);
    }

    // The height is fixed and does not depend on the column count.
    float BodyHeight() const override { return SliderHeight; }

    /// The chosen texts joined by "," on OK; the slider is not read on Cancel.
    std::optional<std::string> Result(bool ok) const override {
        const TSliderSelect* slider = FSlider.Get();
        if (!ok || !slider || !slider->Visible()) return std::nullopt;
        std::string result;
        // Each column's text gets a trailing comma, then leading and trailing commas are cut off:
        // texts "3", "", "5" give "3,,5," and then "3,,5", and columns that are all empty give "".
        for (int i = 0; i < slider->ColumnNum(); ++i) result += slider->Column(i)->GetString() + ",";
        const auto first = result.find_first_not_of(',');
        if (first == std::string::npos) return std::string();
        return result.substr(first, result.find_last_not_of(',') - first + 1);
    }

private:
    fw::TWeakRef<TSliderSelect> FSlider;
};

} // namespace

// Factory through which the universal dialog gets a slider body built from the definition text.
std::unique_ptr<TDialogBody> CreateSliderBody(fw::TRectangle& panel, fw::TRectangle& frame,
                                              const std::string& suffix, int columns,
                                              const std::string& definition) {
    return std::make_unique<TSliderBody>(panel, frame, suffix, columns, definition);
}

} // namespace kokit

#else

namespace kokit {

// Without the slider header the build still links, but asking for a slider body throws
// logic_error.
std::unique_ptr<TDialogBody> CreateSliderBody(fw::TRectangle&, fw::TRectangle&,
                                              const std::string&, int, const std::string&) {
    throw std::logic_error("This build of Kokit has no slider selector");
}

} // namespace kokit

#endif
