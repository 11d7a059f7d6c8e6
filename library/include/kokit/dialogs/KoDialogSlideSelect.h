#pragma once
// TKoDialogSlideSelect: a drum picker of up to nine numeric columns, defined by a text
// such as "(0,23),(0,59),(16,30)" (SlideSelectDefinition.h). It always opens at the
// bottom; OK answers the chosen texts joined by "," ("16,30"), Cancel answers "".

#include <kokit/dialogs/KoStandardDialog.h>

namespace kokit {

class TKoDialogSlideSelect : public TKoTwoButtonDialog {
public:
    explicit TKoDialogSlideSelect(fw::TComponent* AOwner);

    const std::string& DefinedText() const { return FDefinedText; }
    void SetDefinedText(const std::string& v) { FDefinedText = v; }

    /// Arguments left at their omitted value take the settings. A definition that cannot
    /// be read opens no dialog: a message box says what is wrong, no callback runs, and
    /// the result is false.
    bool Show(TDialogProc aProc, const std::string& aDefinedText = "",
              const std::string& aTitle = "", fw::TAlphaColor aStrokeColor = 0,
              const std::string& aOkText = "", const std::string& aCancelText = "",
              int aZIndex = OmittedZIndex);

private:
    std::string FDefinedText = "(1,12),(1,31),(0,23),(0,59),(10,13,16,30)";
};

} // namespace kokit
