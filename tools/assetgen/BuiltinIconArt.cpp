#include "BuiltinIconArt.h"

#include "DrawingHelpers.h"

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>

#include <openssl/evp.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using kokit::fw::TAlphaColor;
using kokit::fw::TBitmap;
using kokit::fw::TCanvas;
using kokit::fw::TPointF;
using kokit::fw::TRectF;

constexpr TAlphaColor White = 0xFFFFFFFF;
constexpr TAlphaColor MagnifierGray = 0xFF8E8E93;
constexpr TAlphaColor ClearDiscGray = 0xFFBFBFC4;
constexpr TAlphaColor TickSalmon = 0xFFFA8072;
constexpr TAlphaColor CancelRed = 0xFFEF4136;
constexpr TAlphaColor DeleteGray = 0xFF5C5F66;
constexpr std::size_t Base64LineLength = 96; // characters per literal in the source

struct TBuiltinIcon {
    const char* Enumerator; // TBuiltinIcon's enumerator in the library
    const char* FileName;
    int Size; // square, in pixels
    std::function<void(TCanvas&, float size)> Draw;
};

TRectF Square(float center, float radius) {
    return {center - radius, center - radius, center + radius, center + radius};
}

/// A cross centred in the icon, arms reaching `reach` from the centre.
void DrawCross(TCanvas& c, float center, float reach, TAlphaColor color, float thickness) {
    SetStroke(c, color, thickness);
    c.DrawLine({center - reach, center - reach}, {center + reach, center + reach}, 1);
    c.DrawLine({center + reach, center - reach}, {center - reach, center + reach}, 1);
}

void DrawDisc(TCanvas& c, float size, TAlphaColor color) {
    SetFill(c, color);
    c.FillEllipse(Square(size / 2, size / 2 - 1), 1);
}

/// The white ring the dialog's round buttons share.
void DrawRing(TCanvas& c, float size) {
    SetStroke(c, White, size * 0.055f);
    c.DrawEllipse(Square(size / 2, size * 0.43f), 1);
}

void DrawClose(TCanvas& c, float size) {
    DrawRing(c, size);
    DrawCross(c, size / 2, size * 0.16f, White, size * 0.055f);
}

void DrawCopy(TCanvas& c, float size) {
    DrawRing(c, size);
    const float stroke = size * 0.048f;
    SetStroke(c, White, stroke);
    // The back page shows only where the front page does not cover it.
    const float s = size / 92;
    c.DrawPath(Polyline({{34 * s, 56 * s},
                         {30 * s, 56 * s},
                         {30 * s, 24 * s},
                         {54 * s, 24 * s},
                         {54 * s, 29 * s}}),
               1);
    kokit::fw::TPathData front;
    front.AddRectangle({38 * s, 34 * s, 62 * s, 68 * s}, 3 * s, 3 * s);
    c.DrawPath(front, 1);
    c.DrawLine({44 * s, 45 * s}, {56 * s, 45 * s}, 1);
    c.DrawLine({44 * s, 53 * s}, {56 * s, 53 * s}, 1);
    c.DrawLine({44 * s, 61 * s}, {51 * s, 61 * s}, 1);
}

void DrawSearch(TCanvas& c, float size) {
    const float s = size / 64;
    SetStroke(c, MagnifierGray, 5 * s);
    c.DrawEllipse(Square(27 * s, 14.5f * s), 1);
    SetStroke(c, MagnifierGray, 6.5f * s);
    c.DrawLine({38.5f * s, 38.5f * s}, {51 * s, 51 * s}, 1);
}

void DrawClear(TCanvas& c, float size) {
    DrawDisc(c, size, ClearDiscGray);
    DrawCross(c, size / 2, size * 0.14f, White, size * 0.07f);
}

void DrawTick(TCanvas& c, float size) {
    DrawDisc(c, size, TickSalmon);
    const float s = size / 62;
    SetStroke(c, White, 5.5f * s);
    c.DrawPath(Polyline({{17 * s, 32 * s}, {27 * s, 42 * s}, {45 * s, 22 * s}}), 1);
}

void DrawCancel(TCanvas& c, float size) {
    DrawDisc(c, size, CancelRed);
    DrawCross(c, size / 2, size * 0.15f, White, size * 0.07f);
}

void DrawDelete(TCanvas& c, float size) {
    DrawCross(c, size / 2, size * 0.2f, DeleteGray, size * 0.065f);
}

/// The picture behind a selected list row: a soft blue, stretched across the row.
void DrawListViewSelect(TCanvas& c, float size) {
    kokit::fw::TGradient g;
    g.StartPosition = {0.5f, 0};
    g.StopPosition = {0.5f, 1};
    g.Points = {{0xFFE9F2FE, 0}, {0xFFD9E8FC, 1}};
    c.Fill().SetKind(kokit::fw::TBrushKind::Gradient);
    c.Fill().SetGradient(g);
    c.FillRect({0, 0, size, size}, 1);
}

const std::vector<TBuiltinIcon>& Icons() {
    static const std::vector<TBuiltinIcon> icons = {
        {"Close", "close", 92, DrawClose},
        {"Copy", "copy", 92, DrawCopy},
        {"Search", "search", 64, DrawSearch},
        {"Clear", "clear", 64, DrawClear},
        {"Tick", "tick", 62, DrawTick},
        {"Cancel", "cancel", 85, DrawCancel},
        {"Delete", "delete", 62, DrawDelete},
        {"ListViewSelect", "listviewselect", 32, DrawListViewSelect},
    };
    return icons;
}

std::vector<std::uint8_t> Render(const TBuiltinIcon& icon) {
    TBitmap bitmap(icon.Size, icon.Size);
    bitmap.Clear(0);
    TCanvas canvas(bitmap);
    canvas.BeginScene();
    icon.Draw(canvas, float(icon.Size));
    canvas.EndScene();
    return bitmap.SaveToMemory();
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                            bytes.data(), int(bytes.size()))));
    return text;
}

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string SourceFile(const std::vector<std::string>& base64) {
    std::string cpp =
        "// Generated by tools/assetgen from its drawings of the built-in icons; do not edit.\n"
        "// Re-make with: kokit_assetgen --builtin assets/builtin "
        "library/src/core/BuiltinIcons.cpp\n\n"
        "#include <kokit/core/BuiltinIcons.h>\n\n"
        "#include <stdexcept>\n\n"
        "namespace kokit {\n\n"
        "std::string_view BuiltinIconBase64(TBuiltinIcon Icon) {\n"
        "    switch (Icon) {\n";
    for (std::size_t i = 0; i < Icons().size(); ++i) {
        cpp += "    case TBuiltinIcon::" + std::string(Icons()[i].Enumerator) + ":\n        return";
        for (std::size_t at = 0; at < base64[i].size(); at += Base64LineLength)
            cpp += "\n            \"" + base64[i].substr(at, Base64LineLength) + "\"";
        cpp += ";\n";
    }
    cpp += "    }\n"
           "    throw std::invalid_argument(\"No such built-in icon\");\n"
           "}\n\n"
           "} // namespace kokit\n";
    return cpp;
}

} // namespace

void WriteBuiltinIcons(const std::filesystem::path& pngDir, const std::filesystem::path& cppFile) {
    std::filesystem::create_directories(pngDir);
    std::vector<std::string> base64;
    for (const TBuiltinIcon& icon : Icons()) {
        const std::vector<std::uint8_t> png = Render(icon);
        WriteFile(pngDir / (std::string(icon.FileName) + ".png"), png.data(), png.size());
        base64.push_back(Base64(png));
    }
    const std::string cpp = SourceFile(base64);
    WriteFile(cppFile, cpp.data(), cpp.size());
}

} // namespace assetgen
