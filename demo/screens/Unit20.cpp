/*
 * Builds demo screen 20, which shows a code scanner with a 250 by 250 scan area. The screen also
 * has a picture-file open dialog, three entries and a memo. The single-scan entry shows the scan
 * form modally and appends the text on OK. The continuous entry shows the form and receives each
 * result through OnGetResult. The picture entry decodes a chosen file. The two scan entries share
 * KoScan1, so each one asks for permissions first and sets IsContinuousScan every time.
 */
#include "Unit20.h"

#include "../ScreenRegistry.h"
#include "ScreenEntries.h"
#include "ShowcaseEntries.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kMemoHeight = 300;
const TScreenRegistration kRegistration(20, [](TComponent* owner) { return new TForm20(owner); });
} // namespace

TForm20::TForm20(TComponent* AOwner) : TDemoScreen(AOwner, 20) {
    KoScan1 = new TKoScan(this);
    KoScan1->SetName("KoScan1");
    KoScan1->SetScanWidth(250);
    KoScan1->SetScanHeight(250);
    KoScan1->SetIsContinuousScan(false);
    // Wired here as well as in the continuous entry, so results reach this form from the start.
    KoScan1->OnGetResult = [this](const std::string& s) { KoScan1GetResult(s); };
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->SetFilter(PictureFileFilter);

    AddShowcaseEntry(*this, "KoButton35", "单次扫描二维码或一维码", [this] { KoButton35MouseUp(); });
    AddShowcaseEntry(*this, "KoButton3", "连续扫描二维码或一维码", [this] { KoButton3MouseUp(); });
    AddShowcaseEntry(*this, "KoButton1", "扫描一张图片", [this] { KoButton1MouseUp(); });
    Memo1 = AddShowcaseMemo(*this, "Memo1", kMemoHeight);
}

void TForm20::KoButton35MouseUp() {
    KoScan1->AskPermissionsToDo([this] {
        // Reset because an earlier continuous scan leaves the shared scanner in continuous mode.
        KoScan1->SetIsContinuousScan(false);
        // The modal answer can arrive after this form is gone. The callback checks self first and
        // returns early in that case.
        TWeakRef<TForm20> self(this);
        KoScan1->ScanForm()->KoShowModal([self](TModalResult result, const std::string& text) {
            if (!self) return;
            if (result == mrOk) AddMemoLine(*self->Memo1, text);
            else ShowMessage("你取消了操作");
        });
    });
}

void TForm20::KoButton3MouseUp() {
    KoScan1->AskPermissionsToDo([this] {
        KoScan1->SetIsContinuousScan(true);
        KoScan1->OnGetResult = [this](const std::string& s) { KoScan1GetResult(s); };
        KoScan1->ScanForm()->Show();
    });
}

void TForm20::KoButton1MouseUp() {
    // A cancelled file dialog does nothing.
    if (!OpenDialog1->Execute()) return;
    TBitmap picture;
    try {
        picture.LoadFromFile(OpenDialog1->FileName());
    } catch (const EBitmapError&) {
        ShowMessage("请选择图片文件");
        return;
    }
    AddMemoLine(*Memo1, KoScan1->GetScanResultFromBitmap(picture));
}

void TForm20::KoScan1GetResult(const std::string& S) {
    ShowMessage(S);
    // Each continuous result is both shown and appended to the memo.
    AddMemoLine(*Memo1, "连续扫码结果：" + S);
}

void TForm20::TakePhotoFromLibraryAction1DidFinishTaking(const TBitmap& Image) {
    AddMemoLine(*Memo1, "扫码结果为：");
    // Appended under the heading line written just before it.
    AddMemoLine(*Memo1, KoScan1->GetScanResultFromBitmap(Image));
}

} // namespace pkokit
