#pragma once
// One form's SDL window. The form paints itself into a bitmap; the window keeps that
// picture in a streaming texture, updates the part that changed and presents it.

#include <kokit/framework/Platform.h>

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

namespace kokit::fw {

class TSdlSession;

struct TSdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

class TSdlWindow final : public IWindow {
public:
    /// scale: device pixels per unit; unset takes the display's pixel ratio.
    /// Throws ESdlError when SDL cannot make the window.
    TSdlWindow(std::shared_ptr<TSdlSession> session, TCommonCustomForm& form,
               std::optional<float> scale);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    void Show() override;
    void Hide() override;
    void Activate() override;
    void SetCaption(const std::string& caption) override;
    void SetClientSize(TSizeF size) override;
    void SetPosition(TPointF topLeft) override;
    void SetFullScreen(bool on) override;
    float Scale() const override { return FScale; }
    void Present(const TBitmap& frame, const TRectF& dirty) override;
    void SetTextInputActive(bool active, const TRectF& caret) override;

    Uint32 Id() const { return FId; }
    TCommonCustomForm& Form() const { return FForm; }
    /// A point in SDL's window coordinates, in form units.
    TPointF ToFormUnits(float x, float y) const;
    /// SDL window units per form unit: 1 unless a scale was forced on the window.
    float WindowUnitsPerFormUnit() const { return FScale / FPixelsPerWindowUnit; }
    /// The window system gave the window a new size (in window units).
    void WindowResized(int width, int height);
    /// Shows the last picture again, after the window system lost the window's content.
    void Redraw();
    /// Whether the window system shows the window minimised, as its last event said.
    bool Minimised() const { return FMinimised; }
    void SetMinimised(bool minimised) { FMinimised = minimised; }

private:
    void MeasurePixelRatio();
    /// Makes the texture match the frame; true when it had to be made anew.
    bool EnsureTexture(int width, int height);
    SDL_Rect PixelArea(const TRectF& dirty) const;
    void Upload(const TBitmap& frame, const SDL_Rect& area);
    void ThrowSdlError(const char* what) const;

    std::shared_ptr<TSdlSession> FSession;
    TCommonCustomForm& FForm;
    std::unique_ptr<SDL_Window, TSdlDeleter> FWindow;
    std::unique_ptr<SDL_Renderer, TSdlDeleter> FRenderer;
    std::unique_ptr<SDL_Texture, TSdlDeleter> FTexture;
    Uint32 FId = 0;
    std::optional<float> FForcedScale;
    float FPixelsPerWindowUnit = 1;
    float FScale = 1;
    int FTextureWidth = 0, FTextureHeight = 0;
    bool FMinimised = false;
};

} // namespace kokit::fw
