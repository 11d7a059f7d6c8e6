/*
 * Shows a download's progress as an overlay and reports its result. Show picks a free number S,
 * builds the overlay's pieces under names ending in S, keeps the overlay in FOverlays and starts a
 * TFileDownload. The download's progress handler redraws the bar, and its end handler calls
 * Finish, which removes the entry and has the overlay's closer run the caller's callback. An
 * overlay can be hidden while its transfer goes on, and the destructor cancels every transfer
 * still listed.
 */
#include <kokit/dialogs/KoDialogDownLoadProgress.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Helpers.h>
#include <kokit/core/Version.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Line.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Thread.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>

namespace kokit {

namespace {

constexpr const char* NoFormMessage =
    "the download dialog's owner is not a form or frame to show the progress on";

constexpr float PanelSideMargin = 10;
constexpr float PanelBottomMargin = 55;
constexpr float PanelRadius = 15;
constexpr float PanelExtraHeight = 20;
constexpr float MessageSideMargin = 10;
constexpr float MessageFontSize = 13;
constexpr float BarGap = 10;
constexpr float BarHeight = 5;
constexpr float BarRadius = 2;
constexpr float BarShortening = 40;
/// Without the cancel picture the bar takes its place.
constexpr float CancelPictureRoom = 35;
constexpr float CancelPictureSize = 25;
constexpr float CancelPictureMargin = 5;
constexpr float ButtonHeight = 44;
constexpr float ButtonFontSize = 14;
constexpr float SeparatorThickness = 0.5f;
constexpr float HoverOpacity = 0.8f;
/// An answer of unknown length shows a quarter-track segment that runs along the track.
constexpr float IndeterminateShare = 0.25f;
constexpr fw::TTimeMs IndeterminateCycleMs = 1500;
constexpr double BytesPerMegabyte = 1048576.0;
constexpr int MaxOverlayNumber = 49999;

constexpr fw::TAlphaColor PanelColor = 0xFFFFFFFF;
constexpr fw::TAlphaColor MessageColor = 0xFF666666;
constexpr fw::TAlphaColor TrackColor = 0xFFDEDEDE;
constexpr fw::TAlphaColor LineColor = 0xFF999999;
constexpr fw::TAlphaColor Transparent = 0x00000000;

constexpr const char* BackgroundName = "KoMyDownLoadDialogbg_ko";
constexpr const char* LayoutName = "KoMyDownLoadDialog_LayOut_ko";
constexpr const char* TrackName = "KoDownLoadDialog_TRectangle_Progress1_ko";
constexpr const char* FillName = "KoDownLoadDialog_TRectangle_Progress2_ko";
constexpr const char* CaptionName = "KoDownLoadDialog_Bottoms_ok_Text_ko";

/// Megabytes with two decimals and a "." whatever the locale.
std::string Megabytes(std::int64_t bytes) {
    char text[32];
    // to_chars ignores the locale: 1572864 bytes give "1.50", and the 32-byte buffer fits any
    // int64 count in megabytes with two decimals.
    const auto end = std::to_chars(text, text + sizeof text, double(bytes) / BytesPerMegabyte,
                                   std::chars_format::fixed, 2);
    return std::string(text, end.ptr) + "M";
}

// Makes a thin rounded bar with no stroke and no hit test at height y in its parent; both the
// track and the fill are made with it.
fw::TRectangle* CreateBar(fw::TComponent& owner, fw::TControl& parent, const std::string& name,
                          fw::TAlphaColor color, float y, float width) {
    auto* bar = new fw::TRectangle(&owner);
    bar->SetName(name);
    bar->SetParent(&parent);
    bar->Fill().SetColor(color);
    bar->SetSides({});
    bar->Stroke().SetKind(fw::TBrushKind::None);
    bar->SetXRadius(BarRadius);
    bar->SetYRadius(BarRadius);
    bar->SetBounds(0, y, width, BarHeight);
    bar->SetHitTest(false);
    return bar;
}

} // namespace

/// The pieces of one download's overlay and the download itself.
struct TDownloadOverlay {
    // The overlay number, used in the pieces' names and as the key in FOverlays.
    std::string S;
    // Text shown before the amounts in the button caption.
    std::string CancelText;
    fw::TWeakRef<fw::TControl> Layout;
    fw::TWeakRef<fw::TControl> Background;
    fw::TWeakRef<fw::TRectangle> Track, Fill;
    fw::TWeakRef<fw::TText> Caption;
    // Closer of Background and Layout, used by Finish.
    TOverlayCloserPtr Closer;
    // Set only after BuildOverlay returns, so Hide and the cancel click check it for null.
    std::shared_ptr<TFileDownload> Download;
    // The caller's callback, run through the closer when Finish is called.
    TDownLoadDialogProc Proc;

    /// Hides the overlay; the download goes on unseen.
    void Hide() {
        // Hiding leaves the entry in FOverlays, so Finish still closes the pieces and calls Proc.
        if (fw::TControl* layout = Layout.Get()) layout->SetVisible(false);
        if (fw::TControl* background = Background.Get()) background->SetVisible(false);
        if (Download) Download->StopProgressReports();
    }

    void ShowProgress(const TFileDownloadProgress& p) {
        fw::TRectangle* track = Track.Get();
        fw::TRectangle* fill = Fill.Get();
        fw::TText* caption = Caption.Get();
        // Does nothing once any of the three pieces has been freed.
        if (!track || !fill || !caption) return;
        const float trackWidth = track->Width();
        // Known length: the fill width is the received share, capped at 1, so 25 of 100 bytes on a
        // track 200 wide gives a fill 50 wide.
        if (p.Total > 0) {
            const float share = float(std::min<double>(1.0, double(p.Received) / double(p.Total)));
            fill->SetBounds(0, track->Position().Y, trackWidth * share, BarHeight);
            caption->SetText(DownloadProgressCaption(CancelText, p));
            return;
        }
        // Unknown length: a segment a quarter of the track wide sweeps left to right once every
        // 1500 ms and jumps back; 750 ms into a cycle on a track 200 wide, it is 50 wide at x 75.
        // It moves only when a progress report arrives.
        const float width = trackWidth * IndeterminateShare;
        const float phase = float(fw::Clock().Now() % IndeterminateCycleMs) / IndeterminateCycleMs;
        const float x = (trackWidth - width) * phase;
        fill->SetBounds(x, track->Position().Y, width, BarHeight);
        caption->SetText(DownloadProgressCaption(CancelText, p));
    }
};

namespace {

// The look of one overlay, taken from the component's settings at Show time; Cancancel shows the
// cancel picture.
struct TOverlayLook {
    std::string Title;
    std::string FileName;
    std::string CancelText;
    fw::TAlphaColor ProgressColor;
    bool Cancancel;
    bool Animate;
};

/// Builds the overlay of download S on form and shows it.
std::shared_ptr<TDownloadOverlay> BuildOverlay(fw::TFmxObject& form, const std::string& S,
                                               const TOverlayLook& look) {
    auto overlay = std::make_shared<TDownloadOverlay>();
    overlay->S = S;
    overlay->CancelText = look.CancelText;

    // The background and layout carry S in their names, and NewOverlayNumber checks the
    // background's name for collisions.
    fw::TRectangle* background = CreateDimBackground(form, BackgroundName + S);
    auto* layout = new fw::TLayout(&form);
    layout->SetName(LayoutName + S);
    layout->SetParent(&form);
    layout->SetAlign(fw::TAlignLayout::Contents);
    layout->SetHitTest(true);
    layout->SetCanFocus(true);
    layout->OnClick = [layout](fw::TComponent*) { layout->SetFocus(); };

    auto* panel = new fw::TRectangle(layout);
    panel->SetParent(layout);
    panel->SetAlign(fw::TAlignLayout::Bottom);
    panel->Fill().SetColor(PanelColor);
    panel->SetSides({});
    panel->Stroke().SetKind(fw::TBrushKind::None);
    panel->SetMargins({PanelSideMargin, 0, PanelSideMargin, PanelBottomMargin});
    panel->SetXRadius(PanelRadius);
    panel->SetYRadius(PanelRadius);
    const float panelWidth = layout->Width() - 2 * PanelSideMargin;

    auto* message = new fw::TText(layout);
    message->SetParent(panel);
    message->SetAlign(fw::TAlignLayout::Top);
    message->SetMargins({MessageSideMargin, 0, MessageSideMargin, 0});
    message->TextSettings().Font().SetSize(MessageFontSize);
    message->TextSettings().SetFontColor(MessageColor);
    message->TextSettings().SetTrimming(fw::TTextTrimming::None);
    message->TextSettings().SetWordWrap(true);
    message->SetText(look.Title + "：" + look.FileName);
    const float messageWidth = panelWidth - 2 * MessageSideMargin;
    // The message height is measured at the wrapped width and decides where the bars and the
    // cancel picture go and how tall the panel is.
    const float h = float(GetTextHeight(*message, message->Text(), messageWidth));
    message->SetHeight(h);

    // Without the cancel picture the bar gets its 35 units: a message width of 300 gives a bar 260
    // wide with the picture and 295 without it.
    const float barWidth = messageWidth - BarShortening + (look.Cancancel ? 0 : CancelPictureRoom);
    // Both bars are children of the message, placed under its text; the fill starts with width 0,
    // and only the track has anchors to follow the right edge.
    fw::TRectangle* track = CreateBar(*layout, *message, TrackName + S, TrackColor, h + BarGap, barWidth);
    track->SetAnchors({fw::TAnchorKind::Left, fw::TAnchorKind::Top, fw::TAnchorKind::Right});
    fw::TRectangle* fill = CreateBar(*layout, *message, FillName + S, look.ProgressColor, h + BarGap, 0);

    auto* cancel = new fw::TImage(layout);
    cancel->SetParent(panel);
    cancel->SetTagString(S);
    cancel->SetAnchors({fw::TAnchorKind::Top, fw::TAnchorKind::Right});
    // Placed at the panel's right edge, level with the bar, and held there by its anchors.
    cancel->SetBounds(panelWidth - CancelPictureSize - CancelPictureMargin - PanelSideMargin, h,
                      CancelPictureSize, CancelPictureSize);
    cancel->SetBitmap(*BuiltinIconBitmap(TBuiltinIcon::Cancel));
    cancel->SetVisible(look.Cancancel);
    cancel->OnMouseEnter = [cancel](fw::TComponent*) {
        cancel->SetPosition({cancel->Position().X + 1, cancel->Position().Y + 1});
    };
    cancel->OnMouseLeave = [cancel](fw::TComponent*) {
        cancel->SetPosition({cancel->Position().X - 1, cancel->Position().Y - 1});
    };

    auto* button = new fw::TRectangle(layout);
    button->SetParent(panel);
    button->SetAlign(fw::TAlignLayout::Bottom);
    button->SetHeight(ButtonHeight);
    // Only the bottom corners are rounded, to match the panel; the top stroke has thickness 0, so
    // the separator line draws the divider.
    button->SetCorners({fw::TCorner::BottomLeft, fw::TCorner::BottomRight});
    button->SetXRadius(PanelRadius);
    button->SetYRadius(PanelRadius);
    button->Fill().SetColor(Transparent);
    button->SetSides({fw::TSide::Top});
    button->Stroke().SetColor(LineColor);
    button->Stroke().SetThickness(0);
    button->SetTagString(S);
    button->OnMouseEnter = [button](fw::TComponent*) { button->SetOpacity(HoverOpacity); };
    button->OnMouseLeave = [button](fw::TComponent*) { button->SetOpacity(1); };
    auto* caption = new fw::TText(layout);
    caption->SetName(CaptionName + S);
    caption->SetParent(button);
    caption->SetAlign(fw::TAlignLayout::Client);
    caption->SetHitTest(false);
    caption->TextSettings().Font().SetSize(ButtonFontSize);
    caption->TextSettings().SetWordWrap(false);
    caption->SetText(look.CancelText);
    auto* separator = new fw::TLine(layout);
    separator->SetParent(button);
    separator->SetLineType(fw::TLineType::Top);
    separator->SetAlign(fw::TAlignLayout::Top);
    separator->SetHeight(SeparatorThickness);
    separator->Stroke().SetColor(LineColor);
    separator->Stroke().SetThickness(SeparatorThickness);
    separator->SetHitTest(false);

    // Panel height is button plus message plus bottom margin plus extra room: a message 40 high
    // gives 44 + 40 + 55 + 20 = 159.
    panel->SetHeight(ButtonHeight + h + PanelBottomMargin + PanelExtraHeight);

    overlay->Layout = layout;
    overlay->Background = background;
    overlay->Track = track;
    overlay->Fill = fill;
    overlay->Caption = caption;
    overlay->Closer = TOverlayCloser::Create(form, {background, layout}, TOverlayCloser::ShortPause);
    // Click handlers hold a weak pointer and do nothing once no shared pointer keeps the overlay.
    std::weak_ptr<TDownloadOverlay> weak = overlay;
    // The cancel picture hides the overlay and cancels the transfer; the main button below only
    // hides it, and the download goes on.
    cancel->OnClick = [weak](fw::TComponent*) {
        if (const auto o = weak.lock()) {
            o->Hide();
            if (o->Download) o->Download->Cancel();
        }
    };
    button->OnClick = [weak](fw::TComponent*) {
        if (const auto o = weak.lock()) o->Hide();
    };

    ShowOverlayOn(form, *background, *layout);
    // The slide distance runs from the panel's top to the layout's bottom.
    if (look.Animate) SlideOverlayIn(*layout, layout->Height() - panel->Position().Y);
    return overlay;
}

} // namespace

// The caption is the cancel text followed by the amount in parentheses: with "Cancel" and an
// unknown total it reads "Cancel(1.50M)", and with a known total it reads "Cancel(1.50M/3.00M)".
std::string DownloadProgressCaption(const std::string& aCancelText,
                                    const TFileDownloadProgress& aProgress) {
    std::string amount = Megabytes(aProgress.Received);
    if (aProgress.Total > 0) amount += "/" + Megabytes(aProgress.Total);
    return aCancelText + "(" + amount + ")";
}

TKoDialogDownLoadProgress::TKoDialogDownLoadProgress(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), Faform(AOwner) {}

TKoDialogDownLoadProgress::~TKoDialogDownLoadProgress() {
    // The transfers end with the component; their answers have nobody left to go to.
    for (auto& [S, overlay] : FOverlays) {
        if (overlay->Download) overlay->Download->Cancel();
        // Pieces are deleted at once rather than through their closers, and no Proc is called.
        delete overlay->Background.Get();
        delete overlay->Layout.Get();
    }
}

const std::string& TKoDialogDownLoadProgress::Author() const { return KokitAuthor(); }
const std::string& TKoDialogDownLoadProgress::Version() const { return KokitVersion(); }

std::string TKoDialogDownLoadProgress::NewOverlayNumber() const {
    // Draws numbers from 1 to 49999 until neither FOverlays nor a background named with the number
    // exists; the generator is static, so every instance shares it.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> number(1, MaxOverlayNumber);
    // Two downloads started at once must not share pieces' names.
    for (;;) {
        std::string S = std::to_string(number(random));
        if (!FOverlays.count(S) && !Faform->FindComponent(BackgroundName + S)) return S;
    }
}

void TKoDialogDownLoadProgress::Show(TDownLoadDialogProc aProc, const std::string& aUrl,
                                     const std::string& aSaveToFile,
                                     fw::TAlphaColor aProgressColor) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form) {
        // Nothing to show the progress on: nothing is downloaded, and the caller still
        // hears once, on the next turn like any other end of a download.
        fw::TThread::Queue([proc = std::move(aProc)] {
            // The result carries NoFormMessage as its error and false for success.
            if (proc) proc({NoFormMessage, false, {}});
        });
        return;
    }
    // Empty arguments fall back to FUrl and FSaveToFile, and a zero color falls back to
    // FProgressColor.
    const std::string url = aUrl.empty() ? FUrl : aUrl;
    const std::string target = aSaveToFile.empty() ? FSaveToFile : aSaveToFile;
    const std::string S = NewOverlayNumber();
    const TOverlayLook look{FTitle,
                            std::filesystem::path(target).filename().string(),
                            FCancelText,
                            aProgressColor != 0 ? aProgressColor : FProgressColor,
                            FCancancel,
                            FHaveAnimation};
    std::shared_ptr<TDownloadOverlay> overlay = BuildOverlay(*form, S, look);
    overlay->Proc = std::move(aProc);
    // Registered before the download starts, so Finish can find the overlay even if the end comes
    // straight away.
    FOverlays[S] = overlay;

    fw::TWeakRef<TKoDialogDownLoadProgress> self(this);
    std::weak_ptr<TDownloadOverlay> weakOverlay = overlay;
    overlay->Download = TFileDownload::Start(
        url, target, FDownloadSettings,
        [weakOverlay](const TFileDownloadProgress& p) {
            // Progress reaches the overlay only while something still holds it, such as FOverlays
            // or Finish.
            if (const auto o = weakOverlay.lock()) o->ShowProgress(p);
        },
        [self, S](const TFileDownloadResult& result) {
            // The end of the download is ignored once the component is gone.
            if (TKoDialogDownLoadProgress* dialog = self.Get()) dialog->Finish(S, result);
        });
}

void TKoDialogDownLoadProgress::Finish(const std::string& S, const TFileDownloadResult& result) {
    const auto found = FOverlays.find(S);
    // An S that is not listed, because it has already finished, is ignored, so each download
    // answers only once.
    if (found == FOverlays.end()) return;
    // This copy keeps the overlay alive after the erase, while the closer is given the callback.
    const std::shared_ptr<TDownloadOverlay> overlay = found->second;
    FOverlays.erase(found);
    TaDownLoadDialogFunctionResult answer{result.ErrorMessage, result.Success, {}};
    // The callback gets the error text and the success flag, and the third field of the answer
    // stays empty.
    overlay->Closer->Close([proc = overlay->Proc, answer] {
        if (proc) proc(answer);
    });
}

} // namespace kokit
