#pragma once
// One value of a result row, with the storage class SQLite gave it.

#include <cstdint>
#include <string>
#include <variant>

namespace kokit {

enum class TFieldType { Null, Integer, Float, Text, Blob };

class TFieldValue {
public:
    TFieldValue() = default;
    TFieldValue(std::int64_t v) : FValue(v) {}
    TFieldValue(int v) : FValue(std::int64_t(v)) {}
    TFieldValue(double v) : FValue(v) {}
    TFieldValue(std::string v) : FValue(TText{std::move(v)}) {}
    TFieldValue(const char* v) : FValue(TText{v}) {}
    static TFieldValue Blob(std::string Bytes);

    TFieldType Type() const { return TFieldType(FValue.index()); }
    bool IsNull() const { return Type() == TFieldType::Null; }
    /// Text as stored; numbers in decimal; a blob's bytes; the empty text for null.
    std::string AsString() const;
    /// Throws std::invalid_argument for a text or blob that is not a whole number.
    std::int64_t AsInteger() const;
    /// Throws std::invalid_argument for a text or blob that is not a number.
    double AsFloat() const;

    bool operator==(const TFieldValue&) const = default;

private:
    struct TText {
        std::string Value;
        bool operator==(const TText&) const = default;
    };
    struct TBytes {
        std::string Value;
        bool operator==(const TBytes&) const = default;
    };
    // Alternatives in the order of TFieldType.
    std::variant<std::monostate, std::int64_t, double, TText, TBytes> FValue;
};

} // namespace kokit
