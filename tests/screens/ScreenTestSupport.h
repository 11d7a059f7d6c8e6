#pragma once
// A headless application with a phone-sized main form for the full-screen windows to
// cover, and a pointer that drags through a list of points in small steps.

#include <kokit/framework/Form.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit::test {

class ScreenTest : public ::testing::Test {
protected:
    static constexpr fw::TSizeF kPhone{320, 708};

    ScreenTest() {
        Host = Headless.App().CreateForm<fw::TForm>();
        Host->SetClientSize(kPhone);
        Host->Show();
    }

    /// Press at the first point, move through the others in steps, release at the last.
    void DragThrough(fw::TCommonCustomForm& form, const std::vector<fw::TPointF>& points,
                     int stepsBetween = 6) {
        ASSERT_FALSE(points.empty());
        Headless.MouseDown(form, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int s = 1; s <= stepsBetween; ++s) {
                const float t = float(s) / float(stepsBetween);
                const fw::TPointF a = points[i - 1], b = points[i];
                Headless.MouseMove(form, {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
            }
        Headless.MouseUp(form, points.back());
    }

    /// Runs the event loop once, which frees the windows that closed.
    void Settle() { Headless.ProcessMessages(); }

    fw::THeadlessApplication Headless;
    fw::TForm* Host = nullptr;
};

/// What a KoShowModal procedure received.
struct TAnswers {
    std::vector<std::pair<fw::TModalResult, std::string>> Received;
    auto Proc() {
        return [this](fw::TModalResult r, const std::string& v) { Received.emplace_back(r, v); };
    }
};

} // namespace kokit::test
