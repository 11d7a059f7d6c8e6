/*
 * Parses a text definition of a multi-column slide selector: one "(first,last)" group per column,
 * followed by one group of default values. For example, "(1,12),(0,59),(6,30)" gives two columns,
 * 1 to 12 and 0 to 59, with defaults 6 and 30. The text is normalised before it is split into
 * groups, while error messages quote the text as given. Every failure throws
 * ESlideSelectDefinition.
 */
#include <kokit/dialogs/SlideSelectDefinition.h>

#include <charconv>
#include <optional>

namespace kokit {

namespace {

/// The text with full-width brackets and commas made ASCII and every space removed.
std::string Normalised(const std::string& text) {
    // At each position the replacements are tried in order and the first match wins. Multi-byte
    // forms are matched as byte sequences, and a byte that matches none is copied.
    static const std::pair<std::string, std::string> replacements[] = {
        {"（", "("}, {"）", ")"}, {"，", ","}, {"\u3000", ""}, {" ", ""}, {"\t", ""}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : replacements)
            if (text.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        if (!replaced) out += text[i++];
    }
    return out;
}

// Empty items are kept. "a,,b" gives "a", "" and "b", and "" gives a single empty item.
std::vector<std::string> SplitItems(const std::string& group) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = group.find(',', start);
        // At the last item, comma is npos, so the count covers the rest of the text.
        items.push_back(group.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

/// The "(…)" groups of a definition, each split into items.
std::vector<std::vector<std::string>> Groups(const std::string& text, const std::string& original) {
    auto fail = [&](const std::string& why) {
        throw ESlideSelectDefinition("The slide-select definition \"" + original +
                                     "\" is not valid: " + why);
    };
    // "(1,2),(3)" gives [[1,2],[3]]. "(1,2)(3)" fails on the missing comma, and "(1,(2))" fails as
    // nested because the first ')' closes an inner text containing '('.
    std::vector<std::vector<std::string>> groups;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!groups.empty()) {
            if (text[i] != ',') fail("groups must be separated by commas");
            ++i;
        }
        // The size check catches a trailing comma such as "(1,2),".
        if (i >= text.size() || text[i] != '(') fail("every group must start with \"(\"");
        const std::size_t close = text.find(')', i);
        if (close == std::string::npos) fail("a group has no \")\"");
        const std::string inner = text.substr(i + 1, close - i - 1);
        if (inner.find('(') != std::string::npos) fail("groups cannot be nested");
        groups.push_back(SplitItems(inner));
        i = close + 1;
    }
    if (groups.empty()) fail("it has no \"(first,last)\" group");
    return groups;
}

std::optional<int> ToInt(const std::string& item) {
    int value = 0;
    const char* end = item.data() + item.size();
    // from_chars does not accept a leading '+', so it is skipped here. A bare "+" is then rejected
    // as empty.
    const char* begin = item.data() + (!item.empty() && item[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Trailing characters such as "12a" and values out of int range are rejected.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

} // namespace

TSlideSelectDefinition TSlideSelectDefinition::Parse(const std::string& aDefinedText) {
    auto fail = [&](const std::string& why) {
        throw ESlideSelectDefinition("The slide-select definition \"" + aDefinedText +
                                     "\" is not valid: " + why);
    };
    const std::vector<std::vector<std::string>> groups =
        Groups(Normalised(aDefinedText), aDefinedText);
    // The last group holds the defaults, so a single group leaves no column.
    const int columns = int(groups.size()) - 1;
    if (columns < 1) fail("it needs a \"(first,last)\" group per column and a group of defaults");
    if (columns > MaxColumns)
        fail("it has " + std::to_string(columns) + " columns; at most " +
             std::to_string(MaxColumns) + " are possible");

    TSlideSelectDefinition definition;
    for (int c = 0; c < columns; ++c) {
        const std::vector<std::string>& range = groups[std::size_t(c)];
        const std::string column = "column " + std::to_string(c + 1);
        if (range.size() != 2) fail(column + " must be given as (first,last)");
        const std::optional<int> first = ToInt(range[0]), last = ToInt(range[1]);
        if (!first || !last) fail(column + " has a bound that is not a whole number");
        // The row count is computed in long. (1,12) gives 12 rows.
        if (long(*last) - long(*first) + 1 > MaxRows)
            fail(column + " has more than " + std::to_string(MaxRows) + " rows");
        definition.Ranges.emplace_back(*first, *last);
    }
    // Extra defaults are kept, and defaults are not checked to be numbers.
    definition.Defaults = groups.back();
    if (int(definition.Defaults.size()) < columns)
        fail("the last group must give a default value for each of the " +
             std::to_string(columns) + " columns");
    return definition;
}

} // namespace kokit
