#pragma once
// PKokit's main screen: a title bar, a scrolling list of entries that open the
// demonstration screens, and a five-tab bottom bar of grouped check-box buttons.

#include "TitleBar.h"

#include <kokit/data/KoSqlite.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/GridPanelLayout.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/media/KoMobileBars.h>
#include <kokit/visual/KoButton.h>

#include <array>
#include <vector>

namespace pkokit {

class TForm1 : public kokit::fw::TForm {
public:
    static constexpr float kWidth = 320, kHeight = 708;
    static constexpr int kTabCount = 5;
    static constexpr int kTabGroup = 100;

    explicit TForm1(kokit::fw::TComponent* AOwner);

    kokit::TKoMobileBars* KoMobileBars1 = nullptr;
    kokit::fw::TRectangle* Rectangle_form = nullptr;
    kokit::fw::TRectangle* Rectangle_Bottom = nullptr;
    kokit::fw::TGridPanelLayout* GridPanelLayout_Bottom = nullptr;
    std::array<kokit::TKoButton*, kTabCount> KoButton_Bottom{};
    kokit::fw::TVertScrollBox* VertScrollBox_Form = nullptr;
    kokit::fw::TLayout* Layout_Form = nullptr;
    /// The list's entries, top to bottom.
    std::vector<kokit::TKoButton*> Entries;
    TTitleBar TitleBar;
    kokit::TKoSqlite* KoSqlite = nullptr;

    void KoButton_BackClick(kokit::fw::TComponent* Sender);
    void FormShow(kokit::fw::TComponent* Sender);
    void FormKeyUp(kokit::fw::TComponent* Sender, int& Key, char32_t& KeyChar,
                   kokit::fw::TShiftState Shift);

private:
    void BuildBottomBar();
    void BuildEntryList();
    void BuildStore();
};

/// The main screen of the running program.
extern TForm1* Form1;

} // namespace pkokit
