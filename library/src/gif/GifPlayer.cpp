#include <kokit/gif/GifPlayer.h>
#include <kokit/gif/GifReader.h>

#include <algorithm>
#include <cmath>

namespace kokit {

namespace {
constexpr double kFloatSlack = 1e-6;
} // namespace

TGifPlayer::TGifPlayer(fw::TComponent* AOwner)
    : fw::TComponent(AOwner),
      FTimerThread(std::make_unique<TTimerThread>(this, [this] { NextFrame(); })) {}

TGifPlayer::~TGifPlayer() {
    // From here on the timer's ticks find their owner gone and do nothing, even the one
    // the thread may be waiting on while we wait for the thread.
    BeginDestruction();
    FTimerThread.reset();
}

template <typename ReadFn> void TGifPlayer::Load(ReadFn read) {
    TGifReader reader;
    read(reader);
    // A stream that was no GIF left the frames, and with them the screen size, alone.
    if (reader.Header().IsValid()) {
        FScreenWidth = reader.ScreenWidth();
        FScreenHeight = reader.ScreenHeight();
    }
    SetActiveFrameIndex(0);
}

void TGifPlayer::LoadFromFile(const std::string& AFileName) {
    Load([&](TGifReader& reader) { reader.Read(AFileName, FGifFrameList); });
}

void TGifPlayer::LoadFromStream(std::istream& AStream) {
    Load([&](TGifReader& reader) { reader.Read(AStream, FGifFrameList); });
}

void TGifPlayer::LoadFromResById(int ResId) {
    Load([&](TGifReader& reader) { reader.ReadRes(ResId, FGifFrameList); });
}

void TGifPlayer::LoadFromResByName(std::string_view ResName) {
    Load([&](TGifReader& reader) { reader.ReadRes(ResName, FGifFrameList); });
}

void TGifPlayer::Play() {
    if (IsPlaying()) return;
    SetActiveFrameIndex(FActiveFrameIndex);
    FTimerThread->SetEnabled(true);
}

void TGifPlayer::Pause() { FTimerThread->SetEnabled(false); }

void TGifPlayer::stop() {
    Pause();
    FActiveFrameIndex = 0;
}

void TGifPlayer::SetActiveFrameIndex(int v) {
    const bool valid = v >= 0 && v < int(FGifFrameList.size());
    FActiveFrameIndex = valid ? v : -1;
    fw::TBitmap* target = TargetBitmap();
    if (!target) return; // nowhere to show it: the interval stays as it was
    try {
        if (!valid) {
            target->SetSize(0, 0);
            FTimerThread->SetInterval(0);
            return;
        }
        const TGifFrameItem& frame = FGifFrameList[std::size_t(v)];
        *target = frame.FDisbitmap;
        if (!FImage)
            if (fw::TControl* parent = FParentControl.Get()) parent->Repaint();
        FTimerThread->SetInterval(IntervalFor(frame));
    } catch (const std::exception&) {
        // A frame that cannot be copied is skipped; playback goes on.
    }
}

std::uint32_t TGifPlayer::IntervalFor(const TGifFrameItem& frame) const {
    const double delay = frame.FTime == 0 ? ZeroDelayInterval : frame.FTime;
    // Speedup is a float: 0.001f is a little more than 0.001, and 100 ms at that speed
    // would be cut to 99999 ms. A relative nudge well above float's error puts such
    // quotients back on the whole number they stand for.
    const double interval = std::trunc(delay / FSpeedup * (1 + kFloatSlack));
    return std::max(std::uint32_t(interval), MinInterval);
}

void TGifPlayer::SetSpeedup(float v) {
    if (v == FSpeedup) return;
    FSpeedup = v > MinSpeedup ? v : MinSpeedup;
}

void TGifPlayer::SetImage(fw::TImage* v) {
    if (v == FImage) return;
    if (FImage) RemoveFreeNotification(FImage);
    FImage = v;
    if (FImage) FreeNotification(FImage);
}

void TGifPlayer::SetBitmap(fw::TBitmap* v) {
    if (v == FBitmap) return;
    FBitmap = v;
    if (fw::TControl* parent = FParentControl.Get()) parent->Repaint();
}

const fw::TBitmap& TGifPlayer::FirstBitmap() {
    if (!FGifFrameList.empty()) FFirstBitmap = FGifFrameList.front().FDisbitmap;
    return FFirstBitmap;
}

void TGifPlayer::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
    fw::TComponent::Notification(AComponent, Operation);
    if (Operation == fw::TOperation::Remove && AComponent == FImage) FImage = nullptr;
}

void TGifPlayer::NextFrame() {
    if (IsLoading() || IsDestroying() || IsDesigning()) return;
    const int next = FActiveFrameIndex + 1;
    SetActiveFrameIndex(next < int(FGifFrameList.size()) ? next : 0);
}

fw::TBitmap* TGifPlayer::TargetBitmap() const { return FImage ? &FImage->Bitmap() : FBitmap; }

} // namespace kokit
