// The slider selector of the universal dialog's "滑动选择" types.

#include "UniversalDialog.h"

#include <kokit/core/Helpers.h>
#include <kokit/dialogs/SliderSelect.h>
#include <kokit/dialogs/SlideSelectDefinition.h>
#include <kokit/framework/Rectangle.h>

#include <algorithm>

namespace kokit {

namespace {

constexpr float SliderHeight = 220;
constexpr float SliderTopMargin = 5;

class TSliderBody final : public TDialogBody {
public:
    TSliderBody(fw::TRectangle& panel, fw::TRectangle& frame, const std::string& suffix,
                int columns, const std::string& definitionText)
        : FDefinition(TSlideSelectDefinition::Parse(definitionText)) {
        auto* slider = new TSliderSelect(&panel);
        FSlider = slider;
        slider->SetName("KoDialog_SliderSelect_name" + suffix);
        slider->SetParent(&frame);
        slider->SetTagString(suffix);
        slider->SetHeight(SliderHeight);
        slider->SetMargins({0, SliderTopMargin, 0, 0});
        slider->SetColumnNum(std::min(columns, FDefinition.Columns()));
        slider->SetAlign(fw::TAlignLayout::Client);
    }

    /// Fills the columns once they have their size, so that the defaults land in the band.
    /// It runs while the overlay is shown, so no later step can meet a freed slider and
    /// OK always reads filled columns.
    void Placed() override {
        TSliderSelect* slider = FSlider.Get();
        if (!slider) return;
        for (int i = 0; i < slider->ColumnNum(); ++i) {
            const auto [first, last] = FDefinition.Ranges[std::size_t(i)];
            slider->Column(i)->Ini(NumberListText(first, last), ',');
        }
        for (int j = 0; j < slider->ColumnNum(); ++j)
            slider->Column(j)->SelectIndex(FDefinition.Defaults[std::size_t(j)]);
    }

    float BodyHeight() const override { return SliderHeight; }

    /// The chosen texts joined by "," on OK; the slider is not read on Cancel.
    std::optional<std::string> Result(bool ok) const override {
        const TSliderSelect* slider = FSlider.Get();
        if (!ok || !slider || !slider->Visible()) return std::nullopt;
        std::string result;
        for (int i = 0; i < slider->ColumnNum(); ++i) result += slider->Column(i)->GetString() + ",";
        const auto first = result.find_first_not_of(',');
        if (first == std::string::npos) return std::string();
        return result.substr(first, result.find_last_not_of(',') - first + 1);
    }

private:
    TSlideSelectDefinition FDefinition;
    fw::TWeakRef<TSliderSelect> FSlider;
};

} // namespace

std::unique_ptr<TDialogBody> CreateSliderBody(fw::TRectangle& panel, fw::TRectangle& frame,
                                              const std::string& suffix, int columns,
                                              const std::string& definition) {
    return std::make_unique<TSliderBody>(panel, frame, suffix, columns, definition);
}

} // namespace kokit

