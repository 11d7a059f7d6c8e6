/*
 * Lays out a button's text and picture slots, and for new buttons also its size and look,
 * according to its current ButtonMode. ApplyButtonModePreset makes a TPresetBuilder whose Apply
 * sends it to one preset method. Each preset fills in only what still looks unset (a size of 50, a
 * zero position, blank text), then places slots from the button's live width and height and from
 * the slots placed before them. Each slot reached through Text() or Picture() is recorded, and its
 * anchor distances are taken again when the builder is destroyed, after every size and position is
 * final.
 */
#include <kokit/visual/KoButtonPresets.h>

#include <kokit/framework/TextLayout.h>
#include <kokit/markup/CaptionMarkup.h>
#include <kokit/visual/KoButton.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kokit {

namespace {

using fw::TAlphaColor;
using fw::TAnchorKind;
using fw::TTextAlign;

// A size still at this value has not been chosen by anyone: the preset may pick one.
constexpr float NewInstanceSize = 50;
// For example, a 65-high row gives pictures 65 * 5 / 7, about 46.4 high.
constexpr float PictureHeightShare = 5.0f / 7; // pictures take 5/7 of the button height

// Equal to a text slot's default size, so ReplaceFontSize with tolerance 0 only changes a font
// size nobody has set.
constexpr float PlainFontSize = TKoTextP::DefaultFontSize;
constexpr float TitleFontSize = 14.1f;
constexpr TAlphaColor DetailFontColor = 0xFF9B9A9A;

// The comparison is exact, so a size of 50 that was chosen on purpose is also treated as unchosen.
bool IsNewInstanceSize(float v) { return v == NewInstanceSize; }

bool IsBlank(const std::string& text) {
    // True for an empty string. A byte above the space counts as text; non-ASCII bytes do too,
    // since the cast makes them large whether char is signed or not.
    return std::all_of(text.begin(), text.end(), [](char c) { return unsigned(c) <= ' '; });
}

/// Applies one preset; every slot it reaches through Text() or Picture() gets its anchor
/// distances taken again at the end, against the button's final size.
class TPresetBuilder {
public:
    explicit TPresetBuilder(TKoButton& button) : FButton(button) {}
    // Runs once Apply has returned. FTouched is a set of pointers, so a slot touched several times
    // is updated once.
    ~TPresetBuilder() {
        for (TKoSlot* slot : FTouched) slot->UpdateAnchorDistances();
    }
    TPresetBuilder(const TPresetBuilder&) = delete;
    TPresetBuilder& operator=(const TPresetBuilder&) = delete;

    void Apply(TButtonMode mode);

private:
    void BitmapCenter();
    void LeftToRight();
    void TopToBottom();
    void ProgressBarLeftToRight();
    void ProgressBarTopToBottom();
    void CheckBox();
    void BitmapCaptionDetailDateAndNumbler();
    void OneText();
    void BitmapCaptionDetailMore();
    void BitmapCaptionMore();
    void CheckBoxTopToBottom();
    void CaptionAndMore();

    /// The common start of the list-row presets: row size and the picture at the left.
    void ListRowWithPicture();
    /// The round picture or arrow at the right end of a list row.
    void RowEndPicture(bool round);
    void ProgressBarLook();

    TKoTextP& Text(int slot) { return Touch(FButton.KoText(slot)); }
    TKoBitmap& Picture(int slot) { return Touch(FButton.KoBitmap(slot)); }
    // Every slot the presets reach goes through here, which is what puts it into FTouched for the
    // destructor.
    template <typename T> T& Touch(T& slot) {
        FTouched.insert(&slot);
        return slot;
    }

    // Read live, so after SetWidth or SetHeight later steps see the new size.
    float W() const { return FButton.Width(); }
    float H() const { return FButton.Height(); }
    void SetButtonLook(TAlphaColor fill, TAlphaColor stroke);

    /// Width from the picture's aspect ratio at the slot's height (square without one).
    void FitToPicture(int slot);
    /// Height from the picture's aspect ratio at the slot's width (square without one).
    void FitByWidth(int slot);
    void SetSlotRect(TKoSlot& slot, float x, float y, float width, float height);
    void SetRadii(TKoBitmap& picture, float radius);
    void DefaultText(TKoTextP& text, const std::string& sample);
    void SetAlign(TKoTextP& text, TTextAlign horz, TTextAlign vert);
    void SetFont(TKoTextP& text, float size, TAlphaColor color);
    /// Changes a font size that is still (near) a given value.
    void ReplaceFontSize(TKoTextP& text, float from, float tolerance, float to);
    fw::TSizeF TextSize(const TKoTextP& text) const;

    TKoButton& FButton;
    std::set<TKoSlot*> FTouched;
};

void TPresetBuilder::Apply(TButtonMode mode) {
    switch (mode) {
    // The default mode leaves the button as it is.
    case TButtonMode::bmADefault: break;
    case TButtonMode::bmBitmapCenter: BitmapCenter(); break;
    case TButtonMode::bmLeftToRight: LeftToRight(); break;
    case TButtonMode::bmTopToBottom: TopToBottom(); break;
    case TButtonMode::bmProgressBar_LeftToRight: ProgressBarLeftToRight(); break;
    case TButtonMode::bmProgressBar_TopToBottom: ProgressBarTopToBottom(); break;
    case TButtonMode::bmCheckBox: CheckBox(); break;
    case TButtonMode::bmBitmapCaptionDetailDateAndNumbler: BitmapCaptionDetailDateAndNumbler(); break;
    case TButtonMode::bmOneText: OneText(); break;
    case TButtonMode::bmBitmapCaptionDetailMore: BitmapCaptionDetailMore(); break;
    case TButtonMode::bmBitmapCaptionMore: BitmapCaptionMore(); break;
    case TButtonMode::bmCheckBox_TopToBottom: CheckBoxTopToBottom(); break;
    case TButtonMode::bmCaptionAndMore: CaptionAndMore(); break;
    }
}

// --- helpers --------------------------------------------------------------------------

void TPresetBuilder::SetButtonLook(TAlphaColor fill, TAlphaColor stroke) {
    FButton.Fill().SetKind(fw::TBrushKind::Solid);
    FButton.Fill().SetColor(fill);
    FButton.Stroke().SetKind(fw::TBrushKind::Solid);
    FButton.Stroke().SetColor(stroke);
    FButton.SetXRadius(0);
    FButton.SetYRadius(0);
    // Unchecking goes through SetIsChecked, so a checked button also gets its group colours and
    // check-box picture handled there.
    FButton.SetIsChecked(false);
}

void TPresetBuilder::FitToPicture(int slot) {
    TKoBitmap& picture = Picture(slot);
    const fw::TBitmap* bitmap = FButton.Bitmap(slot);
    // Keeps the picture's aspect ratio: a 64x32 bitmap at height 40 gives width 80. Without a
    // bitmap the slot becomes square.
    picture.SetWidth(bitmap ? float(bitmap->Width()) * (picture.Height() / float(bitmap->Height()))
                            : picture.Height());
}

void TPresetBuilder::FitByWidth(int slot) {
    TKoBitmap& picture = Picture(slot);
    const fw::TBitmap* bitmap = FButton.Bitmap(slot);
    // A 32x64 bitmap at width 32 gives height 64.
    picture.SetHeight(bitmap ? float(bitmap->Height()) * (picture.Width() / float(bitmap->Width()))
                             : picture.Width());
}

void TPresetBuilder::SetSlotRect(TKoSlot& slot, float x, float y, float width, float height) {
    slot.SetPositionX(x);
    slot.SetPositionY(y);
    slot.SetWidth(width);
    slot.SetHeight(height);
}

void TPresetBuilder::SetRadii(TKoBitmap& picture, float radius) {
    picture.SetXRadius(radius);
    picture.SetYRadius(radius);
}

void TPresetBuilder::DefaultText(TKoTextP& text, const std::string& sample) {
    // Only blank text is replaced, so text the user typed survives a change of mode.
    if (IsBlank(text.Text())) text.SetText(sample);
}

void TPresetBuilder::SetAlign(TKoTextP& text, TTextAlign horz, TTextAlign vert) {
    text.TextSettings().SetHorzAlign(horz);
    text.TextSettings().SetVertAlign(vert);
}

void TPresetBuilder::SetFont(TKoTextP& text, float size, TAlphaColor color) {
    text.TextSettings().Font().SetSize(size);
    text.TextSettings().SetFontColor(color);
}

void TPresetBuilder::ReplaceFontSize(TKoTextP& text, float from, float tolerance, float to) {
    fw::TFont& font = text.TextSettings().Font();
    // With tolerance 0 only an exact match changes; 0.1 also catches a size that differs slightly,
    // such as 11.1 for a default of 11.
    if (std::fabs(font.Size() - from) <= tolerance) font.SetSize(to);
}

fw::TSizeF TPresetBuilder::TextSize(const TKoTextP& text) const {
    // Markup is stripped first, so the measured size matches the text as drawn.
    return fw::MeasureText(StripCaptionMarkup(text.Text()), text.TextSettings().Font());
}

// --- presets --------------------------------------------------------------------------

void TPresetBuilder::BitmapCenter() {
    // The button becomes square from its width; the picture is then centred: width 80 and a
    // 32-wide picture give X 24.
    FButton.SetHeight(W());
    TKoBitmap& b1 = Picture(1);
    b1.SetPositionX((W() - b1.Width()) / 2);
    b1.SetPositionY((H() - b1.Height()) / 2);
    SetRadii(b1, 0);
    b1.SetAnchors({}); // keeps its relative place, centred
}

void TPresetBuilder::LeftToRight() {
    // Only the width is defaulted; the height is left to the user.
    if (IsNewInstanceSize(W())) FButton.SetWidth(100);
    TKoBitmap& b1 = Picture(1);
    // A new 50-high button gives the picture 50 * 5 / 7, about 35.7.
    if (IsNewInstanceSize(b1.Height())) b1.SetHeight(H() * PictureHeightShare);
    FitToPicture(1);
    // A zero X counts as unplaced; half the picture's width becomes its left margin.
    if (b1.PositionX() == 0) b1.SetPositionX(b1.Width() / 2);
    b1.SetPositionY((H() - b1.Height()) / 2);
    b1.SetAnchors({TAnchorKind::Left});
    SetRadii(b1, 0);
    b1.SetVisible(true);

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "确定");
    t1.TextSettings().SetWordWrap(false);
    ReplaceFontSize(t1, PlainFontSize, 0, 13.1f);
    // The text runs from the picture's right edge to the button's right edge, across the full
    // height.
    const float textLeft = b1.Width() + b1.PositionX();
    SetSlotRect(t1, textLeft, 0, W() - textLeft, H());
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors(fw::AllAnchors);
    t1.SetVisible(true);
}

void TPresetBuilder::TopToBottom() {
    // Whether the button is new is judged from its height alone; only a new one gets the size
    // 80x80 and the hover and press look.
    if (IsNewInstanceSize(H())) {
        FButton.SetSize(80, 80);
        SetButtonLook(0xFFFCFCFC, 0xFFFFFFFF);
        FButton.SetPressOpacity(0.8f);
        FButton.SetMouseEnterColor(0xFFEEEEEE);
    }
    TKoBitmap& b1 = Picture(1);
    if (IsNewInstanceSize(b1.Width())) b1.SetWidth(32);
    FitByWidth(1);
    // An unplaced picture starts a fifth of the way down: 80 / 5 = 16.
    if (b1.PositionY() == 0) b1.SetPositionY(H() / 5);
    b1.SetPositionX((W() - b1.Width()) / 2);
    b1.SetAnchors({TAnchorKind::Top});
    SetRadii(b1, 0);
    b1.SetVisible(true);

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "确定");
    t1.TextSettings().SetWordWrap(false);
    ReplaceFontSize(t1, PlainFontSize, 0.1f, 11.1f);
    const float textTop = b1.Height() + b1.PositionY();
    // The text goes below the picture with a 3-unit bottom margin: a 32-high picture at 16 gives a
    // text from 48 that is 80 - 48 - 3 = 29 high.
    SetSlotRect(t1, 0, textTop, W(), H() - textTop - 3);
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors(fw::AllAnchors);
    t1.SetVisible(true);
}

void TPresetBuilder::ProgressBarLook() {
    // Lets drawing that reaches past the button's bounds show, such as the knob centred on the end
    // of a full bar.
    FButton.SetClipChildren(false);
    // Setting the position writes its percentage ("20%") into text 1, which the bar
    // then shows; the sample text only fills a text 1 that is still blank.
    FButton.SetProgressBarMin(0);
    FButton.SetProgressBarMax(100);
    FButton.SetProgressBarPos(20);
}

void TPresetBuilder::ProgressBarLeftToRight() {
    // Runs first, so the span and position below always come from 0, 100 and 20.
    ProgressBarLook();
    if (IsNewInstanceSize(W())) FButton.SetWidth(200);
    if (IsNewInstanceSize(H())) FButton.SetHeight(30);
    SetButtonLook(0xFFFFFFFF, 0xFFFFFFFF);
    // With min 0 and max 100 the span is 100.
    const float span = std::fabs(FButton.ProgressBarMax() - FButton.ProgressBarMin());
    const fw::TAnchors leftAndRight{TAnchorKind::Left, TAnchorKind::Right};

    TKoBitmap& track = Picture(1);
    // The track is reset to 12 only when it would fill the button's height.
    if (track.Height() >= H()) track.SetHeight(12);
    if (track.PositionX() == 0) track.SetPositionX(10);
    // Equal margins on both sides: width 200 and X 10 give a 180-wide track.
    track.SetWidth(W() - 2 * track.PositionX());
    track.SetPositionY((H() - track.Height()) / 2);
    SetRadii(track, track.Height() / 2);
    track.SetVisible(true);
    track.SetAnchors(leftAndRight);

    TKoBitmap& bar = Picture(2);
    bar.SetHeight(track.Height());
    bar.SetPositionX(track.PositionX());
    bar.SetWidth(W() - 2 * bar.PositionX());
    // The bar's width follows the position: 180 / 100 * 20 = 36. With a zero span the bar keeps
    // the full track width set above.
    if (span != 0) bar.SetWidth(track.Width() / span * FButton.ProgressBarPos());
    bar.SetPositionY((H() - bar.Height()) / 2);
    SetRadii(bar, bar.Height() / 2);
    bar.SetVisible(true);
    bar.SetAnchors(leftAndRight);

    TKoBitmap& knob = Picture(3);
    if (IsNewInstanceSize(knob.Width())) knob.SetWidth(24);
    if (IsNewInstanceSize(knob.Height())) knob.SetHeight(24);
    // The knob is centred on the bar's end: 10 + 36 - 12 = 34. Vertically, a bar at Y 9 and a
    // 24-high knob give Y 9 - (24 - 12) / 2 = 3.
    knob.SetPositionX(bar.PositionX() + bar.Width() - knob.Width() / 2);
    knob.SetPositionY(bar.PositionY() - (knob.Height() - bar.Height()) / 2);
    SetRadii(knob, 0);
    knob.SetVisible(true);
    knob.SetAnchors({TAnchorKind::Right});

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "100%");
    t1.TextSettings().SetWordWrap(false);
    // The text covers the track with a 1-unit inset at the top and bottom.
    SetSlotRect(t1, track.PositionX(), 1, track.Width(), H() - 2);
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetVisible(true);
    t1.SetAnchors(leftAndRight);
}

// The vertical mirror of the left-to-right bar: the track sets the width, the bar's height follows
// the position and the knob sits on the bar's lower end.
void TPresetBuilder::ProgressBarTopToBottom() {
    ProgressBarLook();
    if (IsNewInstanceSize(W())) FButton.SetWidth(30);
    if (IsNewInstanceSize(H())) FButton.SetHeight(200);
    SetButtonLook(0xFFFFFFFF, 0xFFFFFFFF);
    const float span = std::fabs(FButton.ProgressBarMax() - FButton.ProgressBarMin());
    const fw::TAnchors topAndBottom{TAnchorKind::Top, TAnchorKind::Bottom};

    TKoBitmap& track = Picture(1);
    if (track.Width() >= W()) track.SetWidth(12);
    if (track.PositionY() == 0) track.SetPositionY(10);
    track.SetHeight(H() - 2 * track.PositionY());
    track.SetPositionX((W() - track.Width()) / 2);
    track.SetAnchors(topAndBottom);
    SetRadii(track, track.Width() / 2);
    track.SetVisible(true);

    TKoBitmap& bar = Picture(2);
    bar.SetWidth(track.Width());
    bar.SetPositionY(track.PositionY());
    bar.SetHeight(H() - 2 * bar.PositionY());
    // With a 180-high track: 180 / 100 * 20 = 36.
    if (span != 0) bar.SetHeight(track.Height() / span * FButton.ProgressBarPos());
    bar.SetPositionX((W() - bar.Width()) / 2);
    bar.SetAnchors(topAndBottom);
    SetRadii(bar, bar.Width() / 2);
    bar.SetVisible(true);

    TKoBitmap& knob = Picture(3);
    if (IsNewInstanceSize(knob.Width())) knob.SetWidth(24);
    if (IsNewInstanceSize(knob.Height())) knob.SetHeight(24);
    knob.SetPositionY(bar.PositionY() + bar.Height() - knob.Height() / 2);
    knob.SetPositionX(bar.PositionX() - (knob.Width() - bar.Width()) / 2);
    knob.SetAnchors({TAnchorKind::Bottom});
    SetRadii(knob, 0);
    knob.SetVisible(true);

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "100%");
    t1.TextSettings().SetWordWrap(false);
    const float textHeight = TextSize(t1).Height;
    // The text is one measured line high, centred vertically across the full width.
    SetSlotRect(t1, 0, (H() - textHeight) / 2, W(), textHeight);
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors({TAnchorKind::Left, TAnchorKind::Right});
    t1.SetVisible(true);
}

void TPresetBuilder::CheckBox() {
    if (IsNewInstanceSize(W())) FButton.SetWidth(100);
    TKoBitmap& box = Picture(1);
    if (IsNewInstanceSize(box.Height())) box.SetHeight(H() * PictureHeightShare);
    FitToPicture(1);
    // The box's left margin is an eighth of its width. This preset does not change the box's
    // visibility.
    box.SetPositionX(box.Width() / 8);
    box.SetPositionY((H() - box.Height()) / 2);
    box.SetAnchors({TAnchorKind::Left});
    SetRadii(box, 0);

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "是否选择");
    t1.TextSettings().SetWordWrap(false);
    ReplaceFontSize(t1, PlainFontSize, 0, 13.1f);
    const float textLeft = box.Width() + box.PositionX();
    // The text fills from the box's right edge to the button's right edge.
    SetSlotRect(t1, textLeft, 0, W() - textLeft, H());
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors(fw::AllAnchors);
}

void TPresetBuilder::ListRowWithPicture() {
    if (IsNewInstanceSize(W())) FButton.SetWidth(300);
    if (IsNewInstanceSize(H())) FButton.SetHeight(65);
    TKoBitmap& b1 = Picture(1);
    // Unlike the other presets, the picture height is always reset here: 65 gives about 46.4.
    b1.SetHeight(H() * PictureHeightShare);
    FitToPicture(1);
    b1.SetPositionX(5);
    b1.SetPositionY((H() - b1.Height()) / 2);
    b1.SetAnchors({TAnchorKind::Left});
    SetRadii(b1, 0);
}

// Slots are placed in dependency order: the date before the title, which stops short of it, and
// the counter before the detail and the badge, which are placed from it.
void TPresetBuilder::BitmapCaptionDetailDateAndNumbler() {
    ListRowWithPicture();
    const TKoBitmap& b1 = Picture(1);
    const float textLeft = b1.PositionX() + b1.Width() + 6;
    const float halfHeight = H() / 2;

    TKoTextP& date = Text(3);
    DefaultText(date, "2022-12-23");
    date.TextSettings().SetWordWrap(false);
    SetFont(date, PlainFontSize, DetailFontColor);
    const float dateWidth = TextSize(date).Width;
    // The date is right-aligned 9 units from the button's edge: width 300 and a 70-wide date give
    // a slot from 215, 76 wide, ending at 291.
    SetSlotRect(date, W() - dateWidth - 15, 0, dateWidth + 6, halfHeight - 2);
    SetAlign(date, TTextAlign::Trailing, TTextAlign::Trailing);
    date.SetAnchors({TAnchorKind::Right});

    TKoTextP& title = Text(1);
    DefaultText(title, "这是主要显示内容，请自己修改");
    title.TextSettings().SetWordWrap(false);
    title.TextSettings().Font().SetSize(TitleFontSize);
    // The title ends 8 units before the date slot.
    SetSlotRect(title, textLeft, 0, W() - textLeft - date.Width() - 8, halfHeight - 1);
    SetAlign(title, TTextAlign::Leading, TTextAlign::Trailing);
    title.SetAnchors({TAnchorKind::Left, TAnchorKind::Right});

    TKoTextP& counter = Text(4);
    DefaultText(counter, "88");
    counter.TextSettings().SetWordWrap(false);
    SetFont(counter, PlainFontSize, 0xFFFFFFFF);
    const fw::TSizeF counterText = TextSize(counter);
    SetSlotRect(counter, W() - counterText.Width - 17, halfHeight + 1, counterText.Height + 4,
                halfHeight - 1);
    SetAlign(counter, TTextAlign::Center, TTextAlign::Leading);
    counter.SetAnchors({TAnchorKind::Right});

    TKoTextP& detail = Text(2);
    DefaultText(detail, "此为详细内容，请自己修改");
    detail.TextSettings().SetWordWrap(false);
    SetFont(detail, PlainFontSize, DetailFontColor);
    // The detail ends 2 units before the counter.
    SetSlotRect(detail, textLeft, halfHeight + 1, counter.PositionX() - textLeft - 2, halfHeight - 1);
    SetAlign(detail, TTextAlign::Leading, TTextAlign::Leading);
    detail.SetAnchors({TAnchorKind::Left, TAnchorKind::Right});

    // The counter's background: a pill behind the number (a circle without a picture).
    TKoBitmap& badge = Picture(2);
    const float badgeHeight = counterText.Height - 1;
    // With a picture in slot 2 the badge is 4 wider than the counter; without one it is as wide as
    // it is high, and the radii below make it a circle.
    const float badgeWidth = FButton.Bitmap(2) ? counter.Width() + 4 : badgeHeight;
    // It starts 2 before the counter, so a picture badge reaches 2 beyond it on each side. A
    // 16-high counter text gives a badge 15 high with radius 7.5.
    SetSlotRect(badge, counter.PositionX() - 2, counter.PositionY(), badgeWidth, badgeHeight);
    badge.SetAnchors({TAnchorKind::Right, TAnchorKind::Bottom});
    SetRadii(badge, badgeHeight / 2);
}

void TPresetBuilder::OneText() {
    if (IsNewInstanceSize(W())) FButton.SetWidth(150);
    if (IsNewInstanceSize(H())) FButton.SetHeight(45);
    TKoTextP& t1 = Text(1);
    DefaultText(t1, "在KoText1输入");
    t1.TextSettings().SetWordWrap(false);
    // Only a font still black is changed; any other colour is kept.
    if (t1.TextSettings().FontColor() == fw::TAlphaColors::Black)
        t1.TextSettings().SetFontColor(0xFF212121);
    ReplaceFontSize(t1, PlainFontSize, 0.1f, 16.1f);
    // The single text covers the whole button.
    SetSlotRect(t1, 0, 0, W(), H());
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors(fw::AllAnchors);
}

void TPresetBuilder::RowEndPicture(bool round) {
    TKoBitmap& b2 = Picture(2);
    if (IsNewInstanceSize(b2.Height())) b2.SetHeight(H() * PictureHeightShare);
    FitToPicture(2);
    // The picture sits 3 units from the right edge; a round one gets a radius of half its height.
    b2.SetPositionX(W() - b2.Width() - 3);
    b2.SetPositionY((H() - b2.Height()) / 2);
    b2.SetAnchors({TAnchorKind::Right});
    SetRadii(b2, round ? b2.Height() / 2 : 0);
}

void TPresetBuilder::BitmapCaptionDetailMore() {
    ListRowWithPicture();
    const TKoBitmap& b1 = Picture(1);
    // The title is sized against this width, but RowEndPicture resizes picture 2 only at the end,
    // so the first run lays the title out against the old width.
    const float rowEndWidth = Picture(2).Width(); // as it was before this preset
    const float halfHeight = H() / 2;

    TKoTextP& title = Text(1);
    DefaultText(title, "这是主要显示内容，请自己修改");
    title.TextSettings().SetWordWrap(false);
    title.TextSettings().Font().SetSize(TitleFontSize);
    const float textLeft = b1.PositionX() + b1.Width() + 6;
    SetSlotRect(title, textLeft, 0, W() - textLeft - rowEndWidth - 8, halfHeight - 1);
    SetAlign(title, TTextAlign::Leading, TTextAlign::Trailing);
    title.SetAnchors({TAnchorKind::Left, TAnchorKind::Right});

    TKoTextP& detail = Text(2);
    DefaultText(detail, "此为详细内容，请自己修改");
    detail.TextSettings().SetWordWrap(false);
    SetFont(detail, PlainFontSize, DetailFontColor);
    // The detail takes the title's left and width on the lower half.
    SetSlotRect(detail, title.PositionX(), halfHeight + 1, title.Width(), halfHeight - 1);
    SetAlign(detail, TTextAlign::Leading, TTextAlign::Leading);
    detail.SetAnchors({TAnchorKind::Left, TAnchorKind::Right});

    RowEndPicture(true);
}

void TPresetBuilder::BitmapCaptionMore() {
    ListRowWithPicture();
    const TKoBitmap& b1 = Picture(1);
    const float rowEndWidth = Picture(2).Width(); // as it was before this preset

    TKoTextP& title = Text(1);
    DefaultText(title, "这是主要显示内容，请自己修改");
    title.TextSettings().SetWordWrap(false);
    title.TextSettings().Font().SetSize(TitleFontSize);
    const float textLeft = b1.PositionX() + b1.Width() + 6;
    // The one title takes the full height, between the picture and the row-end picture.
    SetSlotRect(title, textLeft, 0, W() - textLeft - rowEndWidth - 8, H());
    SetAlign(title, TTextAlign::Leading, TTextAlign::Center);
    title.SetAnchors(fw::AllAnchors);

    RowEndPicture(false);
}

void TPresetBuilder::CheckBoxTopToBottom() {
    if (IsNewInstanceSize(W())) FButton.SetWidth(65);
    if (IsNewInstanceSize(H())) FButton.SetHeight(65);
    TKoBitmap& icon = Picture(1);
    if (IsNewInstanceSize(icon.Height())) icon.SetHeight(H() * PictureHeightShare);
    FitToPicture(1);
    // With height 65 the icon is about 46.4 high at Y 11.6, leaving the text from 58 to the
    // bottom, 7 high.
    icon.SetPositionY(icon.Height() / 4);
    icon.SetPositionX((W() - icon.Width()) / 2);
    icon.SetAnchors({TAnchorKind::Top});
    SetRadii(icon, 0);

    TKoTextP& t1 = Text(1);
    DefaultText(t1, "联系人");
    t1.TextSettings().SetWordWrap(false);
    const float textTop = icon.Height() + icon.PositionY();
    SetSlotRect(t1, 0, textTop, W(), H() - textTop);
    SetAlign(t1, TTextAlign::Center, TTextAlign::Center);
    t1.SetAnchors(fw::AllAnchors);
}

void TPresetBuilder::CaptionAndMore() {
    // Whether the button is new is judged from its width; only then are the size, the transparent
    // fill and the bottom-only border set.
    if (IsNewInstanceSize(W())) {
        FButton.SetSize(300, 65);
        SetButtonLook(0x00000000, 0xFFECECEC);
        FButton.SetPressOpacity(1);
        FButton.SetSides({fw::TSide::Bottom});
    }
    TKoTextP& caption = Text(1);
    DefaultText(caption, "字段名称");
    caption.TextSettings().Font().SetSize(16.1f);
    // The caption takes a fifth of the width, aligned toward the arrow, and may wrap.
    SetSlotRect(caption, 0, 0, W() / 5, H());
    SetAlign(caption, TTextAlign::Trailing, TTextAlign::Center);
    caption.TextSettings().SetWordWrap(true);
    caption.SetAnchors({TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Bottom});

    TKoBitmap& arrow = Picture(1);
    if (IsNewInstanceSize(arrow.Height())) arrow.SetHeight(H() * PictureHeightShare);
    FitToPicture(1);
    // HandleTap treats a release left of this picture's rect as no tap.
    arrow.SetPositionX(W() - arrow.Width() - 3);
    arrow.SetPositionY((H() - arrow.Height()) / 2);
    arrow.SetAnchors({TAnchorKind::Right});
    SetRadii(arrow, 0);
}

} // namespace

// The temporary builder is destroyed at the end of this statement, which takes every touched
// slot's anchor distances again.
void ApplyButtonModePreset(TKoButton& AButton) { TPresetBuilder(AButton).Apply(AButton.ButtonMode()); }

} // namespace kokit
