#include "gif/GifLzwDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

namespace kokit {

namespace {
/// Strings are copied in whole words; the index buffer has this much room past its end so
/// that the last word may spill over.
constexpr std::size_t kWord = 8;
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

/// Copies a string that ends at or before `to` (so source and target never overlap in the
/// bytes that matter) word by word.
inline void CopyString(std::uint8_t* out, std::size_t from, std::size_t to, std::size_t length) {
    for (std::size_t i = 0; i < length; i += kWord) {
        std::uint64_t word;
        std::memcpy(&word, out + from + i, kWord);
        std::memcpy(out + to + i, &word, kWord);
    }
}
} // namespace

std::span<const std::uint8_t> TGifLzwDecoder::Decode(int minCodeSize,
                                                     std::span<const std::uint8_t> data,
                                                     std::size_t pixelCount) {
    // Table entries keep 32-bit start positions.
    if (pixelCount > std::numeric_limits<std::uint32_t>::max() - kWord) throw std::bad_alloc();
    Reserve(pixelCount + kWord);
    return {FIndices.get(), DecodeInto(minCodeSize, data, pixelCount)};
}

void TGifLzwDecoder::Reserve(std::size_t count) {
    // Reused between the images of a file, but not kept far larger than needed.
    if (count <= FCapacity && FCapacity <= 2 * count + kKeptSpareBytes) return;
    FIndices.reset();
    FCapacity = 0;
    FIndices = std::make_unique_for_overwrite<std::uint8_t[]>(count);
    FCapacity = count;
}

std::size_t TGifLzwDecoder::DecodeInto(int minCodeSize, std::span<const std::uint8_t> data,
                                       std::size_t pixelCount) {
    if (minCodeSize < MinCodeSizeLow || minCodeSize > MinCodeSizeHigh) return 0;
    std::uint8_t* const out = FIndices.get();
    const std::uint32_t clearCode = 1u << minCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    unsigned width = unsigned(minCodeSize) + 1;
    std::uint32_t freeCode = clearCode + 2;
    bool havePrevious = false;
    std::size_t previousStart = 0, previousLength = 0;
    std::size_t pos = 0;
    TCodeReader reader(data);
    std::uint32_t code;

    while (pos < pixelCount && reader.Read(width, code)) {
        if (code == clearCode) {
            width = unsigned(minCodeSize) + 1;
            freeCode = clearCode + 2;
            havePrevious = false;
            continue;
        }
        if (code == endCode || code > freeCode) continue; // skipped, as damaged codes
        if (!havePrevious) {
            if (code >= clearCode) break; // nothing to repeat yet: the data is damaged
            out[pos] = std::uint8_t(code);
            previousStart = pos++;
            previousLength = 1;
            havePrevious = true;
            continue;
        }

        const std::size_t room = pixelCount - pos;
        std::size_t length;
        if (code < clearCode) {
            out[pos] = std::uint8_t(code);
            length = 1;
        } else if (code < freeCode) {
            length = FLength[code];
            CopyString(out, FStart[code], pos, std::min(length, room));
        } else {
            // The code being defined right now: the previous string plus its own first index.
            length = previousLength + 1;
            CopyString(out, previousStart, pos, std::min(previousLength, room));
            if (previousLength < room) out[pos + previousLength] = out[previousStart];
        }
        // Once all 4096 codes are defined the table stays as it is: encoders that go on
        // without a clear code keep using the entries they have.
        if (freeCode < kTableSize) {
            FStart[freeCode] = std::uint32_t(previousStart);
            FLength[freeCode] = std::uint16_t(previousLength + 1);
            ++freeCode;
            if (freeCode == (1u << width) && width < kMaxCodeBits) ++width;
        }
        previousStart = pos;
        previousLength = length;
        pos += std::min(length, room);
    }
    return pos;
}

} // namespace kokit
