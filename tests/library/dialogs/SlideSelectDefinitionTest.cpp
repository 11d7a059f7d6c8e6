// Reading a slide-select definition: the forms people write, and the ones refused with a
// message that says what is wrong.

#include <kokit/dialogs/SlideSelectDefinition.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using TRanges = std::vector<std::pair<int, int>>;
using TTexts = std::vector<std::string>;

// In every case the last group supplies the default strings and each group before it one column
// range, so "(1,12),(1,31)" gives one column and two defaults. Full-width brackets and commas, and
// spaces around numbers, are accepted, and defaults keep their text as written, so "05" stays
// "05".
TEST(SlideSelectDefinition, AcceptedForms) {
    const struct {
        const char* Text;
        TRanges Ranges;
        TTexts Defaults;
    } cases[] = {
        {"(0,23),(0,59),(16,30)", {{0, 23}, {0, 59}}, {"16", "30"}},
        {"（0，23）， (0, 59) ,（05 , 30）", {{0, 23}, {0, 59}}, {"05", "30"}},
        {"(1,12),(1,31)", {{1, 12}}, {"1", "31"}}, // the extra default is kept, unused
        {"(1990,2050),(1,12),(1,31),(0,23),(0,59),(2021,10,13,16,30)",
         {{1990, 2050}, {1, 12}, {1, 31}, {0, 23}, {0, 59}},
         {"2021", "10", "13", "16", "30"}},
        {"(5,3),(x)", {{5, 3}}, {"x"}}, // an empty column
        {"(1,100000),(1)", {{1, 100000}}, {"1"}},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the definition text, since all cases run inside one test.
        SCOPED_TRACE(c.Text);
        const TSlideSelectDefinition d = TSlideSelectDefinition::Parse(c.Text);
        EXPECT_EQ(d.Ranges, c.Ranges);
        EXPECT_EQ(d.Defaults, c.Defaults);
    }
}

// A case passes only when Parse throws ESlideSelectDefinition and its message contains the reason
// fragment, so the rest of the wording may change. Any other exception type escapes the catch and
// ends the whole test.
TEST(SlideSelectDefinition, MalformedDefinitionsAreRefusedWithTheReason) {
    const struct {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {"0,23,0,59", "must start with \"(\""},
        {"(0,23),(0,59", "has no \")\""},
        {"", "no \"(first,last)\" group"},
        {"(16,30)", "needs a \"(first,last)\" group per column"},
        {"(0,1),(0,1),(0,1),(0,1),(0,1),(0,1),(0,1),(0,1),(0,1),(0,1),(1,1,1,1,1,1,1,1,1,1)",
         "10 columns"},
        {"(0,23),(0,59),(16)", "a default value for each of the 2 columns"},
        {"(0,23,5),(1)", "column 1 must be given as (first,last)"},
        {"(a,23),(1)", "not a whole number"},
        {"(0,2.5),(1)", "not a whole number"},
        {"(0,100000),(1)", "more than 100000 rows"},
        {"(0,23)(1)", "separated by commas"},
        {"((0,23)),(1)", "nested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            // The parsed result is discarded: only whether Parse throws matters here.
            TSlideSelectDefinition::Parse(c.Text);
            ADD_FAILURE() << "accepted";
        } catch (const ESlideSelectDefinition& e) {
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace kokit
