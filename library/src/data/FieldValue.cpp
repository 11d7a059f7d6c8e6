/*
 * Reads a field value, held as a variant of null, integer, float, text or bytes, back as a string,
 * an integer or a float. Null reads as empty or zero and numbers convert directly. Text and blob
 * content must parse in full as the requested number, or std::invalid_argument is thrown.
 */
#include <kokit/data/FieldValue.h>

#include <charconv>
#include <stdexcept>

namespace kokit {

namespace {

// from_chars must consume the whole text, so "12abc" stops at 'a' and is refused; leading spaces
// or a '+' are refused as well, because from_chars accepts neither.
template <typename T> T ParseNumber(const std::string& text, const char* kind) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        throw std::invalid_argument("\"" + text + "\" is not " + kind);
    return value;
}

} // namespace

TFieldValue TFieldValue::Blob(std::string Bytes) {
    TFieldValue value;
    value.FValue = TBytes{std::move(Bytes)};
    return value;
}

std::string TFieldValue::AsString() const {
    switch (Type()) {
    case TFieldType::Null:
        return {};
    case TFieldType::Integer:
        return std::to_string(std::get<std::int64_t>(FValue));
    case TFieldType::Float: {
        char buffer[32];
        // Without a format, to_chars writes the shortest text that reads back as the same double,
        // so 0.1 gives "0.1"; that text always fits in 32 characters.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(FValue));
        return std::string(buffer, result.ptr);
    }
    case TFieldType::Text:
        return std::get<TText>(FValue).Value;
    case TFieldType::Blob:
        return std::get<TBytes>(FValue).Value;
    }
    return {};
}

std::int64_t TFieldValue::AsInteger() const {
    switch (Type()) {
    case TFieldType::Null:
        return 0;
    case TFieldType::Integer:
        return std::get<std::int64_t>(FValue);
    case TFieldType::Float:
        // The conversion truncates toward zero: 2.9 gives 2, and -2.9 gives -2.
        return std::int64_t(std::get<double>(FValue));
    default:
        return ParseNumber<std::int64_t>(AsString(), "a whole number");
    }
}

double TFieldValue::AsFloat() const {
    switch (Type()) {
    case TFieldType::Null:
        return 0;
    case TFieldType::Integer:
        return double(std::get<std::int64_t>(FValue));
    case TFieldType::Float:
        return std::get<double>(FValue);
    default:
        return ParseNumber<double>(AsString(), "a number");
    }
}

} // namespace kokit
