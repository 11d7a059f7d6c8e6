#include "graphics/codecs/GifLzwDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <numeric>

namespace kokit::fw {

namespace {
/// Strings are copied in whole words.
constexpr std::size_t kWord = 8;
/// The one-index strings at the start of the buffer.
constexpr std::size_t kLiteralBytes = 256;
/// Room past the output: the last string may run over its end by up to a whole string,
/// and every copy may spill up to a word further.
constexpr std::size_t kSpillBytes = 4096 + kWord;
/// A buffer is reused for the next image unless it is more than twice as large (plus this).
constexpr std::size_t kKeptSpareBytes = 64 * 1024;

/// Codes packed least significant bit first.
class TCodeReader {
public:
    explicit TCodeReader(std::span<const std::uint8_t> data)
        : FNext(data.data()), FEnd(data.data() + data.size()) {}

    /// False when the data holds fewer than width bits more.
    bool Read(unsigned width, std::uint32_t& code) {
        if (FCount < width) {
            Refill();
            if (FCount < width) return false;
        }
        code = std::uint32_t(FBits & ((std::uint64_t(1) << width) - 1));
        FBits >>= width;
        FCount -= width;
        return true;
    }

private:
    void Refill() {
        if constexpr (std::endian::native == std::endian::little) {
            if (FEnd - FNext >= std::ptrdiff_t(kWord)) {
                // Load a whole word and keep the bytes that fit beside the bits left over.
                std::uint64_t word;
                std::memcpy(&word, FNext, kWord);
                FBits |= word << FCount;
                FNext += (63 - FCount) >> 3;
                FCount |= 56;
                return;
            }
        }
        while (FCount <= 56 && FNext < FEnd) {
            FBits |= std::uint64_t(*FNext++) << FCount;
            FCount += 8;
        }
    }

    const std::uint8_t* FNext;
    const std::uint8_t* FEnd;
    std::uint64_t FBits = 0;
    unsigned FCount = 0;
};

/// Copies length bytes from `from` to `to` word by word. The bytes that matter never
/// overlap: a string in the table ends at or before the place it is copied to.
inline void CopyString(std::uint8_t* buffer, std::size_t from, std::size_t to,
                       std::size_t length) {
    std::size_t i = 0;
    do {
        std::uint64_t word;
        std::memcpy(&word, buffer + from + i, kWord);
        std::memcpy(buffer + to + i, &word, kWord);
        i += kWord;
    } while (i < length);
}
} // namespace

std::span<const std::uint8_t> TGifLzwDecoder::Decode(int minCodeSize,
                                                     std::span<const std::uint8_t> data,
                                                     std::size_t pixelCount) {
    // Table entries keep 32-bit positions.
    if (pixelCount > std::numeric_limits<std::uint32_t>::max() - kLiteralBytes - kSpillBytes)
        throw std::bad_alloc();
    Reserve(pixelCount);
    return {FBuffer.get() + kLiteralBytes, DecodeInto(minCodeSize, data, pixelCount)};
}

void TGifLzwDecoder::Reserve(std::size_t count) {
    const std::size_t size = kLiteralBytes + count + kSpillBytes;
    if (size <= FCapacity && FCapacity <= 2 * size + kKeptSpareBytes) return;
    FBuffer.reset();
    FCapacity = 0;
    FBuffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    FCapacity = size;
    std::iota(FBuffer.get(), FBuffer.get() + kLiteralBytes, std::uint8_t(0));
}

std::size_t TGifLzwDecoder::DecodeInto(int minCodeSize, std::span<const std::uint8_t> data,
                                       std::size_t pixelCount) {
    if (minCodeSize < MinCodeSizeLow || minCodeSize > MinCodeSizeHigh) return 0;
    std::uint8_t* const buffer = FBuffer.get();
    const std::uint32_t clearCode = 1u << minCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    for (std::uint32_t code = 0; code < clearCode; ++code) {
        FStart[code] = code;
        FLength[code] = 1;
    }
    unsigned width = unsigned(minCodeSize) + 1;
    std::uint32_t freeCode = clearCode + 2;
    bool havePrevious = false;
    std::size_t previousStart = 0, previousLength = 0;
    std::size_t pos = kLiteralBytes;
    const std::size_t end = kLiteralBytes + pixelCount;
    TCodeReader reader(data);
    std::uint32_t code;

    while (pos < end && reader.Read(width, code)) {
        if (code == clearCode) {
            width = unsigned(minCodeSize) + 1;
            freeCode = clearCode + 2;
            havePrevious = false;
            continue;
        }
        if (code == endCode || code > freeCode) continue; // passed over, as damaged codes
        if (!havePrevious) {
            if (code >= clearCode) break; // nothing to repeat yet: the data is damaged
            buffer[pos] = std::uint8_t(code);
            previousStart = pos++;
            previousLength = 1;
            havePrevious = true;
            continue;
        }

        // The entry this code defines is the previous string plus the first index of this
        // one, which is where this string starts: the previous string's copy, one longer.
        // Once all 4096 codes are defined the table stays as it is: encoders that go on
        // without a clear code keep using the entries they have.
        const bool defining = freeCode < kTableSize;
        if (defining) {
            FStart[freeCode] = std::uint32_t(previousStart);
            FLength[freeCode] = std::uint16_t(previousLength + 1);
        }
        const std::size_t length = FLength[code];
        CopyString(buffer, FStart[code], pos, length);
        // The code being defined right now ends with its own first index, not yet written
        // when the copy read it.
        if (code == freeCode) buffer[pos + previousLength] = buffer[previousStart];
        if (defining) {
            ++freeCode;
            if (freeCode == (1u << width) && width < kMaxCodeBits) ++width;
        }
        previousStart = pos;
        previousLength = length;
        pos += length;
    }
    return std::min(pos, end) - kLiteralBytes;
}

} // namespace kokit::fw
