/*
 * Puts one form in an SDL window, drawn by the software renderer from a streaming texture. The
 * constructor creates a hidden window and its renderer, measures the pixel ratio, sizes the window
 * and registers it with the shared session, which routes events to it by id. The destructor
 * unregisters it. Sizes and points are converted between form units and window units. Present
 * copies the changed part of a Cairo bitmap into the texture and then redraws. Redraw also
 * repaints on its own when the window is exposed. Text input is switched on and off through the
 * session, which tracks its single owner.
 */
#include "SdlWindow.h"
#include "SdlSession.h"

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
constexpr int kBytesPerPixel = 4;

// Never below 1, so a zero or negative size still makes a window. For example, 100.4 form units at
// factor 1.5 give 150.6, which rounds to 151.
int ToWindowUnits(float formUnits, float factor) {
    return std::max(1, int(std::lround(formUnits * factor)));
}

// This is the size in window units, which can differ from the renderer's output size in pixels.
SDL_Point WindowSize(SDL_Window* window) {
    SDL_Point size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}
} // namespace

TSdlWindow::TSdlWindow(std::shared_ptr<TSdlSession> session, TCommonCustomForm& form,
                       std::optional<float> scale)
    : FSession(std::move(session)), FForm(form), FForcedScale(scale) {
    // Before the pixel ratio is known, the forced scale, or else 1, stands in as the factor.
    const float initialFactor = scale.value_or(1.0f);
    FWindow.reset(SDL_CreateWindow(form.Caption().c_str(), SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED,
                                   ToWindowUnits(form.ClientWidth(), initialFactor),
                                   ToWindowUnits(form.ClientHeight(), initialFactor),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                                       SDL_WINDOW_RESIZABLE));
    if (!FWindow) ThrowSdlError("create a window");
    // The form's picture is made on the CPU by Cairo, so showing it is one copy to the
    // window: the software renderer does exactly that, with no GPU driver to start.
    FRenderer.reset(SDL_CreateRenderer(FWindow.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!FRenderer) ThrowSdlError("create a renderer for the window");
    FId = SDL_GetWindowID(FWindow.get());
    MeasurePixelRatio();
    // The window was made before its pixel ratio was known.
    SetClientSize(form.ClientSize());
    // Registration is keyed by FId, so the id must be set first. Registering last means the
    // session never finds a half-built window.
    FSession->Register(*this);
}

TSdlWindow::~TSdlWindow() { FSession->Unregister(*this); }

void TSdlWindow::ThrowSdlError(const char* what) const {
    throw ESdlError(std::string("SDL could not ") + what + ": " + SDL_GetError());
}

// A renderer 2560 pixels wide in a window 1280 units wide gives a ratio of 2. If either width is
// zero the ratio falls back to 1. FScale, which is the forced scale or that ratio, turns form
// units into texture pixels in PixelArea.
void TSdlWindow::MeasurePixelRatio() {
    int pixelWidth = 0;
    SDL_GetRendererOutputSize(FRenderer.get(), &pixelWidth, nullptr);
    const int windowWidth = WindowSize(FWindow.get()).x;
    FPixelsPerWindowUnit = windowWidth > 0 && pixelWidth > 0 ? float(pixelWidth) / float(windowWidth) : 1.0f;
    FScale = FForcedScale.value_or(FPixelsPerWindowUnit);
}

void TSdlWindow::Show() {
    SDL_ShowWindow(FWindow.get());
    Activate();
}

void TSdlWindow::Activate() {
    SDL_RaiseWindow(FWindow.get());
    // Raising alone leaves the keyboard where it was when no window manager hands it over.
    SDL_SetWindowInputFocus(FWindow.get());
}

void TSdlWindow::Hide() { SDL_HideWindow(FWindow.get()); }

void TSdlWindow::SetCaption(const std::string& caption) {
    SDL_SetWindowTitle(FWindow.get(), caption.c_str());
}

void TSdlWindow::SetClientSize(TSizeF size) {
    const float factor = WindowUnitsPerFormUnit();
    const SDL_Point wanted{ToWindowUnits(size.Width, factor), ToWindowUnits(size.Height, factor)};
    const SDL_Point current = WindowSize(FWindow.get());
    // The form answers our own resize reports with this call: do not start another.
    if (wanted.x == current.x && wanted.y == current.y) return;
    SDL_SetWindowSize(FWindow.get(), wanted.x, wanted.y);
}

void TSdlWindow::SetPosition(TPointF topLeft) {
    const float factor = WindowUnitsPerFormUnit();
    SDL_SetWindowPosition(FWindow.get(), int(std::lround(topLeft.X * factor)),
                          int(std::lround(topLeft.Y * factor)));
}

void TSdlWindow::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(FWindow.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

TPointF TSdlWindow::ToFormUnits(float x, float y) const {
    const float factor = WindowUnitsPerFormUnit();
    return {x / factor, y / factor};
}

// SDL reports the new size in window units. The form gets it in form units and calls SetClientSize
// back, which finds the sizes equal and stops there.
void TSdlWindow::WindowResized(int width, int height) {
    const TPointF size = ToFormUnits(float(width), float(height));
    FForm.SetClientSize({size.X, size.Y});
}

// ---- showing the form's picture --------------------------------------------------------

bool TSdlWindow::EnsureTexture(int width, int height) {
    // Returns true only when a new texture was made. Present then uploads the whole frame, because
    // a new texture holds nothing yet.
    if (FTexture && FTextureWidth == width && FTextureHeight == height) return false;
    FTexture.reset();
    // ARGB8888 is Cairo's ARGB32 in memory; the form's background is opaque, so the
    // texture's alpha is ignored rather than blended.
    FTexture.reset(SDL_CreateTexture(FRenderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!FTexture) ThrowSdlError("create the window's texture");
    SDL_SetTextureBlendMode(FTexture.get(), SDL_BLENDMODE_NONE);
    FTextureWidth = width;
    FTextureHeight = height;
    return true;
}

SDL_Rect TSdlWindow::PixelArea(const TRectF& dirty) const {
    // With FScale 2, Left 10.3 gives floor(20.6) = 20 and Right 50.2 gives ceil(100.4) = 101.
    // Every edge is clamped to the texture, and right and bottom are never below left and top, so
    // the width and height are never negative.
    const int left = std::clamp(int(std::floor(dirty.Left * FScale)), 0, FTextureWidth);
    const int top = std::clamp(int(std::floor(dirty.Top * FScale)), 0, FTextureHeight);
    const int right = std::clamp(int(std::ceil(dirty.Right * FScale)), left, FTextureWidth);
    const int bottom = std::clamp(int(std::ceil(dirty.Bottom * FScale)), top, FTextureHeight);
    return {left, top, right - left, bottom - top};
}

void TSdlWindow::Upload(const TBitmap& frame, const SDL_Rect& area) {
    cairo_surface_t* surface = frame.Surface();
    // Flushing first makes Cairo's pending drawing present in memory before the pixels are read.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // This points at the area's top-left pixel. Passing the full row stride lets SDL step through
    // the rows of the sub-rectangle. The row offset is computed in ptrdiff_t rather than int.
    const unsigned char* first = pixels + std::ptrdiff_t(area.y) * stride + area.x * kBytesPerPixel;
    if (SDL_UpdateTexture(FTexture.get(), &area, first, stride) != 0)
        ThrowSdlError("update the window's texture");
}

void TSdlWindow::Present(const TBitmap& frame, const TRectF& dirty) {
    // An empty frame leaves the texture and the screen as they were.
    if (frame.IsEmpty()) return;
    const bool fresh = EnsureTexture(frame.Width(), frame.Height());
    const SDL_Rect area = fresh ? SDL_Rect{0, 0, FTextureWidth, FTextureHeight} : PixelArea(dirty);
    // An area of zero size skips the upload but still repaints.
    if (area.w > 0 && area.h > 0) Upload(frame, area);
    Redraw();
}

void TSdlWindow::Redraw() {
    if (!FTexture) return;
    // Uncovered pixels (while the window system resizes ahead of the form) show the form's colour.
    const TAlphaColor fill = FForm.FillColor();
    // Takes red, green and blue from bits 16 to 23, 8 to 15 and 0 to 7 of the colour, and always
    // draws opaque.
    SDL_SetRenderDrawColor(FRenderer.get(), Uint8(fill >> 16), Uint8(fill >> 8), Uint8(fill), 0xFF);
    SDL_RenderClear(FRenderer.get());
    // The texture is copied at its own pixel size without scaling, so any part of the output
    // beyond it keeps the fill colour.
    const SDL_Rect whole{0, 0, FTextureWidth, FTextureHeight};
    SDL_RenderCopy(FRenderer.get(), FTexture.get(), nullptr, &whole);
    SDL_RenderPresent(FRenderer.get());
}

// ---- text input -----------------------------------------------------------------------

void TSdlWindow::SetTextInputActive(bool active, const TRectF& caret) {
    // The session ignores this unless this window is the one that switched text input on.
    if (!active) {
        FSession->StopTextInput(*this);
        return;
    }
    const float factor = WindowUnitsPerFormUnit();
    // The caret rectangle is converted with the same factor as window sizes, each edge and length
    // rounded separately.
    const SDL_Rect area{int(std::lround(caret.Left * factor)), int(std::lround(caret.Top * factor)),
                        int(std::lround(caret.Width() * factor)),
                        int(std::lround(caret.Height() * factor))};
    FSession->StartTextInput(*this, area);
}

} // namespace kokit::fw
