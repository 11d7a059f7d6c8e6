/*
 * Builds GIF byte streams for tests. The builder methods append extension and image blocks to a
 * body buffer in call order. BytesWithoutTrailer then prepends the header, screen descriptor and
 * global colour table, so the palette and background can be set at any point before output. Image
 * reorders interlaced rows, codes them with LzwEncode and splits the result into sub-blocks.
 * LzwEncode packs codes least significant bit first and can report statistics, such as the string
 * behind code 4095 once the table has filled.
 */
#include "GifTestEncoder.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace kokit::test {

namespace {
// A 12-bit table holds 4096 codes, and kMaxWidth stops code widening at 12 bits.
constexpr int kMaxCodes = 4096;
constexpr int kMaxWidth = 12;

class TBitWriter {
public:
    // Places the code above the pending bits and flushes whole bytes, so at most 7 bits stay
    // pending. With widths up to 12 this fits in 32 bits. Example: Put(4, 3) then Put(5, 3) leaves
    // 0x2C pending with 6 bits.
    void Put(int code, int width) {
        FBits |= std::uint32_t(code) << FCount;
        FCount += width;
        while (FCount >= 8) {
            FBytes.push_back(std::uint8_t(FBits));
            FBits >>= 8;
            FCount -= 8;
        }
    }
    // The last partial byte is padded with zero high bits.
    std::vector<std::uint8_t> Finish() {
        if (FCount > 0) FBytes.push_back(std::uint8_t(FBits));
        return std::move(FBytes);
    }

private:
    std::vector<std::uint8_t> FBytes;
    std::uint32_t FBits = 0;
    int FCount = 0;
};

/// Row order of an interlaced image.
std::vector<int> InterlacedRows(int height) {
    std::vector<int> rows;
    // The four interlace passes. A height of 5 gives rows 0, 4, 2, 1, 3.
    for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = first; y < height; y += step) rows.push_back(y);
    return rows;
}

// Finds the smallest exponent with 2 << exponent >= count. 0 to 2 colours give 0 (2 entries), 3
// colours give 1 (4 entries), 256 give 7, and 257 throws.
int TableExponent(std::size_t count) {
    int exponent = 0;
    while ((std::size_t(2) << exponent) < count) ++exponent;
    if (exponent > 7) throw std::invalid_argument("a colour table holds at most 256 entries");
    return exponent;
}

// Writes 16 bits, little-endian.
void PutWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

// Entries past the given colours are written as a default TRgb, which is black.
void PutPalette(std::vector<std::uint8_t>& out, const std::vector<TRgb>& colors) {
    const std::size_t size = std::size_t(2) << TableExponent(colors.size());
    for (std::size_t i = 0; i < size; ++i) {
        const TRgb c = i < colors.size() ? colors[i] : TRgb{};
        out.insert(out.end(), {c.R, c.G, c.B});
    }
}
} // namespace

std::vector<std::uint8_t> LzwEncode(const std::vector<std::uint8_t>& indices, int minCodeSize,
                                    const TLzwOptions& options, TLzwStats* stats) {
    // Example: minCodeSize 2 gives clear code 4, end code 5, first free code 6 and a starting
    // width of 3.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    TLzwStats counts;
    TBitWriter out;
    std::map<std::pair<int, int>, int> table;
    // Kept only so that LastCodeString can walk back from code 4095 after coding.
    std::map<int, std::pair<int, int>> definitions; // code -> (prefix code, last index)
    int nextCode = clearCode + 2;
    int width = minCodeSize + 1;

    auto emit = [&](int code) {
        // The decoder defines each code one step after us; it widens once it has defined
        // code 2^width - 1, so we do when our next code passes 2^width.
        if (nextCode > (1 << width) && width < kMaxWidth) ++width;
        out.Put(code, width);
        ++counts.Codes;
        counts.MaxWidth = std::max(counts.MaxWidth, width);
        // Counts only uses of code 4095 while the table is full, which happens when ClearWhenFull
        // is off.
        if (code == kMaxCodes - 1 && nextCode == kMaxCodes) ++counts.LastCodeUsesWhenFull;
    };
    auto reset = [&] {
        table.clear();
        nextCode = clearCode + 2;
        width = minCodeSize + 1;
    };

    if (options.ClearAtStart) {
        emit(clearCode);
        ++counts.ClearCodes;
    }
    // -1 means no string is pending yet.
    int prefix = -1;
    for (const std::uint8_t index : indices) {
        if (index >= clearCode) throw std::invalid_argument("index does not fit the code size");
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        // The pending string plus this index is already a code, so the string grows without
        // output.
        if (const auto it = table.find({prefix, index}); it != table.end()) {
            prefix = it->second;
            continue;
        }
        // Outputs the longest known string, then defines it extended by the new index while room
        // remains.
        emit(prefix);
        if (nextCode < kMaxCodes) {
            definitions[nextCode] = {prefix, index};
            table[{prefix, index}] = nextCode++;
        } else if (options.ClearWhenFull) {
            emit(clearCode);
            ++counts.ClearCodes;
            reset();
        }
        prefix = index;
    }
    // Flushes the pending string. Empty input yields only the optional clear code and the end
    // code.
    if (prefix >= 0) emit(prefix);
    emit(endCode);
    // Follows prefix links from 4095 down to a single-index code, collecting last indices, then
    // reverses them into reading order.
    if (nextCode == kMaxCodes) {
        int code = kMaxCodes - 1;
        for (; code > endCode; code = definitions[code].first)
            counts.LastCodeString.push_back(std::uint8_t(definitions[code].second));
        counts.LastCodeString.push_back(std::uint8_t(code));
        std::reverse(counts.LastCodeString.begin(), counts.LastCodeString.end());
    }
    if (stats) *stats = counts;
    return out.Finish();
}

TGifTestEncoder::TGifTestEncoder(int screenWidth, int screenHeight, const std::string& version)
    : FScreenWidth(screenWidth), FScreenHeight(screenHeight), FVersion(version) {}

TGifTestEncoder& TGifTestEncoder::GlobalPalette(const std::vector<TRgb>& colors) {
    FGlobalPalette = colors;
    return *this;
}

TGifTestEncoder& TGifTestEncoder::Background(std::uint8_t index) {
    FBackground = index;
    return *this;
}

TGifTestEncoder& TGifTestEncoder::Control(int disposal, int delayCs,
                                          std::optional<std::uint8_t> transparentIndex) {
    // Disposal goes in bits 2 to 4 and the transparency flag in bit 0. 0x21 0xF9 opens the
    // extension with a 4-byte block.
    const int packed = (disposal << 2) | (transparentIndex ? 1 : 0);
    FBody.insert(FBody.end(), {0x21, 0xF9, 4, std::uint8_t(packed)});
    PutWord(FBody, delayCs);
    FBody.insert(FBody.end(), {transparentIndex.value_or(0), 0});
    return *this;
}

TGifTestEncoder& TGifTestEncoder::LoopCount(int count) {
    // An application extension whose 3-byte sub-block holds 1 and the loop count, followed by a
    // terminator.
    const std::string id = "NETSCAPE2.0";
    FBody.insert(FBody.end(), {0x21, 0xFF, std::uint8_t(id.size())});
    FBody.insert(FBody.end(), id.begin(), id.end());
    FBody.insert(FBody.end(), {3, 1});
    PutWord(FBody, count);
    FBody.push_back(0);
    return *this;
}

TGifTestEncoder& TGifTestEncoder::Comment(const std::string& text) {
    // A comment extension carrying the text as sub-blocks.
    FBody.insert(FBody.end(), {0x21, 0xFE});
    PutSubBlocks(std::vector<std::uint8_t>(text.begin(), text.end()));
    return *this;
}

TGifTestEncoder& TGifTestEncoder::Image(const TGifTestImage& image, TLzwStats* stats) {
    if (image.Indices.size() != std::size_t(image.Width) * std::size_t(image.Height))
        throw std::invalid_argument("an image needs width x height indices");
    FBody.push_back(',');
    PutWord(FBody, image.Left);
    PutWord(FBody, image.Top);
    PutWord(FBody, image.Width);
    PutWord(FBody, image.Height);
    // 0x40 marks interlacing. 0x80 plus the size exponent announce a local table.
    int packed = image.Interlaced ? 0x40 : 0;
    if (!image.LocalPalette.empty()) packed |= 0x80 | TableExponent(image.LocalPalette.size());
    FBody.push_back(std::uint8_t(packed));
    if (!image.LocalPalette.empty()) PutPalette(FBody, image.LocalPalette);

    std::vector<std::uint8_t> ordered;
    if (image.Interlaced) {
        // Copies rows in pass order, so a decoder that de-interlaces gets the top-to-bottom image
        // back.
        for (int y : InterlacedRows(image.Height))
            ordered.insert(ordered.end(), image.Indices.begin() + y * image.Width,
                           image.Indices.begin() + (y + 1) * image.Width);
    } else {
        ordered = image.Indices;
    }
    // The minimum code size byte precedes the image data sub-blocks.
    FBody.push_back(std::uint8_t(image.MinCodeSize));
    PutSubBlocks(LzwEncode(ordered, image.MinCodeSize, image.Lzw, stats));
    return *this;
}

TGifTestEncoder& TGifTestEncoder::Raw(const std::vector<std::uint8_t>& bytes) {
    FBody.insert(FBody.end(), bytes.begin(), bytes.end());
    return *this;
}

// ';' is the GIF trailer.
std::string TGifTestEncoder::Bytes() const { return BytesWithoutTrailer() + ";"; }

std::string TGifTestEncoder::BytesWithoutTrailer() const {
    std::vector<std::uint8_t> head;
    const std::string signature = "GIF" + FVersion;
    head.insert(head.end(), signature.begin(), signature.end());
    PutWord(head, FScreenWidth);
    PutWord(head, FScreenHeight);
    // 0x80 flags the global table, 0x70 sets the colour resolution field to its maximum, and the
    // low bits give the table size exponent.
    const int packed =
        FGlobalPalette.empty() ? 0 : 0x80 | 0x70 | TableExponent(FGlobalPalette.size());
    // Background index, then a pixel aspect ratio of 0.
    head.insert(head.end(), {std::uint8_t(packed), FBackground, 0});
    if (!FGlobalPalette.empty()) PutPalette(head, FGlobalPalette);
    std::string bytes(head.begin(), head.end());
    bytes.append(FBody.begin(), FBody.end());
    return bytes;
}


// Writes chunks of up to 255 bytes, each after its length byte, then a zero terminator. Empty data
// writes only the terminator.
void TGifTestEncoder::PutSubBlocks(const std::vector<std::uint8_t>& data) {
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        FBody.push_back(std::uint8_t(length));
        FBody.insert(FBody.end(), data.begin() + std::ptrdiff_t(at),
                     data.begin() + std::ptrdiff_t(at + length));
    }
    FBody.push_back(0);
}

} // namespace kokit::test
