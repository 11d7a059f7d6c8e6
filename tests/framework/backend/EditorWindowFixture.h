#pragma once
// A real window for the editors' tests (edit, memo, their menus and the clipboard).

#include "framework/backend/ScopedEnvironment.h"
#include "support/RealWindow.h"

namespace kokit::fw::test {

/// Draws with SDL's software renderer: with text input on, blocks of Mesa's GL driver,
/// which SDL unloads when it quits, reach the leak checker without a name to suppress them
/// by, and these tests are about input. Takes the clipboard back at the end, which ends an
/// xclip that served it.
class EditorWindowFixture : public RealWindowFixture {
protected:
    void SetUp() override {
        FEnvironment.Set("SDL_RENDER_DRIVER", "software");
        RealWindowFixture::SetUp();
    }
    void TearDown() override {
        if (App) App->Platform().SetClipboardText({});
    }

    /// A new control of the form at bounds.
    template <typename TChild> TChild* Place(const TRectF& bounds) {
        auto* child = new TChild(Form);
        child->SetParent(Form);
        child->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return child;
    }

    TScopedEnvironment FEnvironment;
};

} // namespace kokit::fw::test
