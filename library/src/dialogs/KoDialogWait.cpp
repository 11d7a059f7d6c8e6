/*
 * Shows and hides named wait overlays on the owner form. Each overlay is a faint full-form blocker
 * plus a layout holding a centred rounded panel with a wrapping prompt and a spinner. Every
 * control is found by a fixed prefix plus the overlay name, so several overlays coexist. A
 * repeated Show on an existing name only changes the prompt and heights; colours and opacity stay
 * as first built. Show and Hide run on the main thread through Synchronize and a weak reference,
 * so they do nothing once this component is freed. Hide deletes the layout and the blocker.
 */
#include <kokit/dialogs/KoDialogWait.h>

#include <kokit/core/Helpers.h>
#include <kokit/core/Version.h>
#include <kokit/framework/AniIndicator.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/RoundRect.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Thread.h>

namespace kokit {

namespace {

// Low opacity keeps the blocker almost invisible while it still covers the form.
constexpr float BlockerOpacity = 0.05f;
constexpr float PanelHeight = 57, PromptHeight = 29, PromptLeftMargin = 20, PromptFontSize = 18.1f;
constexpr float SpinnerLeftMargin = -36, SpinnerSize = 25;

std::string BackgroundName(const std::string& n) { return "KoMyWaitDialogbg_ko" + n; }
std::string LayoutName(const std::string& n) { return "KoMyWait_LayOut_ko" + n; }
std::string PanelName(const std::string& n) { return "KoMyWait_ko" + n; }
std::string PromptName(const std::string& n) { return "KoTishi_ko" + n; }

} // namespace

TKoDialogWait::TKoDialogWait(fw::TComponent* AOwner) : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoDialogWait::Author() const { return KokitAuthor(); }
const std::string& TKoDialogWait::Version() const { return KokitVersion(); }

// An empty name falls back to the component's own Name, so unnamed Show and Hide calls pair up.
std::string TKoDialogWait::OverlayName(const std::string& Aname) const {
    return Aname.empty() ? Name() : Aname;
}

void TKoDialogWait::Show(const std::string& TiShiString, const std::string& Aname,
                         fw::TAlphaColor aFontColor, fw::TAlphaColor aFillColor,
                         fw::TAlphaColor aStrokeColor, float aOpacity) {
    fw::TWeakRef<TKoDialogWait> self(this);
    // Synchronize waits for the main thread; the by-value capture copies the strings into the
    // lambda.
    fw::TThread::Synchronize([=] {
        TKoDialogWait* wait = self.Get();
        if (!wait) return;
        // Records the name as passed, even when it is empty.
        wait->FAname = Aname;
        wait->ShowOnMainThread(
            TiShiString.empty() ? WaitDefaultPrompt : TiShiString, wait->OverlayName(Aname),
            aFontColor == WaitDefaultFontColor ? wait->FFontColor : aFontColor,
            aFillColor == WaitDefaultFillColor ? wait->FFillColor : aFillColor,
            aStrokeColor == WaitDefaultStrokeColor ? wait->FStrokeColor : aStrokeColor,
            aOpacity == 1 ? wait->FOpacity : aOpacity);
    });
}

void TKoDialogWait::Hide(const std::string& Aname) {
    fw::TWeakRef<TKoDialogWait> self(this);
    fw::TThread::Synchronize([=] {
        if (TKoDialogWait* wait = self.Get()) wait->HideOnMainThread(wait->OverlayName(Aname));
    });
}

void TKoDialogWait::ShowOnMainThread(const std::string& prompt, const std::string& name,
                                     fw::TAlphaColor font, fw::TAlphaColor fill,
                                     fw::TAlphaColor stroke, float opacity) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form) return;
    auto* background = dynamic_cast<fw::TRectangle*>(form->FindComponent(BackgroundName(name)));
    auto* layout = dynamic_cast<fw::TLayout*>(form->FindComponent(LayoutName(name)));
    // If either piece is missing, a full new set is created under this name.
    if (!background || !layout) {
        background = new fw::TRectangle(form);
        background->SetName(BackgroundName(name));
        background->Stroke().SetKind(fw::TBrushKind::None);
        background->SetOpacity(BlockerOpacity);
        background->SetParent(form);

        layout = new fw::TLayout(form);
        layout->SetName(LayoutName(name));
        layout->SetParent(form);
        layout->SetAlign(fw::TAlignLayout::Contents);

        // The panel is owned by the layout, so deleting the layout in HideOnMainThread removes it
        // too.
        auto* panel = new fw::TRoundRect(layout);
        panel->SetName(PanelName(name));
        panel->SetParent(layout);
        panel->SetSize(WaitPanelWidth, PanelHeight);
        panel->Fill().SetColor(fill);
        panel->Stroke().SetColor(stroke);
        // The overlay name is stored in the panel's TagString.
        panel->SetTagString(name);
        panel->SetOpacity(opacity);
        fw::TWeakRef<TKoDialogWait> self(this);
        // The panel is never freed inside its own handler: the Hide runs on the next turn.
        panel->OnDblClick = [self, name](fw::TComponent*) {
            fw::TThread::Queue([self, name] {
                if (TKoDialogWait* wait = self.Get()) wait->HideOnMainThread(name);
            });
        };

        auto* text = new fw::TText(panel);
        text->SetName(PromptName(name));
        text->SetParent(panel);
        text->SetSize(WaitPromptWidth, PromptHeight);
        text->SetMargins({PromptLeftMargin, 0, 0, 0});
        text->SetAlign(fw::TAlignLayout::Center);
        text->TextSettings().SetFontColor(font);
        text->TextSettings().Font().SetSize(PromptFontSize);
        text->TextSettings().SetWordWrap(true);
        text->SetHitTest(false);

        auto* spinner = new fw::TAniIndicator(text);
        spinner->SetName("KoMyWaitAniIndicator_ko" + name);
        spinner->SetParent(text);
        spinner->SetStyle(fw::TAniIndicatorStyle::Circular);
        spinner->SetWidth(SpinnerSize);
        spinner->SetMargins({SpinnerLeftMargin, 0, 0, 0});
        spinner->SetAlign(fw::TAlignLayout::Left);
        spinner->SetHitTest(false);
    }
    background->SetVisible(true);
    background->BringToFront();
    background->SetAlign(fw::TAlignLayout::Contents);
    layout->BringToFront();
    // Looked up by name rather than kept in fields, since they may have been built by an earlier
    // call.
    auto* panel = dynamic_cast<fw::TControl*>(layout->FindComponent(PanelName(name)));
    auto* text = dynamic_cast<fw::TText*>(panel->FindComponent(PromptName(name)));
    auto* spinner = dynamic_cast<fw::TControl*>(text->FindComponent("KoMyWaitAniIndicator_ko" + name));
    panel->BringToFront();
    panel->SetVisible(true);
    panel->SetAlign(fw::TAlignLayout::Center);
    text->SetText(prompt);

    // The panel is two units taller than the measured text. For example, a text height of 40 gives
    // a panel of 42, the text 40, and spinner margins of (40 - 25) / 2 = 7.5 above and below,
    // which centres the spinner.
    const float height = float(GetTextHeight(*text, prompt, text->Width()) + 2);
    panel->SetHeight(height);
    text->SetHeight(height - 2);
    const float spinnerMargin = (text->Height() - SpinnerSize) / 2;
    spinner->SetMargins({SpinnerLeftMargin, spinnerMargin, 0, spinnerMargin});
    spinner->SetEnabled(true);
}

void TKoDialogWait::HideOnMainThread(const std::string& name) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form) return;
    // Deleting null is a no-op in C++, so hiding an unknown name does nothing.
    delete form->FindComponent(LayoutName(name));
    delete form->FindComponent(BackgroundName(name));
}

} // namespace kokit
