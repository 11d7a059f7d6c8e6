#pragma once
// A headless form to put editors on, with helpers to type, press keys and look at the
// picture.

#include <kokit/framework/Form.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit::fw::test {

class EditorFixture : public ::testing::Test {
protected:
    THeadlessApplication headless;
    TForm* form = nullptr;

    void SetUp() override {
        form = headless.App().CreateForm<TForm>();
        form->SetClientSize({260, 200});
        form->Show();
    }

    template <typename T> T* Place(const TRectF& bounds) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return control;
    }

    void Type(const std::string& text) { headless.TypeText(*form, text); }
    /// Key down and up; returns the key as the form's handlers left it (0: consumed).
    int Press(int key, TShiftState shift = {}) { return headless.PressKey(*form, key, 0, shift); }
    const TBitmap& Render() { return headless.Render(*form); }

    /// The columns of one pixel row where the caret's blue shows, inside [left, right).
    std::vector<int> CaretColumns(int y, int left, int right) {
        const TBitmap& picture = Render();
        std::vector<int> columns;
        for (int x = left; x < right; ++x) {
            const TAlphaColor c = picture.GetPixel(x, y);
            if (int(BlueOf(c)) - int(RedOf(c)) > 90) columns.push_back(x);
        }
        return columns;
    }

    /// How many pixels of an area are darker than the background (text ink).
    int DarkPixels(const TRectF& area, int threshold = 160) {
        const TBitmap& picture = Render();
        int count = 0;
        for (int y = int(area.Top); y < int(area.Bottom); ++y)
            for (int x = int(area.Left); x < int(area.Right); ++x)
                if (GreenOf(picture.GetPixel(x, y)) < threshold) ++count;
        return count;
    }
};

} // namespace kokit::fw::test
