/*
 * Builds the universal dialog overlay from a request: a dim background, a layout over the whole
 * form, and a white panel. The panel holds an optional title, a body (plain text, read-only or
 * editable memo, input line, calendar or slider) and a bar with one or two buttons. TBuilder runs
 * its steps in a fixed order because later steps read earlier results: placement and the copy
 * button set the text limit, and the measured text picks a text or a memo and then the panel
 * height. The result is a TUniversalDialog of weak references that Result and FocusChain read
 * later. PresentUniversalDialog shows it, sets the focus and slides it in.
 */
#include "UniversalDialog.h"

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Helpers.h>
#include <kokit/core/ListStyle.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/dialogs/KoDialogBase.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Line.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <algorithm>

namespace kokit {

namespace {

// Panel geometry in layout units. PanelWidth is also the width text is measured against, less both
// side margins.
constexpr float PanelWidth = 310;
constexpr float PanelRadius = 15;
// Top placement puts the panel 100 below the layout's top. Bottom placement leaves 55 under it,
// both when the panel is first placed and whenever its height changes.
constexpr float TopPlacementY = 100;
constexpr float BottomPlacementMargin = 55;
constexpr float TitleHeight = 44;
constexpr float TitleFontSize = 17;
constexpr float TextSideMargin = 10;
/// Room below and above the body: the button bar (50) and the space around the text.
constexpr float BodyAllowance = 80;
constexpr float ButtonBarHeight = 50;
constexpr float OkButtonWidth = 155;
constexpr float CancelButtonWidth = 155.5f;
constexpr float ButtonFontSize = 14;
constexpr float ButtonLineThickness = 0.5f;
constexpr float HoverOpacity = 0.8f;
constexpr float InputHeight = 32;
/// The text limit without a copy button: a text measured higher scrolls in a memo.
constexpr float FixedTextLimit = 260;
/// The smallest text limit, so that a short form never gives a limit of nothing.
constexpr float MinTextLimit = 44;
/// What the limit leaves beside the text when a copy button floats above the panel:
/// the space above (70), the button bar (50), the copy button (40) and its margin (15).
constexpr float CopyButtonAllowance = 70 + 50 + 40 + 15;
constexpr float CopyButtonSize = 40;
constexpr float CopyButtonRightMargin = 5;
constexpr float CopyButtonBottomMargin = 15;

// ARGB values with alpha in the top byte, so Transparent has alpha 0 and FocusedButtonColor is a
// faint black.
constexpr fw::TAlphaColor PanelColor = 0xFFFFFFFF;
constexpr fw::TAlphaColor ButtonLineColor = 0xFF999999;
constexpr fw::TAlphaColor TitledTextColor = 0xFF666666;
constexpr fw::TAlphaColor PlainTextColor = 0xFF1C1919;
constexpr fw::TAlphaColor Transparent = 0x00000000;
/// A focused button is shaded a little so that Tab shows where it is.
constexpr fw::TAlphaColor FocusedButtonColor = 0x14000000;
// Text under a title is smaller, grey and left-aligned. Without a title it is larger, darker,
// centred and bold (see BuildTextBody).
constexpr float TitledTextSize = 13;
constexpr float PlainTextSize = 15;

// Default button captions, the title text set only while the title is hidden, and the message
// shown after a copy.
constexpr const char* DefaultOkText = "确定";
constexpr const char* DefaultCancelText = "取消";
constexpr const char* HiddenTitleText = "信息提示";
constexpr const char* CopiedMessage = "显示信息已拷贝，您可以粘贴到其它地方使用";

// compare stops at the end of s, so an s shorter than prefix never matches.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Kinds that get a one-line edit; Password differs only in masking its characters (BuildEdit).
bool IsTextInput(TDialogKind kind) {
    return kind == TDialogKind::Input || kind == TDialogKind::Password;
}

void SetTextLook(fw::TTextSettings& settings, float size, fw::TAlphaColor color,
                 fw::TTextAlign align, bool bold, bool wordWrap) {
    // Trimming is always off, so long text wraps when wordWrap is set, or runs on, rather than
    // ending in an ellipsis.
    settings.Font().SetSize(size);
    settings.Font().SetStyle(bold ? fw::TFontStyles{fw::TFontStyle::Bold} : fw::TFontStyles{});
    settings.SetFontColor(color);
    settings.SetHorzAlign(align);
    settings.SetWordWrap(wordWrap);
    settings.SetTrimming(fw::TTextTrimming::None);
}

/// A button of the bar: a transparent rectangle with a caption, shaded while focused
/// and faded while the pointer is over it.
fw::TRectangle* CreateButton(fw::TComponent& owner, fw::TFmxObject& parent,
                             const std::string& suffix, const std::string& caption,
                             fw::TAlphaColor captionColor) {
    // The button is owned by owner but laid out in parent, so bar buttons sit in the bar yet are
    // freed with the panel. Hover changes only the opacity and focus changes only the fill, so
    // both effects can show at once.
    auto* button = new fw::TRectangle(&owner);
    button->SetParent(&parent);
    button->Fill().SetColor(Transparent);
    button->Stroke().SetColor(ButtonLineColor);
    button->Stroke().SetThickness(ButtonLineThickness);
    button->SetXRadius(PanelRadius);
    button->SetYRadius(PanelRadius);
    button->SetTagString(suffix);
    button->SetCanFocus(true);
    button->OnMouseEnter = [button](fw::TComponent*) { button->SetOpacity(HoverOpacity); };
    button->OnMouseLeave = [button](fw::TComponent*) { button->SetOpacity(1); };
    button->OnEnter = [button](fw::TComponent*) { button->Fill().SetColor(FocusedButtonColor); };
    button->OnExit = [button](fw::TComponent*) { button->Fill().SetColor(Transparent); };

    auto* text = new fw::TText(button);
    text->SetParent(button);
    text->SetAlign(fw::TAlignLayout::Client);
    text->SetHitTest(false);
    text->SetText(caption);
    text->TextSettings().Font().SetSize(ButtonFontSize);
    text->TextSettings().SetWordWrap(false);
    // A zero colour keeps the framework's default caption colour. Cancel passes the request's
    // stroke colour, which is also 0 by default.
    if (captionColor != 0) text->TextSettings().SetFontColor(captionColor);
    return button;
}

/// A body that changed its height resizes the panel and keeps it at the bottom.
void FitPanelToBody(TUniversalDialog& dialog, bool titled) {
    // If a piece is already freed or there is no body, nothing happens. The height formula matches
    // SizePanel's body case. Example: a 200-high body with a title gives 200 + 80 + 44 = 324, and
    // at the bottom the top moves to layout height − 324 − 55.
    fw::TRectangle* panel = dialog.Panel.Get();
    fw::TLayout* layout = dialog.Layout.Get();
    if (!panel || !layout || !dialog.Body) return;
    const float height = dialog.Body->BodyHeight() + BodyAllowance + (titled ? TitleHeight : 0);
    panel->SetHeight(height);
    if (dialog.Place == DialogPlace::Bottom)
        panel->SetPosition({panel->Position().X, layout->Height() - height - BottomPlacementMargin});
}

/// Builds one overlay, step by step, in the order the pieces depend on each other.
class TBuilder {
public:
    // The type string is parsed once here. Later steps read FType for the kind but check the raw
    // string for prefixes.
    TBuilder(fw::TFmxObject& form, const TDialogRequest& request)
        : FForm(form), FRequest(request), FType(ParseDialogType(request.Type)),
          FDialog(std::make_shared<TUniversalDialog>()) {
        FDialog->Suffix = request.Suffix;
        FDialog->Type = FType;
    }

    // Order matters. The layout comes before the panel, and placement and the copy button come
    // before the body, because TextLimit reads FPlace and FHasCopyButton. The title comes before
    // the frame (its top line) and the body, and the body before sizing. The closer then covers
    // both the background and the layout.
    std::shared_ptr<TUniversalDialog> Build() {
        BuildBackgroundAndLayout();
        BuildPanel();
        PlacePanel();
        if (WantsCopyButton()) BuildCopyButton();
        BuildTitle();
        BuildContentFrame();
        BuildBody();
        SizePanel();
        BuildButtons();
        FDialog->Closer = TOverlayCloser::Create(
            FForm, {FDialog->Background.Get(), FDialog->Layout.Get()}, TOverlayCloser::DialogPause);
        return FDialog;
    }

private:
    void BuildBackgroundAndLayout() {
        // Every name carries the request's suffix, so overlays with different suffixes get
        // distinct component names on the same form.
        FBackground = CreateDimBackground(FForm, "KoMyDialogbg_ko" + FRequest.Suffix);
        FDialog->Background = FBackground;
        FLayout = new fw::TLayout(&FForm);
        FDialog->Layout = FLayout;
        FLayout->SetName("KoMyDialog_LayOut_ko" + FRequest.Suffix);
        FLayout->SetParent(&FForm);
        // Filling the form and taking hits lets the layout catch every click beside the panel.
        FLayout->SetAlign(fw::TAlignLayout::Contents);
        FLayout->SetHitTest(true);
        FLayout->SetCanFocus(true);
        // A click beside the panel takes the focus (and a phone's keyboard) away from
        // the input line; it never closes the overlay.
        FLayout->OnClick = [layout = FLayout](fw::TComponent*) { layout->SetFocus(); };
    }

    void BuildPanel() {
        // Owned by the layout, so freeing the layout frees the panel. With no sides and no stroke
        // it draws as a plain filled rounded rectangle.
        FPanel = new fw::TRectangle(FLayout);
        FDialog->Panel = FPanel;
        FPanel->SetParent(FLayout);
        FPanel->Fill().SetColor(PanelColor);
        FPanel->SetSides({});
        FPanel->Stroke().SetKind(fw::TBrushKind::None);
        FPanel->SetWidth(PanelWidth);
        FPanel->SetXRadius(PanelRadius);
        FPanel->SetYRadius(PanelRadius);
    }

    /// 1 top, 2 centre, 3 bottom; an input never opens at the bottom (a phone's keyboard
    /// would cover it), a calendar always does. Unknown codes mean the bottom.
    int EffectivePlace() const {
        // A calendar overrides the request. Otherwise an out-of-range code becomes bottom, and a
        // bottom input or editor moves to centre. Example: Place 0 with an editor type gives
        // bottom, then centre.
        int place = FRequest.Place;
        if (FType.Kind == TDialogKind::Calendar) return DialogPlace::Bottom;
        if (place < DialogPlace::Top || place > DialogPlace::Bottom) place = DialogPlace::Bottom;
        if (place == DialogPlace::Bottom &&
            (StartsWith(FRequest.Type, DialogType::Input) ||
             StartsWith(FRequest.Type, DialogType::Editor)))
            return DialogPlace::Center;
        return place;
    }

    void PlacePanel() {
        FPlace = EffectivePlace();
        FDialog->Place = FPlace;
        // Top and bottom centre horizontally by position; e.g. a 400-wide layout gives x = (400 −
        // 310) / 2 = 45. Centre placement uses alignment instead.
        const float centredX = (FLayout->Width() - PanelWidth) / 2;
        switch (FPlace) {
        case DialogPlace::Top:
            FPanel->SetAnchors({fw::TAnchorKind::Top});
            FPanel->SetPosition({centredX, TopPlacementY});
            break;
        case DialogPlace::Center:
            FPanel->SetAlign(fw::TAlignLayout::Center);
            break;
        default:
            FPanel->SetMargins({0, 0, 0, BottomPlacementMargin});
            FPanel->SetAnchors({fw::TAnchorKind::Bottom});
            // The Y kept here is provisional. SizePanel sets the real bottom position once the
            // height is known.
            FPanel->SetPosition({centredX, FPanel->Position().Y});
            break;
        }
    }

    bool WantsCopyButton() const {
        // A copy button appears only when requested, and never for editors, calendars, or types
        // starting with the input or slide-select code.
        return FRequest.ShowCopyButton && FType.Kind != TDialogKind::Editor &&
               FType.Kind != TDialogKind::Calendar &&
               !StartsWith(FRequest.Type, DialogType::Input) &&
               !StartsWith(FRequest.Type, DialogType::SlideSelect);
    }

    void BuildCopyButton() {
        // The button is owned by the layout but placed in the panel above its top edge: y = −(40 +
        // 15) = −55 and x = 310 − 40 − 5 − 10 = 255.
        auto* copy = new fw::TImage(FLayout);
        copy->SetParent(FPanel);
        copy->SetMargins({5, 5, CopyButtonRightMargin, CopyButtonBottomMargin});
        copy->SetSize(CopyButtonSize, CopyButtonSize);
        // Floats above the panel's top-right corner.
        copy->SetPosition({PanelWidth - CopyButtonSize - CopyButtonRightMargin - 10,
                           -(CopyButtonSize + CopyButtonBottomMargin)});
        if (auto icon = BuiltinIconBitmap(TBuiltinIcon::Copy)) copy->SetBitmap(*icon);
        // The text to copy is carried in TagString, so the click handler needs no other state.
        copy->SetTagString(FRequest.Text);
        copy->OnClick = [copy](fw::TComponent*) {
            CopyToClipboard(copy->TagString());
            fw::ShowMessage(CopiedMessage);
        };
        // Hover nudges the icon one unit right and down, and leaving moves it back. The two
        // handlers must stay balanced or the icon drifts.
        copy->OnMouseEnter = [copy](fw::TComponent*) {
            copy->SetPosition({copy->Position().X + 1, copy->Position().Y + 1});
        };
        copy->OnMouseLeave = [copy](fw::TComponent*) {
            copy->SetPosition({copy->Position().X - 1, copy->Position().Y - 1});
        };
        // TextLimit reads this, so the copy button must be built before BuildBody.
        FHasCopyButton = true;
    }

    void BuildTitle() {
        FTitle = new fw::TText(FPanel);
        FTitle->SetName("KoMyDialog_Caption_ko" + FRequest.Suffix);
        FTitle->SetParent(FPanel);
        FTitle->SetAlign(fw::TAlignLayout::Top);
        FTitle->SetMargins({0, 2, 0, 0});
        FTitle->SetHeight(TitleHeight);
        FTitle->TextSettings().Font().SetSize(TitleFontSize);
        // The title always gets text but is visible only when the request has one. Later steps
        // test Visible() rather than the request.
        FTitle->SetText(FRequest.Title.empty() ? HiddenTitleText : FRequest.Title);
        FTitle->SetVisible(!FRequest.Title.empty());
    }

    void BuildContentFrame() {
        // The client-aligned frame fills the panel between the title and the bottom bar and holds
        // the text, memo or edit. Its top side, in the request's stroke colour, draws only under a
        // visible title.
        FFrame = new fw::TRectangle(FPanel);
        FFrame->SetParent(FPanel);
        FFrame->SetAlign(fw::TAlignLayout::Client);
        FFrame->SetXRadius(0);
        FFrame->SetYRadius(0);
        FFrame->Fill().SetKind(fw::TBrushKind::None);
        // The accent line under the title.
        FFrame->SetSides(FTitle->Visible() ? fw::TSides{fw::TSide::Top} : fw::TSides{});
        FFrame->Stroke().SetColor(FRequest.StrokeColor);
        FFrame->Stroke().SetJoin(fw::TStrokeJoin::Bevel);
    }

    void BuildBody() {
        // Only calendar and slide-select kinds get a body. BuildTextBody still runs for them, but
        // it only adds a hidden text, since they are neither text nor input kinds.
        if (FType.Kind == TDialogKind::Calendar)
            FDialog->Body = CreateCalendarBody(*FPanel, *FFrame, FRequest.Suffix, FRequest.Text,
                                               FTitle->Visible());
        else if (FType.Kind == TDialogKind::SlideSelect)
            FDialog->Body = CreateSliderBody(*FPanel, *FFrame, FRequest.Suffix, FType.Columns,
                                             FRequest.Text);
        if (FDialog->Body)
            FDialog->Body->OnResized = [dialog = FDialog.get(), titled = FTitle->Visible()] {
                FitPanelToBody(*dialog, titled);
            };
        BuildTextBody();
    }

    float TextLimit() const {
        // Without a copy button the limit is fixed. With one it follows the layout: a 700-high
        // layout at the bottom gives 700 − 175 − 55 = 470, and a 200-high one gives −30, raised to
        // 44.
        float limit = FixedTextLimit;
        if (FHasCopyButton)
            limit = FLayout->Height() - CopyButtonAllowance -
                    (FPlace == DialogPlace::Bottom ? BottomPlacementMargin : 0);
        return std::max(limit, MinTextLimit);
    }

    void BuildTextBody() {
        const bool titled = FTitle->Visible();
        auto* message = new fw::TText(FPanel);
        message->SetParent(FFrame);
        message->SetAlign(fw::TAlignLayout::Client);
        message->SetMargins({TextSideMargin, 0, TextSideMargin, 0});
        SetTextLook(message->TextSettings(), titled ? TitledTextSize : PlainTextSize,
                    titled ? TitledTextColor : PlainTextColor,
                    titled ? fw::TTextAlign::Leading : fw::TTextAlign::Center, !titled, true);
        FLimit = TextLimit();
        // The text is measured at the panel's inner width, 310 − 2·10 = 290, before any text is
        // set on the control.
        FTextHeight = float(GetTextHeight(*message, FRequest.Text, PanelWidth - 2 * TextSideMargin));
        const bool textKind = FType.Kind == TDialogKind::Message || FType.Kind == TDialogKind::Ask;
        // Message and ask text shows as plain text only while it is shorter than the limit. A text
        // at or above the limit goes to a scrolling memo instead.
        FMessageVisible = textKind && FTextHeight < FLimit;
        message->SetVisible(FMessageVisible);
        if (FMessageVisible) message->SetText(FRequest.Text);

        if ((textKind && !FMessageVisible) || FType.Kind == TDialogKind::Editor) BuildMemo();
        if (IsTextInput(FType.Kind)) BuildEdit();
    }

    void BuildMemo() {
        // An editor gets an editable memo with the request's keyboard type. An overflowing message
        // or ask gets a read-only one. Result and FocusChain reach it through FDialog->Memo.
        auto* memo = new fw::TMemo(FPanel);
        FDialog->Memo = memo;
        memo->SetName("KoDialog_TRectangle_message_memo_name" + FRequest.Suffix);
        memo->SetParent(FFrame);
        memo->SetAlign(fw::TAlignLayout::Client);
        memo->SetMargins({TextSideMargin, 2, TextSideMargin, 0});
        SetTextLook(memo->TextSettings(), TitledTextSize, TitledTextColor, fw::TTextAlign::Leading,
                    false, true);
        memo->SetText(FRequest.Text);
        const bool editable = FType.Kind == TDialogKind::Editor;
        memo->SetReadOnly(!editable);
        if (editable) memo->SetKeyboardType(FRequest.KeyboardType);
    }

    void BuildEdit() {
        // The edit is centred vertically in the frame and first in the tab order, and Return drops
        // its focus. The request text becomes its editable starting value.
        auto* edit = new fw::TEdit(FPanel);
        FDialog->Edit = edit;
        edit->SetName("KoDialog_TRectangle_message_Edit_name" + FRequest.Suffix);
        edit->SetParent(FFrame);
        edit->SetAlign(fw::TAlignLayout::VertCenter);
        edit->SetTabOrder(1);
        edit->SetMargins({TextSideMargin, 0, TextSideMargin, 0});
        edit->SetHeight(InputHeight);
        edit->SetKillFocusByReturn(true);
        edit->SetPassword(FType.Kind == TDialogKind::Password);
        edit->SetText(FRequest.Text);
        edit->SetKeyboardType(FRequest.KeyboardType);
        ApplyNoLineEditStyle(*edit);
    }

    void SizePanel() {
        float height;
        // Examples: a visible 60-high message with a title gives 60 + 80 + 44 = 184. An input
        // whose text measures 500 against a 260 limit gives 260 + 80. With neither shown text nor
        // body (an editor or an overflowing message), the height is the limit itself.
        if (FMessageVisible || IsTextInput(FType.Kind))
            // A long default input text never pushes the buttons off the screen.
            height = std::min(FTextHeight, FLimit) + BodyAllowance;
        else if (FDialog->Body)
            height = FDialog->Body->BodyHeight() + BodyAllowance;
        else
            height = FLimit;
        if (FTitle->Visible()) height += TitleHeight;
        FPanel->SetHeight(height);
        // Now that the height is known, a bottom panel is moved so its bottom sits 55 above the
        // layout's bottom.
        if (FPlace == DialogPlace::Bottom)
            FPanel->SetPosition(
                {FPanel->Position().X, FLayout->Height() - height - BottomPlacementMargin});
    }

    void BuildButtons() {
        // Empty captions fall back to the defaults. A message gets one full-width OK button as the
        // bottom bar. Every other kind gets a bar with OK on the left and Cancel on the right,
        // Cancel's caption in the stroke colour.
        const std::string ok = FRequest.OkText.empty() ? DefaultOkText : FRequest.OkText;
        if (FType.Kind == TDialogKind::Message) {
            auto* button = CreateButton(*FPanel, *FPanel, FRequest.Suffix, ok, 0);
            button->SetAlign(fw::TAlignLayout::Bottom);
            button->SetHeight(ButtonBarHeight);
            button->SetCorners({fw::TCorner::BottomLeft, fw::TCorner::BottomRight});
            button->SetSides({fw::TSide::Top});
            // The button's own stroke is zeroed, so only the separate line draws the divider
            // across its top.
            button->Stroke().SetThickness(0);
            auto* line = new fw::TLine(button);
            line->SetParent(button);
            line->SetLineType(fw::TLineType::Top);
            line->SetAlign(fw::TAlignLayout::Top);
            line->SetHeight(ButtonLineThickness);
            line->SetHitTest(false);
            line->Stroke().SetColor(ButtonLineColor);
            line->Stroke().SetThickness(ButtonLineThickness);
            FDialog->OkButton = button;
            return;
        }
        auto* bar = new fw::TRectangle(FPanel);
        bar->SetParent(FPanel);
        bar->SetAlign(fw::TAlignLayout::Bottom);
        bar->SetHeight(ButtonBarHeight);
        bar->Fill().SetColor(Transparent);
        bar->Stroke().SetKind(fw::TBrushKind::None);
        // The bar only groups the two buttons and takes no clicks itself.
        bar->SetHitTest(false);

        auto* okButton = CreateButton(*FPanel, *bar, FRequest.Suffix, ok, 0);
        okButton->SetAlign(fw::TAlignLayout::Left);
        okButton->SetWidth(OkButtonWidth);
        okButton->SetCorners({fw::TCorner::BottomLeft});
        okButton->SetSides({fw::TSide::Top, fw::TSide::Right});
        FDialog->OkButton = okButton;

        auto* cancel = CreateButton(
            *FPanel, *bar, FRequest.Suffix,
            FRequest.CancelText.empty() ? DefaultCancelText : FRequest.CancelText,
            FRequest.StrokeColor);
        cancel->SetAlign(fw::TAlignLayout::Right);
        cancel->SetWidth(CancelButtonWidth);
        cancel->SetCorners({fw::TCorner::BottomRight});
        cancel->SetSides({fw::TSide::Top});
        FDialog->CancelButton = cancel;
    }

    fw::TFmxObject& FForm;
    // A reference: the request must outlive the builder, which BuildUniversalDialog ensures by
    // using it as a temporary.
    const TDialogRequest& FRequest;
    TDialogTypeCode FType;
    std::shared_ptr<TUniversalDialog> FDialog;
    // Pieces owned through the form's component tree. FDialog keeps weak references to the same
    // objects.
    fw::TRectangle* FBackground = nullptr;
    fw::TLayout* FLayout = nullptr;
    fw::TRectangle* FPanel = nullptr;
    fw::TRectangle* FFrame = nullptr;
    fw::TText* FTitle = nullptr;
    // Set by earlier steps and read by later ones; these initial values apply only before those
    // steps run.
    int FPlace = DialogPlace::Bottom;
    bool FHasCopyButton = false;
    bool FMessageVisible = false;
    float FLimit = FixedTextLimit;
    float FTextHeight = 0;

};

} // namespace

// Exact codes are tried before prefix codes in this order, and the first match wins. Slide-select
// reads a single digit 1–9 after its code: the code followed by "3" gives 3 columns, while "12",
// "0" or nothing gives 0. Anything else is Other with 0 columns.
TDialogTypeCode ParseDialogType(const std::string& aType) {
    using K = TDialogKind;
    if (aType == DialogType::Message) return {K::Message};
    if (aType == DialogType::Ask) return {K::Ask};
    if (aType == DialogType::Password) return {K::Password};
    if (StartsWith(aType, DialogType::Input)) return {K::Input};
    if (aType == DialogType::Editor) return {K::Editor};
    if (aType == DialogType::Calendar) return {K::Calendar};
    if (StartsWith(aType, DialogType::SlideSelect)) {
        const std::string digits = aType.substr(std::string(DialogType::SlideSelect).size());
        const bool oneDigit = digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9';
        return {K::SlideSelect, oneDigit ? digits[0] - '0' : 0};
    }
    return {};
}

std::string TUniversalDialog::Result(bool ok) const {
    // Freed or hidden fields are skipped, and a body answering nullopt leaves the earlier text in
    // place. With none of them the result is empty.
    std::string result;
    if (const fw::TEdit* edit = Edit.Get(); edit && edit->Visible()) result = edit->Text();
    if (const fw::TMemo* memo = Memo.Get(); memo && memo->Visible()) result = memo->Text();
    if (Body)
        if (std::optional<std::string> part = Body->Result(ok)) result = *part;
    return result;
}

std::vector<fw::TControl*> TUniversalDialog::FocusChain() const {
    // Freed or hidden controls are dropped; e.g. an overflowing message gives memo then OK, and an
    // input gives edit, OK, Cancel.
    std::vector<fw::TControl*> chain;
    for (fw::TControl* c : std::initializer_list<fw::TControl*>{
             Edit.Get(), Memo.Get(), OkButton.Get(), CancelButton.Get()})
        if (c && c->Visible()) chain.push_back(c);
    return chain;
}

std::shared_ptr<TUniversalDialog> BuildUniversalDialog(fw::TFmxObject& form,
                                                       const TDialogRequest& request) {
    // The builder lives only for this call, which is why it may hold the request by reference.
    return TBuilder(form, request).Build();
}

void PresentUniversalDialog(TUniversalDialog& dialog, fw::TFmxObject& host, bool animate) {
    fw::TLayout* layout = dialog.Layout.Get();
    fw::TRectangle* panel = dialog.Panel.Get();
    // The background and layout are used unchecked, so the overlay must still exist. The body is
    // told it is placed only after the overlay is shown.
    ShowOverlayOn(host, *dialog.Background.Get(), *layout);
    if (dialog.Body) dialog.Body->Placed();

    // The focus goes to an edit, else an editable memo, else the layout, so a read-only memo or a
    // button does not take it.
    if (fw::TEdit* edit = dialog.Edit.Get())
        edit->SetFocus();
    else if (fw::TMemo* memo = dialog.Memo.Get(); memo && !memo->ReadOnly())
        memo->SetFocus();
    else
        layout->SetFocus();

    if (!animate) return;
    // The start offset is passed to SlideOverlayIn. From above it is the panel's height plus its
    // top, e.g. 200 at y 100 gives −300. Centre and bottom enter from below by the distance to the
    // panel's top, e.g. a 700-high layout with the panel at 400 gives 300.
    const float height = layout->Height();
    const float start = dialog.Place == DialogPlace::Top
                            ? -(panel->Height() + panel->Position().Y) // enters from above
                            : height - panel->Position().Y;            // enters from below
    SlideOverlayIn(*layout, start);
}

} // namespace kokit
