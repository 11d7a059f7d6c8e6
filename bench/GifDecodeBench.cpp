// Decoding and composing animated GIFs into one full-screen ARGB bitmap per frame, as the
// GIF player needs them: Kokit's TGifReader against giflib (decoding) followed by the same
// composition, and against stb_image's animated GIF loader, on the same files in one run.
// Speeds are MB/s of composed output (frames × width × height × 4 bytes). The sample files
// are made with ImageMagick into the build tree on first use (make-gif-samples.sh).

#include <kokit/gif/GifReader.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Bytes holds the whole file. Width, Height and Frames are filled in by LoadSamples from Kokit's
// decode.
struct TSample {
    std::string Name;
    std::string Bytes;
    int Width = 0, Height = 0, Frames = 0;
    // Computed in 64 bits to avoid overflow. For example, 320 × 240 × 4 × 10 frames = 3,072,000
    // bytes.
    std::uint64_t OutputBytes() const { return std::uint64_t(Width) * Height * 4 * Frames; }
    // The span views the string's storage, so it stays valid only while the sample is alive and
    // unchanged.
    std::span<const std::uint8_t> Data() const {
        return {reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size()};
    }
};

/// Composed frames of the reference path: 0xAARRGGBB, transparent pixels 0.
using TFrames = std::vector<std::unique_ptr<std::uint32_t[]>>;

// --- Kokit -------------------------------------------------------------------------------

kokit::TGifFrameList DecodeKokit(const TSample& sample) {
    kokit::TGifReader reader;
    kokit::TGifFrameList frames;
    // A failed read throws, and main reports the failure.
    if (!reader.ReadBuffer(sample.Data(), frames))
        throw std::runtime_error("Kokit failed to read " + sample.Name);
    return frames;
}

// --- giflib and the same composition -----------------------------------------------------

struct TMemoryInput {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
};

// Gives giflib at most what is left of the buffer. With 100 bytes, position 90 and a request for
// 20, it copies 10 and returns 10. Once the buffer is used up it returns 0.
int ReadFromMemory(GifFileType* gif, GifByteType* target, int length) {
    auto* input = static_cast<TMemoryInput*>(gif->UserData);
    const std::size_t count = std::min(std::size_t(length), input->Bytes.size() - input->Position);
    std::memcpy(target, input->Bytes.data() + input->Position, count);
    input->Position += count;
    return int(count);
}

// Lets unique_ptr close giflib's handle. The close error code is ignored.
struct TGifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

/// The frame whose picture a new frame starts from, following the disposal methods of the
/// frames before it; -1 for the cleared screen. Same rules as Kokit's composer.
std::ptrdiff_t BaseFrame(const std::vector<int>& disposals, std::size_t index) {
    // Frames with "restore previous" disposal are skipped backwards. For disposals [none,
    // previous] and index 2, the walk reaches disposals[0] and returns frame 0. A background
    // disposal gives -1, and so does index 0.
    while (index > 0) {
        switch (disposals[index - 1]) {
        case DISPOSE_BACKGROUND: return -1;
        case DISPOSE_PREVIOUS: --index; break;
        default: return std::ptrdiff_t(index - 1);
        }
    }
    return -1;
}

TFrames ComposeGiflib(GifFileType& gif) {
    // The logical screen size, not each image's size, sets the size of every composed frame.
    const std::size_t width = std::size_t(gif.SWidth), height = std::size_t(gif.SHeight);
    TFrames frames;
    std::vector<int> disposals;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        // Starts from no disposal and no transparency, which remain when the frame carries no
        // graphics control block.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(&gif, i, &control);
        // A frame's local colour map takes precedence over the global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
        // Zeroed, so palette entries the map does not define act as transparent and are never
        // drawn.
        std::uint32_t colors[256] = {};
        for (int c = 0; map && c < map->ColorCount; ++c) {
            const GifColorType& rgb = map->Colors[c];
            colors[c] = 0xFF000000u | (std::uint32_t(rgb.Red) << 16) | (std::uint32_t(rgb.Green) << 8) | rgb.Blue;
        }
        // The transparent index maps to 0, which the pixel loop skips, so the base picture shows
        // through. Opaque black is 0xFF000000, not 0, so black pixels are still drawn.
        if (control.TransparentColor >= 0) colors[control.TransparentColor] = 0;

        // The memory is left uninitialised because the fill or the copy below writes every pixel.
        auto frame = std::make_unique_for_overwrite<std::uint32_t[]>(width * height);
        // frames.size() is the index of the frame being composed.
        const std::ptrdiff_t base = BaseFrame(disposals, frames.size());
        if (base < 0)
            std::fill_n(frame.get(), width * height, colors[gif.SBackGroundColor]);
        else
            std::memcpy(frame.get(), frames[std::size_t(base)].get(), width * height * 4);

        const GifImageDesc& d = image.ImageDesc;
        // Clips the image at the right edge. On a 100-wide screen, an image at Left 90 with Width
        // 20 shows 10 columns, and one starting at 100 or beyond shows none.
        const int visibleWidth = std::max(0, std::min(d.Width, int(width) - d.Left));
        // Rows below the screen's bottom are clipped as well.
        for (int y = 0; y < d.Height && d.Top + y < int(height); ++y) {
            // Source rows are d.Width apart even when fewer columns are visible.
            const GifByteType* source = image.RasterBits + std::size_t(y) * std::size_t(d.Width);
            std::uint32_t* row = frame.get() + std::size_t(d.Top + y) * width + std::size_t(d.Left);
            for (int x = 0; x < visibleWidth; ++x)
                if (const std::uint32_t color = colors[source[x]]; color != 0) row[x] = color;
        }
        frames.push_back(std::move(frame));
        // The disposal is recorded after composing because it affects only the frames that come
        // after this one.
        disposals.push_back(control.DisposalMode);
    }
    return frames;
}

TFrames DecodeGiflib(const TSample& sample) {
    TMemoryInput input{sample.Data()};
    int error = 0;
    // The handle is owned from here on, so the throw below still closes it. DGifSlurp reads every
    // image before composing starts.
    std::unique_ptr<GifFileType, TGifCloser> gif(DGifOpen(&input, ReadFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        throw std::runtime_error("giflib failed to read " + sample.Name);
    return ComposeGiflib(*gif);
}

// --- stb_image ---------------------------------------------------------------------------

struct TStbFrames {
    // stb_image's pixels are released with its own free function.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> Pixels{nullptr, &stbi_image_free};
    int Frames = 0;
};

TStbFrames DecodeStb(const TSample& sample) {
    int* delays = nullptr;
    int width = 0, height = 0, frames = 0, components = 0;
    TStbFrames result;
    // Four components are requested, so the result holds frames × width × height × 4 bytes in one
    // block.
    result.Pixels.reset(stbi_load_gif_from_memory(sample.Data().data(), int(sample.Bytes.size()),
                                                  &delays, &width, &height, &frames,
                                                  &components, 4));
    // The frame delays are not needed for timing, so they are dropped at once.
    std::free(delays);
    if (!result.Pixels) throw std::runtime_error("stb_image failed to read " + sample.Name);
    result.Frames = frames;
    return result;
}

// --- samples and checks ------------------------------------------------------------------

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<TSample> LoadSamples() {
    // The folder comes from a build-defined macro.
    const std::filesystem::path folder = KOKIT_GIF_SAMPLE_DIR;
    const char* names[] = {"screen", "photo", "large"};
    bool complete = true;
    // If any of the three files is missing, the script is run once for the folder.
    for (const char* name : names) complete = complete && std::filesystem::exists(folder / (std::string(name) + ".gif"));
    if (!complete) {
        std::cerr << "Making the sample GIFs in " << folder << " with ImageMagick...\n";
        // Both paths are quoted for the shell so that spaces in them survive.
        const std::string command =
            std::string("'") + KOKIT_GIF_SAMPLE_SCRIPT + "' '" + folder.string() + "'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("making the sample GIFs failed");
    }
    std::vector<TSample> samples;
    for (const char* name : names) {
        TSample sample;
        sample.Name = name;
        sample.Bytes = ReadFile(folder / (sample.Name + ".gif"));
        // The sample's size is taken from the first composed frame, and its frame count from
        // Kokit's frame list.
        const kokit::TGifFrameList frames = DecodeKokit(sample);
        sample.Frames = int(frames.size());
        sample.Width = frames.front().FDisbitmap.Width();
        sample.Height = frames.front().FDisbitmap.Height();
        samples.push_back(std::move(sample));
    }
    return samples;
}

/// Both composing paths must give the same pixels, and stb_image the same frame count,
/// or the comparison would be meaningless.
void CheckAgreement(const TSample& sample) {
    const kokit::TGifFrameList ours = DecodeKokit(sample);
    const TFrames reference = DecodeGiflib(sample);
    // The frame count must agree across all three decoders before any pixel is compared.
    if (ours.size() != reference.size() || int(ours.size()) != DecodeStb(sample).Frames)
        throw std::runtime_error(sample.Name + ": the decoders disagree on the frame count");
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // Each frame's bitmap is mapped for reading. Its rows are compared byte for byte with
        // giflib's rows, Width × 4 bytes each.
        kokit::fw::TBitmap bitmap = ours[i].FDisbitmap;
        kokit::fw::TBitmapData data;
        if (!bitmap.Map(kokit::fw::TMapAccess::Read, data)) throw std::runtime_error("cannot map a frame");
        for (int y = 0; y < sample.Height; ++y)
            if (std::memcmp(data.Scanline(y), reference[i].get() + std::size_t(y) * std::size_t(sample.Width),
                            std::size_t(sample.Width) * 4) != 0)
                throw std::runtime_error(sample.Name + ": frame " + std::to_string(i) + " row " +
                                         std::to_string(y) + " differs from giflib's");
        // The bitmap is unmapped only after every row has matched. A mismatch leaves through the
        // throw.
        bitmap.Unmap(data);
    }
}

// --- benchmarks and the summary ----------------------------------------------------------

constexpr const char* kKokit = "kokit";
// These names become the prefix of each benchmark name, "decoder/sample", which the comparisons
// look up.
constexpr const char* kGiflib = "giflib+compose";
constexpr const char* kStb = "stb_image";

template <typename Decode>
void RegisterDecoder(const char* decoder, const TSample& sample, Decode decode) {
    // The lambda holds the sample by reference, so the samples vector in main must outlive the
    // run, and it does.
    benchmark::RegisterBenchmark((std::string(decoder) + "/" + sample.Name).c_str(),
                                 [&sample, decode](benchmark::State& state) {
                                     for (auto _ : state) benchmark::DoNotOptimize(decode(sample));
                                     // The output size is multiplied by the iterations and divided
                                     // by the elapsed time, giving output bytes per second with
                                     // decimal prefixes.
                                     state.counters["MB/s"] = benchmark::Counter(
                                         double(sample.OutputBytes()),
                                         benchmark::Counter::kIsIterationInvariantRate,
                                         benchmark::Counter::OneK::kIs1000);
                                 })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    std::vector<TSample> samples;
    try {
        samples = LoadSamples();
        // Every sample must agree before anything is timed. Any mismatch or load failure exits
        // with status 1.
        for (const TSample& sample : samples) CheckAgreement(sample);
    } catch (const std::exception& e) {
        std::cerr << "GifDecodeBench: " << e.what() << "\n";
        return 1;
    }
    // Composed output in MB/s (higher is better): Kokit's speed-up over each decoder.
    std::vector<TComparison> comparisons;
    for (const TSample& sample : samples) {
        // The printed MB are decimal: output bytes divided by 1e6.
        std::printf("%s: %d × %d, %d frames, %zu bytes of GIF, %.1f MB composed\n", sample.Name.c_str(),
                    sample.Width, sample.Height, sample.Frames, sample.Bytes.size(),
                    double(sample.OutputBytes()) / 1e6);
        RegisterDecoder(kKokit, sample, DecodeKokit);
        RegisterDecoder(kGiflib, sample, DecodeGiflib);
        RegisterDecoder(kStb, sample, DecodeStb);
        // Builds the same "decoder/sample" name the benchmark was registered under.
        const auto speed = [&sample](const char* decoder) {
            return TMeasure{std::string(decoder) + "/" + sample.Name, "MB/s"};
        };
        // Each sample yields two comparisons, Kokit over giflib and Kokit over stb_image. Three
        // samples give six.
        for (const char* other : {kGiflib, kStb})
            comparisons.push_back({sample.Name + ": " + kKokit + " over " + other + ", MB/s",
                                   speed(kKokit), speed(other)});
    }
    return RunWithRatios(argc, argv, std::move(comparisons));
}
