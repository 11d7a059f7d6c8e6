// Random Show / OK / Cancel / Back / Escape / Return / free-the-form sequences on several
// forms: every answered overlay gets its callback exactly once, an unanswered one never,
// and no callback runs after its form was freed. Bounded and seeded, so it is quick and
// repeatable (and meant to run under the sanitizers too).

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/dialogs/DialogLayers.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace kokit {
namespace {

using namespace dialogtest;

// One record per shown overlay, stored at the id that Show passes to its callback. Both weak refs
// turn null once their object is freed, which is how Check tells a freed layout or form from a
// live one.
struct TTrackedOverlay {
    fw::TWeakRef<fw::TLayout> Layout;
    fw::TWeakRef<fw::TForm> Form;
    /// Seen hidden: closing has begun.
    bool Answered = false;
    // Raised by the overlay's callback; Check allows at most 1.
    int Callbacks = 0;
};

// Drives random user actions over three live forms and records every overlay shown. Call Run
// first; Check then judges the records that Run left behind.
class DialogStress {
public:
    explicit DialogStress(fw::THeadlessApplication& headless) : FHeadless(headless) {}

    // Seeding first makes each seed replay the same sequence. Hidden overlays are marked after
    // every single step, so an overlay is recorded as answered while its layout can still be seen
    // hidden.
    void Run(unsigned seed, int steps) {
        FRandom.seed(seed);
        for (int i = 0; i < 3; ++i) NewForm();
        for (int step = 0; step < steps; ++step) {
            RandomAction();
            NoteHiddenOverlays();
        }
        // Lets the answers and frees still pending run out before Check looks at the layouts.
        FHeadless.Advance(200);
    }

    void Check() const {
        EXPECT_EQ(FCallbacksAfterFree, 0);
        for (std::size_t id = 0; id < FOverlays.size(); ++id) {
            const TTrackedOverlay& o = FOverlays[id];
            SCOPED_TRACE("overlay " + std::to_string(id));
            EXPECT_LE(o.Callbacks, 1);
            // An overlay that was never seen hidden must not have called back.
            if (!o.Answered) {
                EXPECT_EQ(o.Callbacks, 0);
            } else if (o.Form) {
                EXPECT_EQ(o.Callbacks, 1);
            } // an answer given on a form freed soon after may go with the form
            // A layout should survive only while it is unanswered and its form is alive, because
            // answered overlays are freed and a freed form takes its layouts with it.
            EXPECT_EQ(bool(o.Layout), !o.Answered && o.Form) << "answered overlays are freed";
        }
    }

    // Counts nested overlays shown from callbacks as well.
    int Shown() const { return int(FOverlays.size()); }

private:
    // Overlays holds the indexes into FOverlays of the overlays shown on this form. Dialog is
    // created with the form as its owner.
    struct TFormEntry {
        fw::TWeakRef<fw::TForm> Form;
        TProbeDialog* Dialog = nullptr;
        std::vector<std::size_t> Overlays;
    };

    // Uniform in [0, n-1], so n must be at least 1; for example, Pick(5) - 1 gives -1 to 3.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

    void NewForm() {
        auto* form = FHeadless.App().CreateForm<fw::TForm>();
        form->SetClientSize({320, 708});
        form->Show();
        auto* dialog = new TProbeDialog(form);
        // Animation is switched on or off at random, so both paths get exercised.
        dialog->SetHaveAnimation(Pick(2) == 0);
        FForms.push_back({form, dialog, {}});
    }

    // Returns nullptr once the form's entry has been erased. The pointer stays valid only until
    // FForms next changes size.
    TFormEntry* EntryOf(const fw::TForm* form) {
        for (TFormEntry& entry : FForms)
            if (entry.Form.Get() == form) return &entry;
        return nullptr;
    }

    // The record is pushed before the dialog call, so FOverlays[id] exists whenever the callback
    // runs. The lambda captures the id and a weak form ref instead of the entry, because entries
    // move or vanish as FForms changes.
    void Show(TFormEntry& entry) {
        static const char* const types[] = {DialogType::Ask, DialogType::Input,
                                            DialogType::Message, DialogType::Editor};
        const std::size_t id = FOverlays.size();
        fw::TWeakRef<fw::TForm> form = entry.Form;
        FOverlays.push_back({nullptr, form});
        // A zIndex from -1 to 3; the place argument below is 1 to 3.
        const int layer = Pick(5) - 1;
        entry.Dialog->Show("问题 " + std::to_string(id), Pick(2) ? "标题" : "", types[Pick(4)],
                           [this, id, form](bool, const std::string&) {
                               if (!form) ++FCallbacksAfterFree;
                               ++FOverlays[id].Callbacks;
                               // A nested dialog opens only if the form is still listed, with a
                               // chance of 1 in 5.
                               if (TFormEntry* e = EntryOf(form.Get()); e && Pick(5) == 0)
                                   Show(*e); // a nested dialog
                           },
                           1 + Pick(3), layer);
        // The new overlay is the newest layout of its form.
        fw::TForm* f = form.Get();
        // Scanning from the end finds the newest prefixed layout first.
        for (int i = f->ComponentCount() - 1; i >= 0; --i)
            if (auto* layout = dynamic_cast<fw::TLayout*>(f->Components(i));
                layout && layout->Name().rfind(OverlayLayoutPrefix, 0) == 0) {
                FOverlays[id].Layout = layout;
                break;
            }
        // Lets OpenOverlay offer only this form's overlays.
        entry.Overlays.push_back(id);
    }

    /// A tracked overlay of the form that is still on screen, or nullptr.
    TOverlayView* OpenOverlay(TFormEntry& entry, TOverlayView& view) {
        // Only visible layouts count, so answered overlays that are still waiting to be freed are
        // never clicked.
        std::vector<fw::TLayout*> open;
        for (std::size_t id : entry.Overlays)
            if (fw::TLayout* l = FOverlays[id].Layout.Get(); l && l->Visible()) open.push_back(l);
        if (open.empty()) return nullptr;
        view = TOverlayView(open[std::size_t(Pick(int(open.size())))]);
        return &view;
    }

    // The weights from Pick(10) are: Show 2/10, a click 2/10, Back 1/10, a key 1/10, free the form
    // 1/10 × 1/4, process messages 1/10, and advance by 0–29 ms 2/10.
    void RandomAction() {
        TFormEntry& entry = FForms[std::size_t(Pick(int(FForms.size())))];
        fw::TForm* form = entry.Form.Get();
        // The index is taken from the entry's address, since erase below needs a position in
        // FForms.
        const std::size_t formIndex = std::size_t(&entry - FForms.data());
        switch (Pick(10)) {
        case 0:
        case 1:
            Show(entry);
            break;
        case 2:
        case 3: {
            TOverlayView view(nullptr);
            if (OpenOverlay(entry, view)) {
                const auto buttons = view.Buttons();
                fw::TRectangle* button = buttons[std::size_t(Pick(int(buttons.size())))];
                FHeadless.Click(*form, button->AbsoluteRect().Center());
            }
            break;
        }
        case 4:
            entry.Dialog->HardwareBack_CancelDialogs();
            // A second Back must not answer the same overlay again.
            if (Pick(2)) entry.Dialog->HardwareBack_CancelDialogs(); // twice in one turn
            break;
        case 5:
            FHeadless.PressKey(*form, Pick(2) ? fw::vkKeys::Escape : fw::vkKeys::Return);
            break;
        case 6:
            if (Pick(4) == 0) {
                // The entry is replaced at once, so FForms keeps three forms.
                delete form;
                FForms.erase(FForms.begin() + std::ptrdiff_t(formIndex));
                NewForm();
            }
            break;
        case 7:
            FHeadless.ProcessMessages();
            break;
        default:
            FHeadless.Advance(Pick(30));
            break;
        }
    }

    // Answered is never cleared, so the mark outlives the freed layout.
    void NoteHiddenOverlays() {
        for (TTrackedOverlay& o : FOverlays)
            if (fw::TLayout* l = o.Layout.Get(); l && !l->Visible()) o.Answered = true;
    }

private:
    fw::THeadlessApplication& FHeadless;
    std::mt19937 FRandom;
    std::vector<TFormEntry> FForms;
    std::vector<TTrackedOverlay> FOverlays;
    // Raised by callbacks that find their form ref null.
    int FCallbacksAfterFree = 0;
};

// Each seed gets a fresh headless application and 300 steps.
TEST(DialogStressTest, EveryAnsweredOverlayCallsBackExactlyOnce) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fw::THeadlessApplication headless;
        DialogStress stress(headless);
        stress.Run(seed, 300);
        stress.Check();
        // More than 30 overlays shows that the run reached a useful amount of dialog traffic.
        EXPECT_GT(stress.Shown(), 30);
    }
}

} // namespace
} // namespace kokit
