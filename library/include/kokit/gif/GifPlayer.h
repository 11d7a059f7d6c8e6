#pragma once
// Plays the composed frames of a GIF: copies the current frame into a target picture
// (an image control's bitmap, or any bitmap whose owning control it repaints) and moves
// on when the frame's delay has passed. The animation repeats without end.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Image.h>
#include <kokit/gif/GifFrameItem.h>
#include <kokit/gif/TimerThread.h>

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace kokit {

class TGifPlayer : public fw::TComponent {
public:
    /// Playback never runs faster than this: the timer's shortest interval.
    static constexpr std::uint32_t MinInterval = 3;
    /// The display time of a frame whose delay is 0.
    static constexpr std::uint32_t ZeroDelayInterval = 100;
    /// Speedup values at or below this become this.
    static constexpr float MinSpeedup = 0.001f;

    explicit TGifPlayer(fw::TComponent* AOwner);
    ~TGifPlayer() override;

    /// Each load reads the GIF into the frame list (see TGifReader: something that is
    /// not a GIF leaves the frames as they were), then shows frame 0. A file or resource
    /// that cannot be opened throws EGifOpenError.
    void LoadFromFile(const std::string& AFileName);
    void LoadFromStream(std::istream& AStream);
    /// The numbered resource "#<ResId>" (see TGifReader::ReadRes).
    void LoadFromResById(int ResId);
    void LoadFromResByName(std::string_view ResName);

    /// Starts the timer; when already playing nothing changes, so the frame on display
    /// keeps the time it has left.
    void Play();
    /// Stops the timer; the frame on display stays.
    void Pause();
    /// Pauses and rewinds to frame 0 without showing it (Play shows it).
    void stop();
    bool IsPlaying() const { return FTimerThread->Enabled(); }

    /// The frame on display, -1 when none.
    int ActiveFrameIndex() const { return FActiveFrameIndex; }
    /// Shows frame v (-1 and the target emptied when there is no such frame) and times
    /// it by its delay.
    void SetActiveFrameIndex(int v);

    float Speedup() const { return FSpeedup; }
    void SetSpeedup(float v);

    int ScreenWidth() const { return FScreenWidth; }
    int ScreenHeight() const { return FScreenHeight; }
    const TGifFrameList& Frames() const { return FGifFrameList; }

    /// The target image control; when it is freed the player forgets it.
    fw::TImage* Image() const { return FImage; }
    void SetImage(fw::TImage* v);
    /// The target picture when no image control is set; it must outlive its use here.
    fw::TBitmap* Bitmap() const { return FBitmap; }
    void SetBitmap(fw::TBitmap* v);
    /// Repainted after each frame drawn into Bitmap.
    fw::TControl* ParentControl() const { return FParentControl.Get(); }
    void SetParentControl(fw::TControl* v) { FParentControl = v; }

    /// A copy of frame 0 (empty when nothing is loaded).
    const fw::TBitmap& FirstBitmap();

    const TTimerThread& TimerThread() const { return *FTimerThread; }

protected:
    void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

private:
    template <typename ReadFn> void Load(ReadFn read);
    /// The timer's tick: the next frame, or frame 0 after the last.
    void NextFrame();
    fw::TBitmap* TargetBitmap() const;
    std::uint32_t IntervalFor(const TGifFrameItem& frame) const;

    TGifFrameList FGifFrameList;
    int FActiveFrameIndex = 0;
    float FSpeedup = 1.0f;
    int FScreenWidth = 0, FScreenHeight = 0;
    fw::TImage* FImage = nullptr;
    fw::TBitmap* FBitmap = nullptr;
    fw::TWeakRef<fw::TControl> FParentControl;
    fw::TBitmap FFirstBitmap;
    // Last, so that it stops before the state its ticks use goes away.
    std::unique_ptr<TTimerThread> FTimerThread;
};

} // namespace kokit
