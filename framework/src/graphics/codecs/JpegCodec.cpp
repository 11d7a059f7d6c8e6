// JPEG through libjpeg(-turbo). libjpeg reports fatal errors by calling error_exit, which
// must not return; we longjmp back to the function that called setjmp. To keep that
// well-defined in C++, the frames a longjmp can cross hold no objects with destructors:
// every buffer lives in a context struct created before setjmp, and the error text is
// turned into an exception only after the jump has landed.

#include "../PixelFormat.h"
#include "../PixelTransforms.h"
#include "ExifOrientation.h"
#include "ImageCodecs.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace kokit::fw::detail {

namespace {

constexpr const char* Format = "JPEG";
/// libjpeg's working memory for one picture (progressive files need the most).
constexpr long MaxJpegWorkingMemory = 512L * 1024 * 1024;
/// Real progressive files use about ten scans; thousands of tiny ones are a way to make
/// a small file cost minutes of work.
constexpr int MaxProgressiveScans = 500;

struct JpegErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

/// Warnings (corrupt but readable data) are not fatal; stay silent instead of printing.
void OnJpegMessage(j_common_ptr, int) {}

void InstallErrorManager(j_common_ptr info, JpegErrorManager& manager) {
    info->err = jpeg_std_error(&manager.Base);
    manager.Base.error_exit = OnJpegError;
    manager.Base.emit_message = OnJpegMessage;
    manager.Message[0] = '\0';
}

void LimitScans(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->is_decompressor && decoder->input_scan_number > MaxProgressiveScans) {
        auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
        std::snprintf(manager->Message, sizeof manager->Message,
                      "the picture has more than %d progressive scans", MaxProgressiveScans);
        std::longjmp(manager->Jump, 1);
    }
}

/// Everything the decoder needs, built before setjmp so no jump skips a destructor.
struct DecodeContext {
    jpeg_decompress_struct Info{};
    JpegErrorManager Errors{};
    jpeg_progress_mgr Progress{};
    TPixelTransform Upright = TPixelTransform::Identity;
    std::vector<JSAMPLE> Row;
    TBitmap Bitmap;
    bool Created = false;
    ~DecodeContext() {
        if (Created) jpeg_destroy_decompress(&Info);
    }
};

/// CMYK from Adobe files is stored inverted; the usual conversion multiplies it out.
std::uint32_t CmykToPixel(const JSAMPLE* p) {
    const unsigned k = p[3];
    return MakeColor(std::uint8_t(p[0] * k / 255), std::uint8_t(p[1] * k / 255),
                     std::uint8_t(p[2] * k / 255));
}

/// How the picture must be turned to stand upright, from its EXIF block if any. The
/// saved markers live only until decompression finishes.
TPixelTransform StoredOrientation(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            if (const int orientation = ExifOrientation({m->data, m->data_length});
                orientation != 1)
                return static_cast<TPixelTransform>(orientation);
    return TPixelTransform::Identity;
}

/// Runs the libjpeg calls; true on success, false after an error (message in context).
bool RunDecode(DecodeContext& ctx, std::span<const std::uint8_t> bytes) {
    if (setjmp(ctx.Errors.Jump)) return false;
    jpeg_create_decompress(&ctx.Info);
    ctx.Created = true;
    ctx.Info.mem->max_memory_to_use = MaxJpegWorkingMemory;
    ctx.Progress.progress_monitor = LimitScans;
    ctx.Info.progress = &ctx.Progress;
    jpeg_save_markers(&ctx.Info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_mem_src(&ctx.Info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&ctx.Info, TRUE);
    ctx.Upright = StoredOrientation(ctx.Info);
    const bool cmyk =
        ctx.Info.jpeg_color_space == JCS_CMYK || ctx.Info.jpeg_color_space == JCS_YCCK;
    ctx.Info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_calc_output_dimensions(&ctx.Info);
    if (ctx.Info.output_width == 0 || ctx.Info.output_height == 0 ||
        ctx.Info.output_width > unsigned(TBitmap::MaxDimension) ||
        ctx.Info.output_height > unsigned(TBitmap::MaxDimension) ||
        std::int64_t(ctx.Info.output_width) * ctx.Info.output_height > TBitmap::MaxPixels) {
        std::snprintf(ctx.Errors.Message, sizeof ctx.Errors.Message,
                      "the picture claims %u x %u pixels, which we do not accept",
                      ctx.Info.output_width, ctx.Info.output_height);
        return false;
    }
    return true;
}

bool ReadScanlines(DecodeContext& ctx) {
    if (setjmp(ctx.Errors.Jump)) return false;
    jpeg_start_decompress(&ctx.Info);
    const TBitmapData to = ReadPixels(ctx.Bitmap);
    const int components = ctx.Info.output_components;
    while (ctx.Info.output_scanline < ctx.Info.output_height) {
        JSAMPROW row = ctx.Row.data();
        const int y = int(ctx.Info.output_scanline);
        jpeg_read_scanlines(&ctx.Info, &row, 1);
        std::uint32_t* out = to.Scanline(y);
        for (int x = 0; x < to.Width; ++x) {
            const JSAMPLE* p = row + std::ptrdiff_t(x) * components;
            out[x] = components == 4 ? CmykToPixel(p) : MakeColor(p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(&ctx.Info);
    return true;
}

struct EncodeContext {
    jpeg_compress_struct Info{};
    JpegErrorManager Errors{};
    std::vector<JSAMPLE> Row;
    unsigned char* Output = nullptr;
    unsigned long OutputSize = 0;
    bool Created = false;
    ~EncodeContext() {
        if (Created) jpeg_destroy_compress(&Info);
        std::free(Output);
    }
};

/// Straight RGB of a premultiplied pixel composited over white.
void PixelOverWhite(std::uint32_t pixel, JSAMPLE* out) {
    const std::uint32_t coverLeft = 255 - (pixel >> 24);
    out[0] = JSAMPLE(((pixel >> 16) & 0xFF) + coverLeft);
    out[1] = JSAMPLE(((pixel >> 8) & 0xFF) + coverLeft);
    out[2] = JSAMPLE((pixel & 0xFF) + coverLeft);
}

bool RunEncode(EncodeContext& ctx, const TBitmapData& from, int quality) {
    if (setjmp(ctx.Errors.Jump)) return false;
    jpeg_create_compress(&ctx.Info);
    ctx.Created = true;
    jpeg_mem_dest(&ctx.Info, &ctx.Output, &ctx.OutputSize);
    ctx.Info.image_width = JDIMENSION(from.Width);
    ctx.Info.image_height = JDIMENSION(from.Height);
    ctx.Info.input_components = 3;
    ctx.Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&ctx.Info);
    jpeg_set_quality(&ctx.Info, quality, TRUE);
    jpeg_start_compress(&ctx.Info, TRUE);
    while (ctx.Info.next_scanline < ctx.Info.image_height) {
        const std::uint32_t* in = from.Scanline(int(ctx.Info.next_scanline));
        for (int x = 0; x < from.Width; ++x)
            PixelOverWhite(in[x], &ctx.Row[std::size_t(x) * 3]);
        JSAMPROW row = ctx.Row.data();
        jpeg_write_scanlines(&ctx.Info, &row, 1);
    }
    jpeg_finish_compress(&ctx.Info);
    return true;
}

} // namespace

TBitmap DecodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodeContext ctx;
    InstallErrorManager(reinterpret_cast<j_common_ptr>(&ctx.Info), ctx.Errors);
    if (!RunDecode(ctx, bytes)) FailDecode(Format, ctx.Errors.Message);
    ctx.Bitmap = AllocateDecoded(Format, ctx.Info.output_width, ctx.Info.output_height);
    ctx.Row.resize(std::size_t(ctx.Info.output_width) * std::size_t(ctx.Info.output_components));
    if (!ReadScanlines(ctx)) FailDecode(Format, ctx.Errors.Message);
    cairo_surface_mark_dirty(ctx.Bitmap.Surface());
    if (ctx.Upright != TPixelTransform::Identity) return Transformed(ctx.Bitmap, ctx.Upright);
    return std::move(ctx.Bitmap);
}

std::vector<std::uint8_t> EncodeJpeg(const TBitmap& bitmap, int quality) {
    if (quality < 1 || quality > 100)
        throw EBitmapError("JPEG: quality " + std::to_string(quality) + " is outside 1..100");
    const TBitmapData from = ReadPixels(bitmap);
    EncodeContext ctx;
    InstallErrorManager(reinterpret_cast<j_common_ptr>(&ctx.Info), ctx.Errors);
    ctx.Row.resize(std::size_t(from.Width) * 3);
    if (!RunEncode(ctx, from, quality))
        throw EBitmapError(std::string("JPEG: cannot encode: ") + ctx.Errors.Message);
    return std::vector<std::uint8_t>(ctx.Output, ctx.Output + ctx.OutputSize);
}

} // namespace kokit::fw::detail
