/*
 * Tests parsing of "description|patterns" filter strings and TOpenDialog's use of the platform's
 * queued open-file answers. Describe renders parsed filters as one string so that each case
 * compares in a single check; for example "Pictures|*.png;*.JPG;" becomes "[Pictures: *.png
 * *.JPG]".
 */
#include <kokit/framework/OpenDialog.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {
namespace {

std::string Describe(const std::vector<TFileFilter>& filters) {
    std::string text;
    for (const TFileFilter& filter : filters) {
        text += "[" + filter.Description + ":";
        for (const std::string& pattern : filter.Patterns)
            text += " " + pattern;
        text += "]";
    }
    return text;
}

TEST(OpenDialog, FiltersAreReadFromDescriptionAndPatternPairs) {
    struct Case {
        const char* Text;
        const char* Expected; // nullptr: refused
    };
    // An empty string gives no filters, and an empty pattern after a semicolon is dropped. A
    // description with no pattern part, an odd number of parts, or only empty patterns is refused
    // with invalid_argument.
    for (const Case c : {Case{"", ""}, Case{"PNG|*.png", "[PNG: *.png]"},
                         Case{"Pictures|*.png;*.JPG;|All|*", "[Pictures: *.png *.JPG][All: *]"},
                         Case{"PNG", nullptr}, Case{"PNG|*.png|All", nullptr},
                         Case{"PNG|", nullptr}, Case{"PNG|;;", nullptr}}) {
        if (c.Expected)
            EXPECT_EQ(Describe(ParseFileFilter(c.Text)), c.Expected) << c.Text;
        else
            EXPECT_THROW(ParseFileFilter(c.Text), std::invalid_argument) << c.Text;
    }
    // PictureFileFilter itself parses into two filters.
    EXPECT_EQ(ParseFileFilter(PictureFileFilter).size(), 2u);
}

TEST(OpenDialog, ExecuteAsksThePlatformAndKeepsTheAnswer) {
    THeadlessApplication app;
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(PictureFileFilter);
    EXPECT_THROW(dialog.SetFilter("broken"), std::invalid_argument);
    EXPECT_EQ(dialog.Filter(), PictureFileFilter) << "a refused filter keeps the old one";

    // Answers are used in queue order. The first Execute returns true with the path; the cancelled
    // second returns false and leaves FileName as it was.
    app.Platform().QueueOpenFileAnswer("/pictures/cat.png");
    app.Platform().QueueOpenFileAnswer(std::nullopt);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/pictures/cat.png");
    EXPECT_FALSE(dialog.Execute()) << "cancelled";
    EXPECT_EQ(dialog.FileName(), "/pictures/cat.png");
}

} // namespace
} // namespace kokit::fw
