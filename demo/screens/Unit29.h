#pragma once
// Screen 29: a red-envelope form whose two number boxes type with the numeric keypad
// instead of the system keyboard, while the message box keeps the system keyboard.

#include "DemoScreen.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/screens/KoNumericKeypad.h>
#include <kokit/visual/KoButton.h>

namespace pkokit {

class TForm29 : public TDemoScreen {
public:
    explicit TForm29(kokit::fw::TComponent* AOwner);

    kokit::TKoNumericKeypad* KoNumericKeypad1 = nullptr;
    kokit::fw::TRectangle* Rectangle1 = nullptr; ///< "红包个数"
    kokit::fw::TRectangle* Rectangle2 = nullptr; ///< "总金额"
    kokit::fw::TRectangle* Rectangle3 = nullptr; ///< "留言"
    kokit::fw::TEdit* Edit1 = nullptr;
    kokit::fw::TEdit* Edit2 = nullptr;
    kokit::fw::TEdit* Edit3 = nullptr;
    kokit::fw::TText* Text_GroupSize = nullptr; ///< "本群共20人"
    kokit::TKoButton* Button_zhuce = nullptr;

protected:
    bool CancelDialogs() override { return KoNumericKeypad1->HardwareBack_CancelDialogs(); }

private:
    /// A white row with a caption on the left, an edit and (optionally) a unit on the right.
    kokit::fw::TRectangle* BuildRow(const std::string& name, const std::string& caption,
                                    kokit::fw::TEdit*& edit, const std::string& editName,
                                    const std::string& unit);
    /// The edit types with the keypad: a click shows it, the focus keeps the system
    /// keyboard away.
    void UseKeypad(kokit::fw::TEdit& edit);
};

} // namespace pkokit
