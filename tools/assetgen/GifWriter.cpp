/*
 * Encodes equally sized frames as an animated GIF89a. WriteGif collects the distinct colours of
 * all frames into one global palette, indexes every pixel, and writes the header, palette, looping
 * extension and, per frame, a control block, image descriptor and LZW data. Lzw turns a frame's
 * indices into codes, and TCodePacker packs those bits into length-prefixed sub-blocks.
 */
#include "GifWriter.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

using Bytes = std::vector<std::uint8_t>;
// GIF codes are at most 12 bits wide, so the code table holds 4096 entries.
constexpr int MaxCodes = 4096;

// Stores v little-endian in two bytes, as GIF size and delay fields are laid out; bits above 16
// are dropped.
void Put16(Bytes& out, int v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

/// Packs variable-width codes least significant bit first, into 255-byte sub-blocks.
class TCodePacker {
public:
    // Appends the code above the pending bits and flushes whole bytes; a 9-bit 256 with nothing
    // pending writes 0x00 and leaves one bit set.
    void Put(int code, int width) {
        FBits |= std::uint32_t(code) << FCount;
        FCount += width;
        while (FCount >= 8) {
            FData.push_back(std::uint8_t(FBits & 0xFF));
            FBits >>= 8;
            FCount -= 8;
        }
    }
    // Flushes the partial last byte, then splits the data into length-prefixed blocks (600 bytes
    // become 255, 255 and 90) and ends with a zero-length block.
    void Finish(Bytes& out) {
        if (FCount > 0) FData.push_back(std::uint8_t(FBits & 0xFF));
        for (std::size_t i = 0; i < FData.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, FData.size() - i);
            out.push_back(std::uint8_t(n));
            out.insert(out.end(), FData.begin() + std::ptrdiff_t(i), FData.begin() + std::ptrdiff_t(i + n));
        }
        out.push_back(0);
    }

private:
    Bytes FData;
    std::uint32_t FBits = 0;
    int FCount = 0;
};

// Emits a clear code, then one code per longest known run of indices, adding each new run to the
// table; codes start at 9 bits and widen up to 12. A full table is reset with a clear code. Empty
// input gives only the clear and end codes.
void Lzw(const std::vector<std::uint8_t>& indices, Bytes& out) {
    constexpr int minCodeSize = 8, clear = 1 << minCodeSize, end = clear + 1;
    out.push_back(minCodeSize);
    TCodePacker packer;
    std::map<std::pair<int, int>, int> table;
    int next = end + 1, width = minCodeSize + 1;
    packer.Put(clear, width);
    int prefix = indices.empty() ? -1 : indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int c = indices[i];
        const auto found = table.find({prefix, c});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        packer.Put(prefix, width);
        if (next < MaxCodes) {
            table[{prefix, c}] = next++;
            // Assigning code 511 makes next 512, which is not above 1 << 9, so the width becomes
            // 10 only after code 512 is assigned.
            if (next > (1 << width) && width < 12) ++width;
        } else {
            packer.Put(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = c;
    }
    // Emits the final pending run; prefix stays -1 only for empty input.
    if (prefix >= 0) packer.Put(prefix, width);
    packer.Put(end, width);
    packer.Finish(out);
}

// Keeps the low 24 bits, which are read as red, green and blue when the palette is written.
std::uint32_t Rgb(kokit::fw::TAlphaColor c) { return c & 0xFFFFFF; }

// Rounds red and blue to 6 levels and green to 7, giving at most 252 colours. For a channel of 200
// at 6 levels: (1000+127)/255 = 4, then 4*255/5 = 204.
std::uint32_t CubeColor(std::uint32_t rgb) {
    const auto level = [](std::uint32_t v, int steps) {
        const int i = int((v * std::uint32_t(steps - 1) + 127) / 255);
        return std::uint32_t(i * 255 / (steps - 1));
    };
    return level(rgb >> 16 & 0xFF, 6) << 16 | level(rgb >> 8 & 0xFF, 7) << 8 | level(rgb & 0xFF, 6);
}

} // namespace

void WriteGif(const std::string& fileName, const std::vector<kokit::fw::TBitmap>& frames,
              int delayHundredths) {
    // Every frame is read at the first frame's size.
    if (frames.empty()) throw std::invalid_argument("WriteGif: no frames for " + fileName);
    const int w = frames[0].Width(), h = frames[0].Height();
    std::map<std::uint32_t, int> colors;
    for (const auto& frame : frames)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) colors.emplace(Rgb(frame.GetPixel(x, y)), 0);
    const bool cube = colors.size() > 256;
    if (cube) {
        colors.clear();
        for (const auto& frame : frames)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) colors.emplace(CubeColor(Rgb(frame.GetPixel(x, y))), 0);
    }
    int index = 0;
    // The map iterates in ascending key order, so palette indices follow ascending RGB values.
    for (auto& [rgb, i] : colors) i = index++;
    const auto indexOf = [&](kokit::fw::TAlphaColor c) {
        return colors.at(cube ? CubeColor(Rgb(c)) : Rgb(c));
    };

    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, w);
    Put16(out, h);
    out.push_back(0xF7); // global table of 256 entries, 8 bits per channel
    out.push_back(0);
    out.push_back(0);
    // Unused entries stay black so that all 256 declared entries are written.
    std::vector<std::uint32_t> palette(256, 0);
    for (const auto& [rgb, i] : colors) palette[std::size_t(i)] = rgb;
    for (std::uint32_t rgb : palette) {
        out.push_back(std::uint8_t(rgb >> 16));
        out.push_back(std::uint8_t(rgb >> 8));
        out.push_back(std::uint8_t(rgb));
    }
    // Loop for ever.
    const std::uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E',
                                 '2',  '.',  '0',  0x03, 0x01, 0x00, 0x00, 0x00};
    out.insert(out.end(), std::begin(loop), std::end(loop));
    for (const auto& frame : frames) {
        // Graphic control extension: disposal flag 0x04 leaves the frame in place and there is no
        // transparency.
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04});
        Put16(out, delayHundredths);
        out.insert(out.end(), {0x00, 0x00});
        // Image descriptor covering the whole canvas, with no local palette and no interlacing.
        out.push_back(0x2C);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, w);
        Put16(out, h);
        out.push_back(0);
        std::vector<std::uint8_t> indices;
        indices.reserve(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) indices.push_back(std::uint8_t(indexOf(frame.GetPixel(x, y))));
        Lzw(indices, out);
    }
    // 0x3B is the GIF trailer.
    out.push_back(0x3B);
    std::ofstream file(fileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // Checked after the write, so a failure to open or to write both throw.
    if (!file) throw std::runtime_error("WriteGif: cannot write " + fileName);
}

} // namespace assetgen
