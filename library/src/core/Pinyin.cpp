#include <kokit/core/Pinyin.h>

#include <unicode/ucnv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace kokit {

namespace detail {
// The table written by tools/pinyingen, embedded at build time.
std::span<const std::uint8_t> GbkPinyinTable();
} // namespace detail

namespace {

constexpr int kFirstLead = 0x81, kLastLead = 0xFE;
constexpr int kFirstTrail = 0x40, kLastTrail = 0xFE, kSkippedTrail = 0x7F;
constexpr int kTrailsPerLead = kLastTrail - kFirstTrail; // 0x7F is not a trail byte
constexpr int kEnclosedNumberRow = 0xA2;
constexpr int kFullWidthAsciiRow = 0xA3;
constexpr int kGreekRow = 0xA6;
constexpr std::uint8_t kFullWidthToAscii = 0x80; // 0xA3 0xC1 is Ａ, ASCII 0x41
constexpr char kUnknownInitial = '?';

bool IsAsciiLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char AsciiUpper(unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// The spellings of every double-byte GBK character, parsed once from the embedded table.
class TGbkSpellings {
public:
    static const TGbkSpellings& Instance() {
        static const TGbkSpellings table;
        return table;
    }

    // The spelling of lead/trail, or "" when the character has none.
    std::string_view Find(int lead, int trail) const {
        if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail ||
            trail > kLastTrail || trail == kSkippedTrail)
            return {};
        const int column = trail - kFirstTrail - (trail > kSkippedTrail ? 1 : 0);
        return FEntries[(lead - kFirstLead) * kTrailsPerLead + column];
    }

private:
    TGbkSpellings() : FEntries((kLastLead - kFirstLead + 1) * kTrailsPerLead) {
        const std::span<const std::uint8_t> bytes = detail::GbkPinyinTable();
        FText.assign(bytes.begin(), bytes.end());
        std::string_view text(FText);
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            ParseLine(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        }
    }

    // "XX: E E E …": the lead byte in hex, then one entry per trail byte ("-" for none).
    void ParseLine(std::string_view line) {
        if (line.size() < 3 || line[2] != ':') return;
        const int lead = std::stoi(std::string(line.substr(0, 2)), nullptr, 16);
        if (lead < kFirstLead || lead > kLastLead) return;
        std::size_t pos = 3;
        for (int column = 0; column < kTrailsPerLead && pos < line.size(); ++column) {
            while (pos < line.size() && line[pos] == ' ') ++pos;
            const std::size_t end = std::min(line.find(' ', pos), line.size());
            const std::string_view entry = line.substr(pos, end - pos);
            if (entry != "-") FEntries[(lead - kFirstLead) * kTrailsPerLead + column] = entry;
            pos = end;
        }
    }

    std::string FText; // owns the characters the entries point into
    std::vector<std::string_view> FEntries;
};

struct TConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

// Text in GBK; characters GBK lacks (and invalid UTF-8) are skipped.
std::string ToGbk(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, TConverterCloser> gbk(ucnv_open("GBK", &status));
    std::unique_ptr<UConverter, TConverterCloser> utf(ucnv_open("UTF-8", &status));
    if (U_FAILURE(status)) return {};
    ucnv_setFromUCallBack(gbk.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                          &status);
    ucnv_setToUCallBack(utf.get(), UCNV_TO_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                        &status);
    // A GBK character takes at most two bytes for the one to four bytes of its UTF-8 form.
    std::string out(utf8.size() * 2 + 1, '\0');
    char* target = out.data();
    const char* source = utf8.data();
    ucnv_convertEx(gbk.get(), utf.get(), &target, out.data() + out.size(), &source,
                   utf8.data() + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                   &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(target - out.data()));
    return out;
}

} // namespace

std::string PinyinOf(std::string_view Text, TPinyinMode Mode) {
    const bool initials = Mode == TPinyinMode::Initials;
    const std::string gbk = ToGbk(Text);
    std::string out;
    const auto append = [&](std::string_view piece) {
        out.append(piece.substr(0, kPinyinMaxLength - out.size()));
    };
    for (std::size_t i = 0; i < gbk.size() && out.size() < kPinyinMaxLength;) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        const auto trail = i + 1 < gbk.size() ? static_cast<unsigned char>(gbk[i + 1]) : 0;
        if (lead < kFirstLead || trail < kFirstTrail) {
            if (IsAsciiLetterOrDigit(lead)) out += AsciiUpper(lead);
            ++i;
            continue;
        }
        i += 2;
        if (lead == kFullWidthAsciiRow) {
            const auto ascii = static_cast<unsigned char>(trail - kFullWidthToAscii);
            if (trail > kFullWidthToAscii && IsAsciiLetterOrDigit(ascii)) out += AsciiUpper(ascii);
            continue;
        }
        const std::string_view spelling = TGbkSpellings::Instance().Find(lead, trail);
        if (spelling.empty()) {
            // Initials keep one place per character; the Greek row's other signs have none.
            if (initials && lead != kGreekRow) out += kUnknownInitial;
            continue;
        }
        // Numbers and Greek letters are spelled whole in both modes.
        const bool syllable = lead != kEnclosedNumberRow && lead != kGreekRow;
        append(initials && syllable ? spelling.substr(0, 1) : spelling);
    }
    return out;
}

} // namespace kokit
