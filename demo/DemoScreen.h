#pragma once
// The frame every demonstration screen shares: a title bar with the screen's title,
// back and "more" buttons, and a vertically scrolling column for the screen's entries.
// Escape and the phone's Back key go back: first they take the focus away from an edit
// or memo, else they close (hide) the screen, which keeps its state for the next opening.

#include "TitleBar.h"

#include <kokit/framework/Form.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/media/KoMobileBars.h>

namespace pkokit {

class TDemoScreen : public kokit::fw::TForm {
public:
    TDemoScreen(kokit::fw::TComponent* AOwner, int number);

    int Number() const { return FNumber; }

    kokit::TKoMobileBars* KoMobileBars1 = nullptr;
    kokit::fw::TRectangle* Rectangle_form = nullptr;
    TTitleBar TitleBar;
    kokit::fw::TVertScrollBox* VertScrollBox_Form = nullptr;
    kokit::fw::TLayout* Layout_Form = nullptr;

    void KoButton_BackClick(kokit::fw::TComponent* Sender);
    void FormShow(kokit::fw::TComponent* Sender);
    void FormKeyUp(kokit::fw::TComponent* Sender, int& Key, char32_t& KeyChar,
                   kokit::fw::TShiftState Shift);

protected:
    /// Offers the Back key to the screen's dialogs first; true when one of them used it.
    virtual bool CancelDialogs() { return false; }

private:
    int FNumber;
};

/// Makes the screen for a number (its own class where the screen has entries).
kokit::fw::TCommonCustomForm* CreateDemoScreen(int number, kokit::fw::TComponent* owner);

/// The back action's first step, on every screen: true when it took the focus away from
/// an edit or memo (and so did nothing else).
bool RemoveFocusFromTextEditor(kokit::fw::TCommonCustomForm& form);

} // namespace pkokit
