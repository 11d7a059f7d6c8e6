#pragma once
// Screen 21: the download dialog — a plain call, the call with every argument, a download
// that cannot be cancelled, and one with another bar colour.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogDownLoadProgress.h>

#include <string>

namespace pkokit {

class TForm21 : public TDialogScreen {
public:
    explicit TForm21(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogDownLoadProgress* KoDialogDownLoadProgress1 = nullptr;

private:
    /// Downloads the sample file into the application's temp folder.
    void Download(bool cancellable, kokit::fw::TAlphaColor progressColor = 0);
    /// Where the file is saved.
    std::string TargetPath() const;
};

} // namespace pkokit
