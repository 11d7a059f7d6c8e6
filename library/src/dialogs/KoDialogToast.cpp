#include <kokit/dialogs/KoDialogToast.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Animation.h>
#include <kokit/framework/Clock.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/GlowEffect.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Thread.h>

#include <algorithm>

namespace kokit {

namespace {

constexpr float BoxPadding = 10, BoxRadius = 20, FontSize = 18.1f;
constexpr float TextRoomX = 30, TextRoomY = 20;
/// Room kept free round the text on the form.
constexpr float FormAllowance = 100;
constexpr float BottomRoom = 70;

/// The toast box: it knows which step of its fade it is in, so that the release after
/// the fade-out leaves a toast that was shown again meanwhile alone.
class TToastBox : public fw::TRectangle {
public:
    using fw::TRectangle::TRectangle;
    enum class TStep { FadingIn, Holding, Gone };
    TStep Step = TStep::FadingIn;
    float Hold = 1;
    /// When the present fade-in started, on the framework clock.
    fw::TTimeMs FadeInStart = 0;
    fw::TText* Text = nullptr;
    fw::TFloatAnimation* Ani = nullptr;
};

TToastBox* BuildToast(fw::TFmxObject& form, fw::TAlphaColor fill, fw::TAlphaColor font) {
    auto* box = new TToastBox(&form);
    box->SetName(ToastName);
    box->SetPadding({BoxPadding, BoxPadding, BoxPadding, BoxPadding});
    box->Stroke().SetKind(fw::TBrushKind::None);
    box->Fill().SetColor(fill);
    box->SetHitTest(false);
    box->SetXRadius(BoxRadius);
    box->SetYRadius(BoxRadius);
    auto* glow = new fw::TGlowEffect(box);
    glow->SetParent(box);
    glow->SetGlowColor(fill);
    box->Text = new fw::TText(box);
    box->Text->SetName("ShowText");
    box->Text->TextSettings().Font().SetSize(FontSize);
    box->Text->TextSettings().SetHorzAlign(fw::TTextAlign::Leading);
    box->Text->TextSettings().SetVertAlign(fw::TTextAlign::Leading);
    box->Text->TextSettings().SetWordWrap(true);
    box->Text->TextSettings().SetFontColor(font);
    box->Text->SetHitTest(false);
    box->Text->SetParent(box);
    box->Text->SetAlign(fw::TAlignLayout::Client);
    box->Ani = new fw::TFloatAnimation(box);
    box->Ani->SetName("Ani");
    box->Ani->SetParent(box);
    box->Ani->SetProperty([box](float v) { box->SetOpacity(v); });
    box->Ani->SetStartValue(0);
    box->Ani->SetStopValue(1);
    fw::TWeakRef<TToastBox> weak(box);
    box->Ani->OnFinish = [weak](fw::TComponent*) {
        TToastBox* toast = weak.Get();
        if (!toast) return;
        if (toast->Step == TToastBox::TStep::FadingIn) {
            toast->Step = TToastBox::TStep::Holding;
            toast->Ani->SetInverse(true);
            toast->Ani->SetDuration(ToastFadeOutSeconds);
            // The hold counts from the planned end of the fade-in, not from the frame
            // that noticed it, so the toast leaves on time.
            const double late = double(fw::Clock().Now() - toast->FadeInStart) / 1000 -
                                ToastFadeInSeconds;
            toast->Ani->SetDelay(std::max(0.f, toast->Hold - float(late)));
            toast->Ani->Start();
            return;
        }
        toast->Step = TToastBox::TStep::Gone;
        // Never freed from inside its own animation's handler; a toast shown again before
        // the release runs is back in its fade-in and stays.
        fw::TThread::Queue([weak] {
            if (TToastBox* gone = weak.Get(); gone && gone->Step == TToastBox::TStep::Gone)
                delete gone;
        });
    };
    box->SetParent(&form);
    return box;
}

} // namespace

TKoDialogToast::TKoDialogToast(fw::TComponent* AOwner) : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoDialogToast::Author() const { return KokitAuthor(); }
const std::string& TKoDialogToast::Version() const { return KokitVersion(); }

void TKoDialogToast::show(const std::string& astr, float Delay1, fw::TAlphaColor aFillColor,
                          fw::TAlphaColor aFontColor, TPlace aplace) {
    const float delay = Delay1 != 0 ? Delay1 : FDelay;
    const fw::TAlphaColor fill = aFillColor ? aFillColor : FFillColor;
    const fw::TAlphaColor font = aFontColor ? aFontColor : FFontColor;
    const TPlace place = aplace == TPlace::PlError ? FPlace : aplace;
    if (fw::TThread::IsMainThread()) {
        ShowOnMainThread(astr, delay, fill, font, place);
        return;
    }
    fw::TWeakRef<TKoDialogToast> self(this);
    fw::TThread::Queue([self, astr, delay, fill, font, place] {
        if (auto* toast = self.Get()) toast->ShowOnMainThread(astr, delay, fill, font, place);
    });
}

void TKoDialogToast::ShowOnMainThread(const std::string& astr, float delay, fw::TAlphaColor fill,
                                      fw::TAlphaColor font, TPlace place) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form) return;
    auto* box = dynamic_cast<TToastBox*>(form->FindComponent(ToastName));
    if (!box) box = BuildToast(*form, fill, font);
    box->Hold = delay;

    // The form's client size: the framework knows no outer window size.
    fw::TSizeF area;
    const bool onForm = dynamic_cast<fw::TCommonCustomForm*>(form) != nullptr;
    if (auto* f = dynamic_cast<fw::TCommonCustomForm*>(form)) area = {f->ClientWidth(), f->ClientHeight()};
    else if (auto* c = dynamic_cast<fw::TControl*>(form)) area = {c->Width(), c->Height()};
    fw::TText& text = *box->Text;
    // Sized to its text, wrapping within the form less the allowance.
    text.SetAlign(fw::TAlignLayout::None);
    text.SetMaxSize({std::max(0.f, area.Width - FormAllowance), std::max(0.f, area.Height - FormAllowance)});
    text.SetText(astr);
    text.SetAutoSize(true);
    text.SetAutoSize(false);
    const float textWidth = text.Width(), textHeight = text.Height();
    text.SetAlign(fw::TAlignLayout::Client);
    box->SetSize(textWidth + TextRoomX, textHeight + TextRoomY);

    const float x = (area.Width - box->Width()) / 2;
    float y = (area.Height - box->Height()) / 2;
    if (onForm && place == TPlace::PlTop) y = (area.Height - box->Height()) / 4;
    if (onForm && place == TPlace::PlBottom) y = area.Height - BottomRoom - box->Height();
    box->SetPosition({x, y});
    box->Repaint();
    box->BringToFront();

    box->Step = TToastBox::TStep::FadingIn;
    box->FadeInStart = fw::Clock().Now();
    box->Ani->SetInverse(false);
    box->Ani->SetDelay(0);
    box->Ani->SetDuration(ToastFadeInSeconds);
    box->Ani->Start();
}

} // namespace kokit
