#pragma once
// TKoDialogDownLoadProgress: downloads one file in the background while an overlay on
// the owner form shows the file's name, a progress bar and the amount received. The user
// can cancel with the cancel picture, or hide the overlay and let the download go on
// unseen ("后台运行"). Each Show has its own overlay and reports once, on the main thread,
// when the transfer ends: the file is in place only when Success is true.
//
// The file is written to a temporary file beside the target and moved over it only when
// the download succeeded (see kokit/core/FileDownload.h), so nothing half-written is ever
// left at the target. Freeing the component or quitting the application aborts running
// downloads; their callbacks are then not called.

#include <kokit/core/FileDownload.h>
#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kokit {

struct TaDownLoadDialogFunctionResult {
    std::string ErrorMessage;
    bool Success = false;
    /// Always empty from this dialog.
    std::string astr;
};

using TDownLoadDialogProc = std::function<void(const TaDownLoadDialogFunctionResult&)>;

struct TDownloadOverlay;

/// The bottom button's caption while a download runs, e.g. "后台运行(1.50M/3.00M)"
/// (megabytes of 1048576 bytes, always with "."); without an announced length only the
/// amount received: "后台运行(1.50M)".
std::string DownloadProgressCaption(const std::string& aCancelText,
                                    const TFileDownloadProgress& aProgress);

class TKoDialogDownLoadProgress : public fw::TComponent {
public:
    /// AOwner is the form (or frame) the overlays are built on.
    explicit TKoDialogDownLoadProgress(fw::TComponent* AOwner);
    ~TKoDialogDownLoadProgress() override;

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }
    const std::string& Url() const { return FUrl; }
    void SetUrl(const std::string& v) { FUrl = v; }
    const std::string& SaveToFile() const { return FSaveToFile; }
    void SetSaveToFile(const std::string& v) { FSaveToFile = v; }
    const std::string& CancelText() const { return FCancelText; }
    void SetCancelText(const std::string& v) { FCancelText = v; }
    fw::TAlphaColor ProgressColor() const { return FProgressColor; }
    void SetProgressColor(fw::TAlphaColor v) { FProgressColor = v; }
    /// Whether the cancel picture is shown.
    bool Cancancel() const { return FCancancel; }
    void SetCancancel(bool v) { FCancancel = v; }

    /// The transfer's time-outs and pacing (the defaults suit the dialog).
    const TFileDownloadSettings& DownloadSettings() const { return FDownloadSettings; }
    void SetDownloadSettings(const TFileDownloadSettings& v) { FDownloadSettings = v; }

    /// Builds the overlay, starts the download and returns at once. An empty aUrl or
    /// aSaveToFile stands for the Url or SaveToFile property, a colour 0 for
    /// ProgressColor. aProc runs once, on the main thread, when the transfer has ended;
    /// when the owner is not a form or frame, nothing is downloaded and aProc hears of
    /// the failure on the next turn.
    void Show(TDownLoadDialogProc aProc, const std::string& aUrl = {},
              const std::string& aSaveToFile = {}, fw::TAlphaColor aProgressColor = 0);

    /// Downloads that have not reported yet.
    int RunningCount() const { return int(FOverlays.size()); }

private:
    std::string NewOverlayNumber() const;
    void Finish(const std::string& S, const TFileDownloadResult& result);

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    std::string FTitle = "正在下载";
    std::string FUrl;
    std::string FSaveToFile;
    std::string FCancelText = "后台运行";
    fw::TAlphaColor FProgressColor = 0xFFA5D34D;
    bool FCancancel = true;
    TFileDownloadSettings FDownloadSettings;
    std::map<std::string, std::shared_ptr<TDownloadOverlay>> FOverlays;
};

} // namespace kokit
