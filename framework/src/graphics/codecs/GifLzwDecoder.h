#pragma once
// The variable-length-code LZW decompressor of GIF image data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace kokit::fw {

class TGifLzwDecoder {
public:
    /// The smallest and largest minimum code size that yields colour indices of one byte.
    static constexpr int MinCodeSizeLow = 2;
    static constexpr int MinCodeSizeHigh = 8;

    /// Decodes one image's data (its sub-block payloads joined) into at most pixelCount
    /// colour indices and answers those it got: damaged or short data decodes as far as
    /// it goes, and a minCodeSize out of range gives nothing. The answer stays valid until
    /// the next call. Throws std::bad_alloc when the indices do not fit in memory.
    std::span<const std::uint8_t> Decode(int minCodeSize, std::span<const std::uint8_t> data,
                                         std::size_t pixelCount);

private:
    static constexpr int kMaxCodeBits = 12;
    static constexpr std::size_t kTableSize = std::size_t(1) << kMaxCodeBits;

    /// Runs the decompressor; answers how many indices it produced.
    std::size_t DecodeInto(int minCodeSize, std::span<const std::uint8_t> data,
                           std::size_t pixelCount);
    /// Makes room for this many indices. The output part of the buffer is left
    /// uninitialised: only what decoding writes is read back, so a huge image announced
    /// by a few bytes of data costs memory pages only for what those bytes decode to.
    void Reserve(std::size_t count);

    // Every string in the table has already been output once, so an entry is just where
    // that copy starts and how long it is, and decoding any code is one copy within the
    // buffer. The buffer starts with the 256 one-index strings, so that the codes for
    // single indices are table entries like all others.
    std::array<std::uint32_t, kTableSize> FStart{};
    std::array<std::uint16_t, kTableSize> FLength{};
    std::unique_ptr<std::uint8_t[]> FBuffer;
    std::size_t FCapacity = 0;
};

} // namespace kokit::fw
