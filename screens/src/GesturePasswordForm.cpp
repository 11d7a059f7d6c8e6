/*
 * Builds and runs the 3x3 gesture-lock screen: a backdrop that follows the pointer, an avatar,
 * name and prompt texts, a grid of nine cells, and two links. Pointer events on the backdrop build
 * a pattern string of cell digits. A press starts a fresh pattern, each entry into a new cell
 * appends its 1-based digit and a progress mark, and the release hands the pattern to
 * PatternEntered through CheckCompletion. The cell under the pointer fades to a hover opacity. One
 * screen at a time lives in a static slot, reached through Current and CurrentOrNew.
 */
#include <kokit/screens/GesturePasswordForm.h>

#include "PointerFollower.h"
#include "ScreenArt.h"
#include "ScreenParts.h"

#include <string>

namespace kokit {

using namespace kokit::fw;
using screens::MakeText;

namespace {

// Function-local static created on first use. Current and CurrentOrNew both go through this one
// slot.
TScreenSlot<TFormGesturePassword>& Slot() {
    static TScreenSlot<TFormGesturePassword> slot;
    return slot;
}

constexpr char kPromptText[] = "请绘制解锁图案";
constexpr char kProgressMark[] = "*";

constexpr float kAvatarSize = 65, kAvatarLeft = 127, kAvatarTop = 56;
constexpr float kTextLeft = 32, kTextWidth = 257, kTextHeight = 33;
constexpr float kNameTop = 120, kPromptTop = 168;
constexpr float kNameFontSize = 17, kPromptFontSize = 15;
constexpr float kGridSize = 280, kGridTopMargin = 200;
constexpr float kHitSize = 48, kCellPictureSize = 45, kDigitSize = 33, kDigitFontSize = 20;
constexpr TAlphaColor kDigitColor = 0xFF666666;
constexpr float kLinkBarHeight = 50, kLinkBarBottom = 10, kLinkWidth = 129, kLinkFontSize = 15;

// The animation is owned by and parented to its target and drives the target's opacity through the
// setter and getter lambdas. The caller must call Start; delay postpones the fade.
TFloatAnimation* MakeFade(TControl* target, float stop, float seconds, float delay = 0) {
    auto* a = new TFloatAnimation(target);
    a->SetParent(target);
    a->SetProperty([target](float v) { target->SetOpacity(v); },
                   [target] { return target->Opacity(); });
    a->SetStopValue(stop);
    a->SetDuration(seconds);
    a->SetDelay(delay);
    return a;
}

} // namespace

TFormGesturePassword* TFormGesturePassword::Current() { return Slot().Peek(); }
TFormGesturePassword* TFormGesturePassword::CurrentOrNew() { return Slot().Get(); }

// All controls are built inside the loading scope. Covering the main form, fitting, and the
// handlers that depend on the built controls come after it.
TFormGesturePassword::TFormGesturePassword(TComponent* AOwner) : TKoPasswordScreen(AOwner) {
    {
        TLoadingScope loading(this);
        SetName("FormGesturePassword");
        SetCaption("FormGesturePassword");
        SetClientSize({kDesignWidth, kDesignHeight});
        BuildContent();
    }
    CoverMainForm();
    FitContent();
    OnResize = [this](TComponent*) { FitContent(); };
    OnShow = [this](TComponent*) { PlayShowSequence(); };
    OnKeyUp = [this](TComponent*, int& Key, char32_t&, TShiftState) { HandleBackKey(Key); };
}

// The pattern is cleared first, so the entered digits don't outlive the start of closing.
void TFormGesturePassword::ClosingStarted() {
    FPattern.clear();
    TKoPasswordScreen::ClosingStarted();
}

void TFormGesturePassword::BuildContent() {
    // The backdrop alone receives pointer events. Cells are found by hit-testing their absolute
    // rectangles in CellAt, not by their own events.
    auto* backdrop = new TPointerFollower(this);
    Image_Background = backdrop;
    backdrop->SetName("Image_Background");
    backdrop->SetParent(this);
    backdrop->SetAlign(TAlignLayout::Client);
    backdrop->SetWrapMode(TImageWrapMode::Stretch);
    art::Draw(art::TPicture::LockBackground, kDesignWidth, kDesignHeight,
              backdrop->MultiResBitmap());
    backdrop->OnPointerDown = [this](const TControl* t, TPointF p) { PointerDown(t, p); };
    backdrop->OnPointerMove = [this](const TControl*, TPointF p) { PointerMove(p); };
    backdrop->OnPointerUp = [this](const TControl*, TPointF p) { PointerUp(p); };
    backdrop->SetInteractiveGestures({TInteractiveGesture::Pan});
    // Ending a pan only flags completion; the check itself runs from PointerUp.
    backdrop->OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& Handled) {
        if (info.GestureID == igiPan && info.IsEnd()) PanEnded();
        // Left unhandled, so that the moves the pan is made of keep reaching the cells.
        Handled = false;
    };

    Layout_Content = new TLayout(this);
    Layout_Content->SetName("Layout_Content");
    Layout_Content->SetParent(backdrop);
    Layout_Content->SetBounds(0, 0, kDesignWidth, kDesignHeight);

    Image10 = new TImage(this);
    Image10->SetName("Image10");
    Image10->SetParent(Layout_Content);
    Image10->SetBounds(kAvatarLeft, kAvatarTop, kAvatarSize, kAvatarSize);
    Image10->SetAnchors({TAnchorKind::Top});
    Image10->SetHitTest(false);
    art::Draw(art::TPicture::Avatar, kAvatarSize, kAvatarSize, Image10->MultiResBitmap());

    const TAnchors acrossTop{TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Right};
    Text2 = MakeText(this, Layout_Content, "Text2", "用户名", kNameFontSize, TAlphaColors::White);
    Text2->SetBounds(kTextLeft, kNameTop, kTextWidth, kTextHeight);
    Text2->SetAnchors(acrossTop);
    Text1 = MakeText(this, Layout_Content, "Text1", kPromptText, kPromptFontSize,
                     TAlphaColors::White);
    Text1->SetBounds(kTextLeft, kPromptTop, kTextWidth, kTextHeight);
    Text1->SetAnchors(acrossTop);

    BuildGrid();

    auto* bar = new TLayout(this);
    bar->SetName("Layout_Links");
    bar->SetParent(Layout_Content);
    bar->SetHeight(kLinkBarHeight);
    bar->SetMargins({0, 0, 0, kLinkBarBottom});
    bar->SetAlign(TAlignLayout::Bottom);
    Text12 = BuildLink("Text12", "忘记手势密码", TAlignLayout::Left, bar);
    Text13 = BuildLink("Text13", "切换账号", TAlignLayout::Right, bar);
    // Both links pass true to LinkClicked, where the graphics screen passes false.
    Text12->OnClick = [this](TComponent*) { LinkClicked(Text12, FForgotPasswordProc, true); };
    Text13->OnClick = [this](TComponent*) { LinkClicked(Text13, FSwitchUsers, true); };
}

void TFormGesturePassword::BuildGrid() {
    GridPanelLayout1 = new TGridPanelLayout(this);
    GridPanelLayout1->SetName("GridPanelLayout1");
    GridPanelLayout1->SetParent(Layout_Content);
    GridPanelLayout1->SetSize(kGridSize, kGridSize);
    GridPanelLayout1->SetMargins({0, kGridTopMargin, 0, 0});
    GridPanelLayout1->SetAlign(TAlignLayout::Center);
    // Three equal tracks of 33.3% each, both ways.
    const TGridPanelLayout::TCellItem third{TGridPanelLayout::TSizeStyle::Percent, 100.0f / 3};
    GridPanelLayout1->SetColumnCollection({third, third, third});
    GridPanelLayout1->SetRowCollection({third, third, third});

    // Names use i + 1, so the first cell is Layout_Cell1. The digit texts are named Text3 to
    // Text11, because Text1 and Text2 are the prompt and the name.
    for (int i = 0; i < kCellCount; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* slot = new TLayout(this);
        slot->SetName("Layout_Cell" + n);
        slot->SetParent(GridPanelLayout1);

        // The hit square is 48x48, centred in its slot and drawn without fill or stroke. Only this
        // square counts in CellAt, so the gaps between cells belong to no cell.
        TRectangle* hit = Rectangles[std::size_t(i)] = new TRectangle(this);
        hit->SetName("Rectangle" + n);
        hit->SetParent(slot);
        hit->SetSize(kHitSize, kHitSize);
        hit->SetAlign(TAlignLayout::Center);
        hit->Fill().SetKind(TBrushKind::None);
        hit->Stroke().SetKind(TBrushKind::None);

        TImage* picture = CellImages[std::size_t(i)] = new TImage(this);
        picture->SetName("Image" + n);
        picture->SetParent(hit);
        picture->SetSize(kCellPictureSize, kCellPictureSize);
        picture->SetAlign(TAlignLayout::Center);
        picture->SetHitTest(false);
        art::Draw(art::TPicture::GestureCell, kCellPictureSize, kCellPictureSize,
                  picture->MultiResBitmap());
        // Starting from the current opacity lets a hover reversal mid-fade continue smoothly
        // instead of jumping.
        FHoverAnimations[std::size_t(i)] = MakeFade(picture, 1, kHoverFadeSeconds);
        FHoverAnimations[std::size_t(i)]->SetStartFromCurrent(true);

        TText* digit = CellTexts[std::size_t(i)] =
            MakeText(this, hit, "Text" + std::to_string(i + 3), n, kDigitFontSize, kDigitColor);
        digit->SetSize(kDigitSize, kDigitSize);
        digit->SetAlign(TAlignLayout::Center);
    }
}

TText* TFormGesturePassword::BuildLink(const std::string& name, const std::string& text,
                                       TAlignLayout side, TControl* bar) {
    TText* link = MakeText(this, bar, name, text, kLinkFontSize, kLinkColor);
    link->SetWidth(kLinkWidth);
    link->SetAlign(side);
    screens::MakeLink(*link, kLinkColor, kLinkHoverColor);
    return link;
}

void TFormGesturePassword::FitContent() {
    // The content keeps the window's size; only its vertical place slides.
    Layout_Content->SetSize(ClientWidth(), ClientHeight());
}

// The content slides up from ClientHeight to 0 while the grid fades in. Cell i then starts fading
// after kGridFadeSeconds + i * kCellFadeSeconds, so cell 0 begins as the grid finishes and the
// rest follow one by one. New animations are made on each show.
void TFormGesturePassword::PlayShowSequence() {
    auto* slide = new TFloatAnimation(Layout_Content);
    slide->SetParent(Layout_Content);
    slide->SetProperty([this](float y) { Layout_Content->SetPosition({0, y}); });
    slide->SetStartValue(ClientHeight());
    slide->SetStopValue(0);
    slide->SetDuration(kSlideSeconds);
    slide->SetAnimationType(TAnimationType::InOut);
    slide->SetInterpolation(TInterpolationType::Circular);
    slide->Start();

    GridPanelLayout1->SetOpacity(0);
    MakeFade(GridPanelLayout1, 1, kGridFadeSeconds)->Start();
    for (int i = 0; i < kCellCount; ++i) {
        TRectangle* cell = Rectangles[std::size_t(i)];
        cell->SetOpacity(0);
        MakeFade(cell, 1, kCellFadeSeconds, kGridFadeSeconds + float(i) * kCellFadeSeconds)
            ->Start();
    }
}

// Returns the first cell, in index order, whose absolute rectangle contains p, or -1 when none
// does.
int TFormGesturePassword::CellAt(TPointF p) const {
    for (int i = 0; i < kCellCount; ++i)
        if (Rectangles[std::size_t(i)]->AbsoluteRect().Contains(p)) return i;
    return -1;
}

// Presses that land on either link don't start a pattern, so the link clicks don't wipe the
// prompt.
bool TFormGesturePassword::StartsPattern(const TControl* target) const {
    return target != Text12 && target != Text13;
}

// Each press discards any earlier pattern and clears the prompt before marks are added again.
void TFormGesturePassword::PointerDown(const TControl* target, TPointF p) {
    if (Closing() || !StartsPattern(target)) return;
    FIsDown = true;
    FInputComplete = false;
    FPattern.clear();
    Text1->SetText("");
    FLastCell = CellAt(p);
    // The press itself marks the cell it began on.
    if (FLastCell >= 0) Append(FLastCell);
    SetHoveredCell(FLastCell);
}

// Hover follows the pointer even while no press is active. For example, a drag from cell 1 into a
// gap and back into cell 1 gives "11", since the gap set FLastCell to -1. CheckCompletion here
// acts only if PanEnded already set FInputComplete during this press.
void TFormGesturePassword::PointerMove(TPointF p) {
    if (Closing()) return;
    const int cell = CellAt(p);
    SetHoveredCell(cell);
    if (!FIsDown || cell == FLastCell) return;
    // Entering a cell adds it, again if it was passed before.
    FLastCell = cell;
    if (cell >= 0) {
        Append(cell);
        CheckCompletion();
    }
}

// FLastCell is reset so that moves after the release can't append until the next press.
void TFormGesturePassword::PointerUp(TPointF p) {
    if (Closing() || !FIsDown) return;
    FIsDown = false;
    FLastCell = -1;
    SetHoveredCell(CellAt(p));
    FInputComplete = true;
    CheckCompletion();
}

void TFormGesturePassword::PanEnded() {
    // The release that ends the pan follows and runs the check.
    if (!Closing() && FIsDown) FInputComplete = true;
}

// Cells 0, 4 and 8 give "159" and the prompt "***", since the press emptied it.
void TFormGesturePassword::Append(int cell) {
    FPattern += std::to_string(cell + 1);
    Text1->SetText(Text1->Text() + kProgressMark);
}

// At most one cell is hovered. The old cell fades back to 1 and the new one to kHoverOpacity; the
// same cell again is a no-op, so its fade is not restarted.
void TFormGesturePassword::SetHoveredCell(int cell) {
    if (cell == FHoveredCell) return;
    const auto fade = [this](int i, float to) {
        TFloatAnimation* a = FHoverAnimations[std::size_t(i)];
        a->SetStopValue(to);
        a->Start();
    };
    if (FHoveredCell >= 0) fade(FHoveredCell, 1);
    FHoveredCell = cell;
    if (cell >= 0) fade(cell, kHoverOpacity);
}

// The flag is cleared before the call, so one completed input reaches PatternEntered once.
void TFormGesturePassword::CheckCompletion() {
    if (!FInputComplete || Closing()) return;
    FInputComplete = false;
    PatternEntered(FPattern);
}

} // namespace kokit
