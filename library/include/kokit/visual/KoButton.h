#pragma once
// TKoButton: the library's all-purpose tappable control. One rectangle with five text
// slots, five picture slots and a red badge, arranged freely inside it; the slots follow
// the button's size by their anchors. Serves as push button, list row, bottom-bar tab,
// check box, radio button, progress bar, slider and title, as ButtonMode says.

#include <kokit/framework/Brush.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>
#include <kokit/visual/KoBitmap.h>
#include <kokit/visual/KoButtonGroupColors.h>
#include <kokit/visual/KoButtonTags.h>
#include <kokit/visual/KoGifSource.h>
#include <kokit/visual/KoTapInteraction.h>
#include <kokit/visual/KoTextP.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kokit::fw {
class TImageList;
}

namespace kokit {

class TGifPlayer;

/// Arrangement and behaviour family of a TKoButton.
enum class TButtonMode {
    bmADefault,
    bmBitmapCenter,
    bmLeftToRight,
    bmTopToBottom,
    bmProgressBar_LeftToRight,
    bmProgressBar_TopToBottom,
    bmCheckBox,
    bmBitmapCaptionDetailDateAndNumbler,
    bmOneText,
    bmBitmapCaptionDetailMore,
    bmBitmapCaptionMore,
    bmCheckBox_TopToBottom,
    bmCaptionAndMore,
};

/// Input: hover and press show MouseEnterColor / MouseDownColor, PressDistance and
/// PressOpacity, and are undone when they end. A release counts as a tap (OnMouseUp,
/// check changes, progress taps) only within TapTolerance of the press, so a finger that
/// scrolled a list opens nothing. After a tap, NextEnableDelay locks the button out.
class TKoButton : public fw::TControl, public TKoButtonTags {
public:
    /// Slots are numbered from 1, as in KoText1 … KoText5 and KoBitmap1 … KoBitmap5.
    static constexpr int SlotCount = 5;
    static constexpr fw::TAlphaColor DefaultFillColor = 0xFFE0E0E0;
    static constexpr fw::TAlphaColor DefaultStrokeColor = 0xFF999999;
    static constexpr fw::TAlphaColor DefaultGroupSelectedColor = 0xFF2290FC;
    static constexpr fw::TAlphaColor DefaultGroupSelectedFontColor = 0xFFFFFFFF;
    static constexpr float DefaultSize = 50;
    static constexpr float TipFontSize = 10.1f;
    static constexpr fw::TAlphaColor TipFontColor = 0xFFFFFFFF;
    static constexpr int NoGroup = -1;
    /// The farthest (in local units) a release may lie from its press and still be a tap.
    static constexpr float TapTolerance = kokit::TapTolerance;
    /// The lock-out waits in steps of this many milliseconds, plus LockOutExtraSteps.
    static constexpr int LockOutStepMs = kokit::LockOutStepMs;
    static constexpr int LockOutExtraSteps = kokit::LockOutExtraSteps;

    explicit TKoButton(fw::TComponent* AOwner);
    ~TKoButton() override;

    const std::string& Author() const;
    const std::string& Version() const;

    TButtonMode ButtonMode() const { return FButtonMode; }
    /// Stores the mode and repaints. While the button is being designed (not loaded),
    /// the mode's preset arrangement of the slots is applied as well.
    void SetButtonMode(TButtonMode v);

    // References kept for the application; each becomes null when its target is freed.
    TKoButton* HelpButton() const { return FHelpButton; }
    void SetHelpButton(TKoButton* v);
    /// An image control.
    fw::TControl* Image() const { return FImage; }
    void SetImage(fw::TControl* v);
    /// An edit control.
    fw::TControl* Edit() const { return FEdit; }
    void SetEdit(fw::TControl* v);

    // Overlay and state colours; 0 = none / unchanged.
    fw::TAlphaColor MouseDownColor() const { return FMouseDownColor; }
    void SetMouseDownColor(fw::TAlphaColor v) { SetAndRepaint(FMouseDownColor, v); }
    fw::TAlphaColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(fw::TAlphaColor v) { SetAndRepaint(FDisabledColor, v); }
    fw::TAlphaColor MouseEnterColor() const { return FMouseEnterColor; }
    void SetMouseEnterColor(fw::TAlphaColor v) { SetAndRepaint(FMouseEnterColor, v); }
    fw::TAlphaColor MouseEnterTextColor() const { return FMouseEnterTextColor; }
    void SetMouseEnterTextColor(fw::TAlphaColor v) { FMouseEnterTextColor = v; }
    fw::TAlphaColor MouseEnterBorderColor() const { return FMouseEnterBorderColor; }
    void SetMouseEnterBorderColor(fw::TAlphaColor v) { FMouseEnterBorderColor = v; }
    /// The overlay colour painted over the shape now (hover, press, disabled); 0 = none.
    fw::TAlphaColor BackgroundColor() const { return FBackgroundColor; }

    // Slots.
    TKoTextP& KoText(int slot);
    TKoTextP& KoText1() { return KoText(1); }
    TKoTextP& KoText2() { return KoText(2); }
    TKoTextP& KoText3() { return KoText(3); }
    TKoTextP& KoText4() { return KoText(4); }
    TKoTextP& KoText5() { return KoText(5); }
    /// The badge text.
    TKoTextP& KoTipText() { return FTipText; }
    TKoBitmap& KoBitmap(int slot);
    TKoBitmap& KoBitmap1() { return KoBitmap(1); }
    TKoBitmap& KoBitmap2() { return KoBitmap(2); }
    TKoBitmap& KoBitmap3() { return KoBitmap(3); }
    TKoBitmap& KoBitmap4() { return KoBitmap(4); }
    TKoBitmap& KoBitmap5() { return KoBitmap(5); }

    // Shape.
    float XRadius() const { return FXRadius; }
    void SetXRadius(float v) { SetAndRepaint(FXRadius, v); }
    float YRadius() const { return FYRadius; }
    void SetYRadius(float v) { SetAndRepaint(FYRadius, v); }
    fw::TCorners Corners() const { return FCorners; }
    void SetCorners(fw::TCorners v) { SetAndRepaint(FCorners, v); }
    fw::TSides Sides() const { return FSides; }
    void SetSides(fw::TSides v) { SetAndRepaint(FSides, v); }
    fw::TCornerType CornerType() const { return FCornerType; }
    void SetCornerType(fw::TCornerType v) { SetAndRepaint(FCornerType, v); }
    /// Outline and background; changes repaint unless inside BeginUpdate/EndUpdate.
    fw::TStrokeBrush& Stroke() { return FStroke; }
    const fw::TStrokeBrush& Stroke() const { return FStroke; }
    fw::TBrush& Fill() { return FFill; }
    const fw::TBrush& Fill() const { return FFill; }

    // Press feedback and keys.
    float PressDistance() const { return FPressDistance; }
    void SetPressDistance(float v) { FPressDistance = v; }
    float PressOpacity() const { return FPressOpacity; }
    void SetPressOpacity(float v) { FPressOpacity = v; }
    /// Escape clicks the button.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }
    /// Enter clicks the button (when no focused control used it).
    bool Default() const { return FDefault; }
    void SetDefault(bool v) { FDefault = v; }

    // Groups, check state and progress.
    /// Buttons with one GroupID under one parent act as radio buttons; -1 = no group.
    int GroupID() const { return FGroupID; }
    void SetGroupID(int v) { FGroupID = v; }
    /// Fill, text 1 font and stroke colours of a group's checked member; 0 = unchanged.
    /// A change shows at once on a checked member.
    fw::TAlphaColor GroupSelectedColor() const { return FGroupSelectedColor; }
    void SetGroupSelectedColor(fw::TAlphaColor v);
    fw::TAlphaColor GroupSelectedFontColor() const { return FGroupSelectedFontColor; }
    void SetGroupSelectedFontColor(fw::TAlphaColor v);
    fw::TAlphaColor GroupSelectedBorderColor() const { return FGroupSelectedBorderColor; }
    void SetGroupSelectedBorderColor(fw::TAlphaColor v);
    bool IsChecked() const { return FIsChecked; }
    /// In a group, checking one member unchecks the others and gives it the group
    /// colours; unchecking gives back its own. In the check-box modes, slot 1 shows
    /// picture 2 while checked (when there is one) and its own picture otherwise.
    void SetIsChecked(bool v);
    /// The progress range: Max below Min becomes Min + 1, Min above Max becomes Max - 1.
    float ProgressBarMin() const { return FProgressBarMin; }
    void SetProgressBarMin(float v);
    float ProgressBarMax() const { return FProgressBarMax; }
    void SetProgressBarMax(float v);
    /// Stored as given. In the progress-bar modes the bar (picture 2) covers the share
    /// Pos / |Max - Min| of the track (picture 1), the knob (picture 3) sits on its end
    /// and text 1 says the share as "N%".
    float ProgressBarPos() const { return FProgressBarPos; }
    void SetProgressBarPos(float v);
    /// Milliseconds the button stays disabled after a tap (when it has a mouse-up,
    /// click or mouse-down handler); 0 = none.
    int NextEnableDelay() const { return FNextEnableDelay; }
    void SetNextEnableDelay(int v) { FNextEnableDelay = v; }

    // Pictures from a shared image list, for slots without a picture of their own.
    fw::TImageList* Images() const { return FImages; }
    void SetImages(fw::TImageList* v);
    int ImageIndex(int slot) const;
    void SetImageIndex(int slot, int v);
    int ImageIndex1() const { return ImageIndex(1); }
    void SetImageIndex1(int v) { SetImageIndex(1, v); }
    int ImageIndex2() const { return ImageIndex(2); }
    void SetImageIndex2(int v) { SetImageIndex(2, v); }
    int ImageIndex3() const { return ImageIndex(3); }
    void SetImageIndex3(int v) { SetImageIndex(3, v); }
    int ImageIndex4() const { return ImageIndex(4); }
    void SetImageIndex4(int v) { SetImageIndex(4, v); }
    int ImageIndex5() const { return ImageIndex(5); }
    void SetImageIndex5(int v) { SetImageIndex(5, v); }

    fw::TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(fw::TModalResult v) { FModalResult = v; }

    /// The picture slot N shows: its own picture best matching the display scale, else
    /// the linked image-list entry; null when it has none.
    const fw::TBitmap* Bitmap(int slot);
    /// Replaces the picture slot N shows, when it shows one; otherwise nothing is stored.
    /// A picture that came from the image list is replaced for this slot only: the list
    /// is shared with other controls and stays as it is.
    void SetBitmap(int slot, const fw::TBitmap& v);
    const fw::TBitmap* Bitmap1() { return Bitmap(1); }
    void SetBitmap1(const fw::TBitmap& v) { SetBitmap(1, v); }
    const fw::TBitmap* Bitmap2() { return Bitmap(2); }
    void SetBitmap2(const fw::TBitmap& v) { SetBitmap(2, v); }
    const fw::TBitmap* Bitmap3() { return Bitmap(3); }
    void SetBitmap3(const fw::TBitmap& v) { SetBitmap(3, v); }
    const fw::TBitmap* Bitmap4() { return Bitmap(4); }
    void SetBitmap4(const fw::TBitmap& v) { SetBitmap(4, v); }
    const fw::TBitmap* Bitmap5() { return Bitmap(5); }
    void SetBitmap5(const fw::TBitmap& v) { SetBitmap(5, v); }

    /// An animated GIF for picture slot 1. Takes effect only while the button is being
    /// loaded or designed (a designer keeps the animation in the form as Base64 text);
    /// at run time a write changes nothing.
    const std::string& GifFile() const { return FGif.GifFile(); }
    void SetGifFile(const std::string& v) { FGif.SetGifFile(v); }
    /// The animation as Base64 text: a non-empty write shows its first frame in slot 1
    /// at once and plays it; an empty write keeps the current animation.
    const std::string& GifFileBase64Str() const { return FGif.GifFileBase64Str(); }
    void SetGifFileBase64Str(const std::string& v) { FGif.SetGifFileBase64Str(v); }
    /// The button's player. With an animation it comes back reloaded and stopped, so the
    /// caller decides when it plays; without one it is the existing player, if any.
    TGifPlayer* GifPlayer() { return FGif.GifPlayer(); }

    /// The display scale of the button's window (1 without one), read now and kept.
    float GetScreenScale();
    /// Draws a slot's picture into a rectangle: stretched, or through a rounded clip
    /// when the slot has corner radii, at the slot's opacity times the button's.
    void KoDrawbitmap(fw::TCanvas& aCanvas, const TKoBitmap& aKobitmap, const fw::TBitmap& aBitmap,
                      const fw::TRectF& DstImageRect) const;

    /// Takes every slot's anchor distances from the button's present size.
    void UpdateSlotAnchorDistances();

    /// Focuses the visible, enabled, focusable sibling with the next higher TabOrder.
    void FocusToNext();
    /// Focuses the first visible, enabled, focusable control below V (depth first);
    /// true when one took the focus.
    bool SetFocusObject(fw::TFmxObject* V);

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseMove(fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    /// Enter or Space clicks the focused button.
    void KeyDown(int& Key, char32_t& KeyChar, fw::TShiftState Shift) override;
    /// Enter clicks a Default button and Escape a Cancel button.
    void DialogKey(int& Key, fw::TShiftState Shift) override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;

protected:
    void Paint(fw::TCanvas& canvas) override;
    void Loaded() override;
    void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

private:
    /// What hovering changed, to give back when the pointer leaves.
    struct THoverState {
        bool Active = false;
        fw::TAlphaColor TextColor = 0, BorderColor = 0; // shown while hovering; 0 = none
        fw::TAlphaColor Text1Color = 0, Text2Color = 0, StrokeColor = 0; // the own ones
        std::array<fw::TAlphaColor, SlotCount> PictureColors{}; // 0 = not changed
    };

    // Pointer, keys and the lock-out (KoButtonInteraction.cpp).
    void ShowHover();
    void EndHover();
    /// Runs a change of the button's own colours with the hover look taken off, and
    /// puts the hover look back on top afterwards, so that neither mistakes the other's
    /// colours for the button's own.
    template <typename F> void WithoutHover(F&& change) {
        const bool hovered = FHover.Active;
        EndHover();
        change();
        if (hovered) ShowHover();
    }
    void ShowPress();
    void EndPress();
    /// Steps of a release that counts as a tap; false when the release must stay quiet.
    bool HandleTap(fw::TPointF release);
    void TapProgressBar(fw::TPointF release);
    void DragSlider(fw::TPointF point);
    bool HasTapHandler() const { return OnMouseUp || OnClick || OnMouseDown; }
    void StartLockOut();
    // Check state and groups (KoButtonCheck.cpp).
    std::vector<TKoButton*> GroupMembers();
    void SelectInGroup();
    void GroupColorChanged(TGroupColorPart Part);
    bool IsCheckBoxMode() const;
    void SwapCheckBoxPicture();
    // Progress (KoButtonProgress.cpp).
    bool IsProgressMode() const;
    bool IsVerticalProgress() const;
    float ProgressSpan() const;
    /// Places the bar, the knob and the percentage for ProgressBarPos.
    void LayoutProgress();
    /// The progress value at a point along the track (the span times the share of the
    /// track before the point); nothing off the track or outside the progress modes.
    std::optional<double> ProgressAt(fw::TPointF point, bool edgesIncluded);

    template <typename T> void SetReference(T*& field, T* value);
    bool IsReferenced(const fw::TComponent* AComponent) const;
    /// A disabled button shows DisabledColor; once enabled again that overlay goes.
    void UpdateDisabledOverlay();
    /// Stores a value and repaints when it differs from the old one.
    template <typename T> void SetAndRepaint(T& field, T value) {
        if (field == value) return;
        field = value;
        Repaint();
    }
    void WatchBrushes();
    static std::size_t SlotIndex(int slot);
    /// The slot's own picture item best matching the display scale, if it has one.
    fw::TBitmapItem* OwnPicture(std::size_t index);
    /// The slot's image-list picture for the display scale, if it is linked to one.
    const fw::TBitmap* ListPicture(std::size_t index);

    TButtonMode FButtonMode = TButtonMode::bmADefault;
    TKoButton* FHelpButton = nullptr;
    fw::TControl* FImage = nullptr;
    fw::TControl* FEdit = nullptr;
    fw::TImageList* FImages = nullptr;

    fw::TAlphaColor FMouseDownColor = 0, FDisabledColor = 0, FMouseEnterColor = 0;
    fw::TAlphaColor FMouseEnterTextColor = 0, FMouseEnterBorderColor = 0;
    fw::TAlphaColor FBackgroundColor = 0;

    std::array<TKoTextP, SlotCount> FTexts;
    TKoTextP FTipText;
    std::array<TKoBitmap, SlotCount> FBitmaps;
    std::array<int, SlotCount> FImageIndexes;

    float FXRadius = 0, FYRadius = 0;
    fw::TCorners FCorners = fw::AllCorners;
    fw::TSides FSides = fw::AllSides;
    fw::TCornerType FCornerType = fw::TCornerType::Round;
    fw::TStrokeBrush FStroke{fw::TBrushKind::Solid, DefaultStrokeColor};
    fw::TBrush FFill{fw::TBrushKind::Solid, DefaultFillColor};

    float FPressDistance = 0, FPressOpacity = 0;
    bool FCancel = false, FDefault = false;
    int FGroupID = NoGroup;
    fw::TAlphaColor FGroupSelectedColor = DefaultGroupSelectedColor;
    fw::TAlphaColor FGroupSelectedFontColor = DefaultGroupSelectedFontColor;
    fw::TAlphaColor FGroupSelectedBorderColor = DefaultGroupSelectedColor;
    bool FIsChecked = false;
    float FProgressBarMin = 0, FProgressBarMax = 100, FProgressBarPos = 0;
    int FNextEnableDelay = 0;
    fw::TModalResult FModalResult = fw::mrNone;

    float FScreenScale = 1;  // display scale as last read
    float FCurrentScale = 1; // scale of the last own picture found

    float FX = 0, FY = 0; // where the pointer went down, local
    THoverState FHover;
    TKoPressFeedback FPress; // given back at the release or when the pointer leaves
    TKoButtonGroupColors FGroupColors{*this};
    std::unique_ptr<fw::TBitmap> FCheckBoxBitmap; // slot 1's unchecked picture
    std::unique_ptr<TKoTapLockOut> FLockOut;
    TKoGifSource FGif{*this, [this]() -> fw::TBitmap& { return KoBitmap1().Bitmap(); }};
};

} // namespace kokit
