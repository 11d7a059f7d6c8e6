#pragma once
// TKoDialogAsk: a question with OK and Cancel. A short question answers ""; a question
// too long for the panel scrolls, and answers its own text.

#include <kokit/dialogs/KoStandardDialog.h>

namespace kokit {

class TKoDialogAsk : public TKoTwoButtonDialog {
public:
    explicit TKoDialogAsk(fw::TComponent* AOwner);

    const std::string& AskText() const { return FAskText; }
    void SetAskText(const std::string& v) { FAskText = v; }
    TPlace Place() const { return FPlace; }
    void SetPlace(TPlace v) { FPlace = v; }

    /// Arguments left at their omitted value take the settings.
    void Show(TDialogProc aProc, const std::string& aAskText = "", const std::string& aTitle = "",
              fw::TAlphaColor aStrokeColor = 0, const std::string& aOkText = "",
              const std::string& aCancelText = "", TPlace aPlace = TPlace::PlError,
              int aZIndex = OmittedZIndex);

private:
    std::string FAskText;
    TPlace FPlace = TPlace::PlBottom;
};

} // namespace kokit
