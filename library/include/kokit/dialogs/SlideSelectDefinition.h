#pragma once
// The text that defines a slide-select dialog's columns: one group "(first,last)" per
// column, then one group of default values, one per column, for example
// "(0,23),(0,59),(16,30)": hours 00 … 23 and minutes 00 … 59 preset to 16 and 30.
// Full-width brackets and commas ("（", "）", "，") and spaces are accepted; items are
// trimmed. A column shows its numbers as two-digit texts; a default value is matched
// against those texts as it stands ("5" matches no row, "05" does).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kokit {

class ESlideSelectDefinition : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct TSlideSelectDefinition {
    /// At most this many columns (the count is one digit of the dialog's type code).
    static constexpr int MaxColumns = 9;
    /// At most this many rows in one column.
    static constexpr long MaxRows = 100000;

    /// (first, last) of each column; a column with last < first is empty.
    std::vector<std::pair<int, int>> Ranges;
    /// The default value of each column, as written (extra values in the last group are
    /// kept but not used).
    std::vector<std::string> Defaults;

    int Columns() const { return int(Ranges.size()); }

    /// Reads a definition; throws ESlideSelectDefinition saying what is wrong with it.
    static TSlideSelectDefinition Parse(const std::string& aDefinedText);
};

} // namespace kokit
