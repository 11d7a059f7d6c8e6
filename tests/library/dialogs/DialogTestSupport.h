/*
 * Shared helpers for the dialog tests. TProbeDialog forwards to KoDialogShow with fixed extra
 * arguments, and Recorder collects each answer as a TAnswer. TOverlayView locates an overlay's
 * panel, buttons, texts and inputs by walking its child tree by type, focusability and name
 * suffix. DialogTest provides a shown 320x708 headless form and finds overlays by their
 * layout-name prefix. A typical test shows a dialog, takes NewestOverlay, clicks a button, calls
 * Settle and compares the recorded answers.
 */
#pragma once
// A headless form for dialog tests, a dialog that shows any type code, and a view that
// finds an open overlay's pieces the way a user sees them.

#include <kokit/dialogs/KoDialogBase.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kokit::dialogtest {

// Equality and stream output let EXPECT_EQ compare answer vectors and print a readable mismatch.
struct TAnswer {
    bool Ok = false;
    std::string Text;
    bool operator==(const TAnswer&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const TAnswer& a) {
        return os << (a.Ok ? "(OK, \"" : "(Cancel, \"") << a.Text << "\")";
    }
};

// Captures the vector by reference, so the vector must outlive every callback the dialog can still
// make.
inline TDialogProc Recorder(std::vector<TAnswer>& answers) {
    return [&answers](bool ok, const std::string& text) { answers.push_back({ok, text}); };
}

/// The universal dialog with every type code at hand.
class TProbeDialog : public TKoDialogBase {
public:
    using TKoDialogBase::TKoDialogBase;
    // Fixes the keyboard type, the 0xFF18B4ED argument and two empty strings. By default it places
    // the dialog at the bottom, with zIndex -1 and no copy button.
    void Show(const std::string& text, const std::string& title, const std::string& type,
              TDialogProc proc = {}, int place = DialogPlace::Bottom, int zIndex = -1,
              bool copyButton = false) {
        KoDialogShow(text, title, type, std::move(proc), fw::TVirtualKeyboardType::Default,
                     0xFF18B4ED, "", "", place, copyButton, zIndex);
    }
};

// Overlay layouts are named with this prefix plus a suffix; their inner parts reuse the same
// suffix.
inline constexpr const char* OverlayLayoutPrefix = "KoMyDialog_LayOut_ko";

// Pre-order and depth-first: a parent is listed before its descendants, so front() is the first
// match in tree order.
template <typename T> void Collect(fw::TFmxObject& root, std::vector<T*>& out) {
    for (fw::TFmxObject* child : root.ChildList()) {
        if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        Collect(*child, out);
    }
}

/// One overlay's pieces, found from its layout.
class TOverlayView {
public:
    // Only looks things up from the layout and owns nothing.
    explicit TOverlayView(fw::TLayout* layout) : FLayout(layout) {}

    fw::TLayout* Layout() const { return FLayout; }
    std::string Suffix() const {
        return FLayout->Name().substr(std::string(OverlayLayoutPrefix).size());
    }
    // Takes the first direct TRectangle child of the layout; every other lookup searches inside
    // this panel.
    fw::TRectangle* Panel() const {
        for (fw::TFmxObject* child : FLayout->ChildList())
            if (auto* panel = dynamic_cast<fw::TRectangle*>(child)) return panel;
        return nullptr;
    }
    /// The panel's buttons, OK first.
    std::vector<fw::TRectangle*> Buttons() const {
        // Focusability is what separates buttons from the panel's other rectangles.
        std::vector<fw::TRectangle*> all, buttons;
        Collect(*Panel(), all);
        for (fw::TRectangle* r : all)
            if (r->CanFocus()) buttons.push_back(r);
        return buttons;
    }
    // at() throws when the panel has fewer buttons than the index needs.
    fw::TRectangle* OkButton() const { return Buttons().at(0); }
    fw::TRectangle* CancelButton() const { return Buttons().at(1); }
    template <typename T> T* Find() const {
        std::vector<T*> found;
        Collect(*Panel(), found);
        return found.empty() ? nullptr : found.front();
    }
    fw::TMemo* Memo() const { return Find<fw::TMemo>(); }
    fw::TEdit* Edit() const { return Find<fw::TEdit>(); }
    // The copy button is taken to be the first image under the panel.
    fw::TImage* CopyButton() const { return Find<fw::TImage>(); }
    std::string TitleText() const {
        // The caption is found by name with this overlay's suffix. The result is empty when the
        // caption is missing or hidden.
        auto* title = dynamic_cast<fw::TText*>(Panel()->FindComponent("KoMyDialog_Caption_ko" + Suffix()));
        return title && title->Visible() ? title->Text() : "";
    }
    /// The visible short text of the body.
    std::string MessageText() const {
        // Named texts, such as the caption, are skipped; so are texts whose parent is focusable,
        // which are button captions.
        std::vector<fw::TText*> texts;
        Collect(*Panel(), texts);
        for (fw::TText* t : texts) {
            auto* parent = dynamic_cast<fw::TControl*>(t->Parent());
            const bool caption = parent && parent->CanFocus(); // a button's
            if (t->Visible() && t->Name().empty() && !caption) return t->Text();
        }
        return "";
    }
    static std::string Caption(fw::TRectangle* button) {
        std::vector<fw::TText*> texts;
        Collect(*button, texts);
        // Returns the first text anywhere under the button, or an empty string.
        return texts.empty() ? "" : texts.front()->Text();
    }

private:
    fw::TLayout* FLayout;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({320, 708});
        Form->Show();
    }

    std::vector<fw::TLayout*> OverlayLayouts() const {
        std::vector<fw::TLayout*> layouts;
        // Hidden overlays are left out, so an answered overlay awaiting its free no longer counts.
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* layout = dynamic_cast<fw::TLayout*>(Form->Components(i));
                layout && layout->Visible() && layout->Name().rfind(OverlayLayoutPrefix, 0) == 0)
                layouts.push_back(layout);
        return layouts;
    }
    /// The overlay shown last that is still on screen.
    TOverlayView NewestOverlay() const {
        // The last match in component order is taken. When there is none, a failure is recorded
        // and a view with a null layout is returned.
        const auto layouts = OverlayLayouts();
        EXPECT_FALSE(layouts.empty());
        return TOverlayView(layouts.empty() ? nullptr : layouts.back());
    }
    int OverlayCount() const { return int(OverlayLayouts().size()); }
    // Clicks through the headless backend at the centre of the control's absolute rectangle.
    void Click(fw::TControl* control) { Headless.Click(*Form, control->AbsoluteRect().Center()); }
    /// Runs the answers and the frees that follow them.
    void Settle() { Headless.Advance(50); }

    // Declared before Form, so the application exists before the constructor creates the form in
    // it.
    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
};

} // namespace kokit::dialogtest
