/*
 * Builds demo screen 21, which downloads a sample file through a progress dialog. The simple entry
 * sets the address, the save path and the cancel flag as properties, then calls the short Show.
 * The other entries go through Download, which passes the address, path and bar colour as
 * arguments. Every download saves to TargetPath and reports its result with ShowDownloadResult.
 */
#include "Unit21.h"

#include "DemoWebServer.h"
#include "SamplePictures.h"
#include "ScreenRegistry.h"

#include <kokit/core/AppPaths.h>
#include <kokit/framework/Application.h>

#include <filesystem>

namespace pkokit {

using namespace kokit;

namespace {

constexpr fw::TAlphaColor kOrangeBar = 0xFFF7946F;

// A success message names the saved path, and a failure message carries ErrorMessage.
void ShowDownloadResult(const std::string& target, const TaDownLoadDialogFunctionResult& r) {
    fw::ShowMessage(r.Success ? "下载成功了，文件保存在：" + target : "下载失败：" + r.ErrorMessage);
}

const TScreenRegistration kRegistration(21, [](fw::TComponent* owner) {
    return new TForm21(owner);
});

} // namespace

TForm21::TForm21(fw::TComponent* AOwner) : TDialogScreen(AOwner, 21) {
    KoDialogDownLoadProgress1 = new TKoDialogDownLoadProgress(this);
    KoDialogDownLoadProgress1->SetName("KoDialogDownLoadProgress1");
    KoDialogDownLoadProgress1->SetTitle("正在下载");
    KoDialogDownLoadProgress1->SetCancelText("后台运行");
    AddEntries({
        {"KoButton35", "下载一个apk文件(简单调用)",
         [this] {
             KoDialogDownLoadProgress1->SetUrl(SampleDownloadUrl());
             KoDialogDownLoadProgress1->SetSaveToFile(TargetPath());
             KoDialogDownLoadProgress1->SetCancancel(true);
             // Copied into the callback so the message can name the path after this handler
             // returns.
             const std::string target = TargetPath();
             KoDialogDownLoadProgress1->Show(
                 [target](const TaDownLoadDialogFunctionResult& r) { ShowDownloadResult(target, r); });
         }},
        {"KoButton3", "下载一个apk文件(万能调用)", [this] { Download(true); }},
        {"KoButton1", "下载一个apk文件(不可取消下载)", [this] { Download(false); }},
        {"KoButton2", "下载一个apk文件(改进度条颜色)", [this] { Download(true, kOrangeBar); }},
    });
}

std::string TForm21::TargetPath() const {
    const std::string url = SampleDownloadUrl();
    // Drops any query string and keeps the last path part. For example, ".../a.apk?x=1" gives
    // "a.apk". If there is no '?', find returns npos and the whole address is kept.
    const std::string name = std::filesystem::path(url.substr(0, url.find('?'))).filename().string();
    // An address ending in '/' gives an empty name, so kSampleDownloadName is used instead.
    return (std::filesystem::path(GetAppDir("temp")) / (name.empty() ? kSampleDownloadName : name))
        .string();
}

void TForm21::Download(bool cancellable, fw::TAlphaColor progressColor) {
    // Set before each Show, because the one dialog serves every entry.
    KoDialogDownLoadProgress1->SetCancancel(cancellable);
    const std::string target = TargetPath();
    KoDialogDownLoadProgress1->Show(
        [target](const TaDownLoadDialogFunctionResult& r) { ShowDownloadResult(target, r); },
        SampleDownloadUrl(), target, progressColor);
}

} // namespace pkokit
