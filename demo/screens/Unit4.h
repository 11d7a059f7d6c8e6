#pragma once
// Screen 4: the button as a form row: captions with an edit, check boxes or a memo at
// their right, a recommendation row with a mark-up headline, and a search bar.

#include "DemoScreen.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/visual/KoButton.h>

#include <map>

namespace pkokit {

class TForm4 : public TDemoScreen {
public:
    explicit TForm4(kokit::fw::TComponent* AOwner);

    /// The button named "KoButton<number>".
    kokit::TKoButton* KoButton(int number) const { return FButtons.at(number); }

    kokit::fw::TEdit* edit_danhao1 = nullptr;
    kokit::fw::TEdit* edit_kehu = nullptr;
    kokit::fw::TEdit* edit_cangku = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::fw::TRectangle* Rectangle2 = nullptr; // the search bar
    kokit::fw::TEdit* Edit_SouSuo = nullptr;

private:
    kokit::TKoButton* AddRow(int number, const char* caption, float top, float height);
    kokit::fw::TEdit* AddEdit(kokit::TKoButton& row, const char* name, const char* text,
                              const char* prompt);
    kokit::TKoButton* AddCheck(int number, kokit::TKoButton& row, const char* caption, float left);
    void BuildSearchBar();

    std::map<int, kokit::TKoButton*> FButtons;
};

} // namespace pkokit
