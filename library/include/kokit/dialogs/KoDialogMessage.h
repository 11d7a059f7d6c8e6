#pragma once
// TKoDialogMessage: a message with one OK button and a button that copies the text.

#include <kokit/dialogs/KoStandardDialog.h>

namespace kokit {

class TKoDialogMessage : public TKoStandardDialog {
public:
    explicit TKoDialogMessage(fw::TComponent* AOwner);

    const std::string& MessageText() const { return FMessageText; }
    void SetMessageText(const std::string& v) { FMessageText = v; }
    TPlace Place() const { return FPlace; }
    void SetPlace(TPlace v) { FPlace = v; }
    /// Whether the copy button floats above the panel.
    bool ShowCopyButton() const { return FShowCopyButton; }
    void SetShowCopyButton(bool v) { FShowCopyButton = v; }

    /// Shows the message; OK only closes it. Arguments left at their omitted value take
    /// the settings. The copy button follows ShowCopyButton, not aShowCopyButton.
    void Show(const std::string& aMessageText, const std::string& aTitle = "",
              fw::TAlphaColor aStrokeColor = 0, const std::string& aOkText = "",
              TPlace aPlace = TPlace::PlError, bool aShowCopyButton = true,
              int aZIndex = OmittedZIndex);

private:
    std::string FMessageText;
    TPlace FPlace = TPlace::PlBottom;
    bool FShowCopyButton = true;
};

} // namespace kokit
