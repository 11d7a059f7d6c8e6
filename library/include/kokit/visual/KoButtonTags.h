/*
 * Keeps these values as plain storage: each numbered getter and setter pair reads or writes one
 * fixed slot, with no checks, events or repaint. TKoImage inherits it, so the values come with
 * that control. Nothing links the slots to each other.
 */
#pragma once
// Free-use values an application can keep on a TKoButton: five texts, five integers,
// five more integers (TagSingle, integers despite the name) and a list of texts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kokit {

// Holds no reference to any control, so it can be copied and assigned like any value type.
class TKoButtonTags {
public:
    // Accessor NN uses index NN minus 1, so TagString03 is FStrings[2].
    const std::string& TagString01() const { return FStrings[0]; }
    void SetTagString01(const std::string& v) { FStrings[0] = v; }
    const std::string& TagString02() const { return FStrings[1]; }
    void SetTagString02(const std::string& v) { FStrings[1] = v; }
    const std::string& TagString03() const { return FStrings[2]; }
    void SetTagString03(const std::string& v) { FStrings[2] = v; }
    const std::string& TagString04() const { return FStrings[3]; }
    void SetTagString04(const std::string& v) { FStrings[3] = v; }
    const std::string& TagString05() const { return FStrings[4]; }
    void SetTagString05(const std::string& v) { FStrings[4] = v; }

    std::int32_t TagInteger01() const { return FIntegers[0]; }
    void SetTagInteger01(std::int32_t v) { FIntegers[0] = v; }
    std::int32_t TagInteger02() const { return FIntegers[1]; }
    void SetTagInteger02(std::int32_t v) { FIntegers[1] = v; }
    std::int32_t TagInteger03() const { return FIntegers[2]; }
    void SetTagInteger03(std::int32_t v) { FIntegers[2] = v; }
    std::int32_t TagInteger04() const { return FIntegers[3]; }
    void SetTagInteger04(std::int32_t v) { FIntegers[3] = v; }
    std::int32_t TagInteger05() const { return FIntegers[4]; }
    void SetTagInteger05(std::int32_t v) { FIntegers[4] = v; }

    // These have their own array, so TagSingle01 and TagInteger01 are separate slots that do not
    // share a value.
    std::int32_t TagSingle01() const { return FSingles[0]; }
    void SetTagSingle01(std::int32_t v) { FSingles[0] = v; }
    std::int32_t TagSingle02() const { return FSingles[1]; }
    void SetTagSingle02(std::int32_t v) { FSingles[1] = v; }
    std::int32_t TagSingle03() const { return FSingles[2]; }
    void SetTagSingle03(std::int32_t v) { FSingles[2] = v; }
    std::int32_t TagSingle04() const { return FSingles[3]; }
    void SetTagSingle04(std::int32_t v) { FSingles[3] = v; }
    std::int32_t TagSingle05() const { return FSingles[4]; }
    void SetTagSingle05(std::int32_t v) { FSingles[4] = v; }

    // The non-const overload returns the list itself, so callers add, remove or clear texts in
    // place.
    std::vector<std::string>& TagStringList() { return FStringList; }
    const std::vector<std::string>& TagStringList() const { return FStringList; }

private:
    std::array<std::string, 5> FStrings;
    // The empty braces set every integer to 0 until it is written; the texts start empty.
    std::array<std::int32_t, 5> FIntegers{};
    std::array<std::int32_t, 5> FSingles{};
    std::vector<std::string> FStringList;
};

} // namespace kokit
