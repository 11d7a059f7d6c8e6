#pragma once
// A shown headless form to place controls on, render and probe.

#include <kokit/framework/Form.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kokit::fw {

inline constexpr TAlphaColor Background = TAlphaColors::White;

class TControlsTest : public ::testing::Test {
protected:
    explicit TControlsTest(float scale = 1) : App(scale), Form(App.App().CreateForm<TForm>()) {
        Form->SetClientSize({200, 200});
        Form->SetFillColor(Background);
        Form->Show();
    }

    /// A control of type T on parent with the given bounds.
    template <typename T> T* Add(TFmxObject* parent, const TRectF& bounds) {
        auto* control = new T(Form);
        control->SetParent(parent);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return control;
    }

    TAlphaColor Pixel(int x, int y) { return App.Render(*Form).GetPixel(x, y); }

    THeadlessApplication App;
    TForm* Form;
};

/// Two colours are alike within a small tolerance per channel (anti-aliasing, rounding).
inline bool Near(TAlphaColor a, TAlphaColor b, int tolerance = 3) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(AlphaOf(a), AlphaOf(b)) && close(RedOf(a), RedOf(b)) &&
           close(GreenOf(a), GreenOf(b)) && close(BlueOf(a), BlueOf(b));
}

} // namespace kokit::fw
