// Builds the table of Latin spellings for every double-byte GBK character, once, at
// development time, so that no transliteration runs while a user searches.
//
// Output: one line per GBK lead byte, "XX:" followed by 190 space-separated entries, one
// for each trail byte 0x40 … 0xFE except 0x7F, in order. An entry is the upper-case
// spelling ("BEI", "NV", "A" for the Greek alpha, "20" for an enclosed twenty) or "-"
// where the character has none. Han characters get their first Mandarin syllable with
// ü written as V; Greek letters their Latin transliteration; enclosed and
// parenthesised numbers their value.

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr int kFirstLead = 0x81, kLastLead = 0xFE;
constexpr int kFirstTrail = 0x40, kLastTrail = 0xFE, kSkippedTrail = 0x7F;
constexpr std::size_t kMaxSyllableLetters = 6;

struct TIcuError {
    UErrorCode Code = U_ZERO_ERROR;
    void Check(const char* what) const {
        if (U_FAILURE(Code)) {
            std::cerr << "kokit_pinyingen: " << what << ": " << u_errorName(Code) << '\n';
            std::exit(1);
        }
    }
};

std::unique_ptr<icu::Transliterator> MakeTransliterator(const char* id) {
    TIcuError e;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, e.Code));
    e.Check(id);
    return t;
}

class TSpeller {
public:
    TSpeller()
        : FHanLatin(MakeTransliterator("Han-Latin")),
          FGreekLatin(MakeTransliterator("Greek-Latin")),
          FLatinAscii(MakeTransliterator("Latin-ASCII")) {
        TIcuError e;
        FNfd = icu::Normalizer2::getNFDInstance(e.Code);
        e.Check("NFD");
    }

    // The entry for one code point, or "" when it has none.
    std::string Spell(UChar32 c) const {
        UErrorCode code = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &code);
        if (script == USCRIPT_HAN) return Letters(Syllable(c), kMaxSyllableLetters);
        if (script == USCRIPT_GREEK && u_isalpha(c)) return Transliterate(*FGreekLatin, c);
        const double value = u_getNumericValue(c);
        if (value != U_NO_NUMERIC_VALUE && value >= 0 && value == std::floor(value) &&
            !u_isdigit(c))
            return std::to_string(static_cast<long>(value));
        return "";
    }

private:
    // First Mandarin syllable, ü as v, tones removed.
    std::string Syllable(UChar32 c) const {
        icu::UnicodeString s(c);
        FHanLatin->transliterate(s);
        if (s.length() == 0 || s == icu::UnicodeString(c)) return "";
        TIcuError e;
        s = FNfd->normalize(s, e.Code);
        e.Check("normalize");
        s.findAndReplace(icu::UnicodeString(u"u\u0308"), icu::UnicodeString(u"v"));
        s.findAndReplace(icu::UnicodeString(u"U\u0308"), icu::UnicodeString(u"V"));
        FLatinAscii->transliterate(s);
        std::string out;
        s.toUTF8String(out);
        const auto space = out.find(' ');
        if (space != std::string::npos) out.resize(space);
        return out;
    }

    std::string Transliterate(icu::Transliterator& t, UChar32 c) const {
        icu::UnicodeString s(c);
        t.transliterate(s);
        FLatinAscii->transliterate(s);
        std::string out;
        s.toUTF8String(out);
        return Letters(out, std::string::npos);
    }

    // Upper-case ASCII letters of a spelling; "" when it holds anything else.
    static std::string Letters(const std::string& s, std::size_t maxLetters) {
        std::string out;
        for (char ch : s) {
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            if (ch < 'A' || ch > 'Z') return "";
            out += ch;
        }
        return out.size() > maxLetters ? "" : out;
    }

    std::unique_ptr<icu::Transliterator> FHanLatin, FGreekLatin, FLatinAscii;
    const icu::Normalizer2* FNfd = nullptr;
};

// The single code point a GBK byte pair stands for, or -1.
UChar32 DecodeGbk(UConverter* gbk, int lead, int trail) {
    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    UChar out[4];
    UErrorCode code = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(gbk, out, 4, bytes, 2, &code);
    if (U_FAILURE(code) || n <= 0) return -1;
    UChar32 c;
    int32_t i = 0;
    U16_NEXT(out, i, n, c);
    if (i != n || c == 0xFFFD || c == 0x1A) return -1;
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kokit_pinyingen OUTPUT.txt\n";
        return 2;
    }
    TIcuError e;
    UConverter* gbk = ucnv_open("GBK", &e.Code);
    e.Check("GBK converter");
    ucnv_setToUCallBack(gbk, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &e.Code);
    e.Check("GBK converter");

    const TSpeller speller;
    std::ofstream out(argv[1], std::ios::binary);
    int spelled = 0;
    for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
        char head[8];
        std::snprintf(head, sizeof head, "%02X:", lead);
        out << head;
        for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            if (trail == kSkippedTrail) continue;
            const UChar32 c = DecodeGbk(gbk, lead, trail);
            const std::string spelling = c < 0 ? "" : speller.Spell(c);
            out << ' ' << (spelling.empty() ? "-" : spelling);
            spelled += !spelling.empty();
        }
        out << '\n';
    }
    ucnv_close(gbk);
    if (!out) {
        std::cerr << "kokit_pinyingen: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << "kokit_pinyingen: " << spelled << " characters spelled\n";
    return 0;
}
