/*
 * Configures and hands out the scan form, and decodes still bitmaps through TScanDecoder. ScanForm
 * copies the result handler, the scan size, the continuous flag, and any non-empty border or line
 * bitmaps onto the form.
 */
#include <kokit/screens/KoScan.h>

#include <kokit/core/Version.h>

namespace kokit {

TKoScan::TKoScan(fw::TComponent* AOwner) : TComponent(AOwner) { FormScan().Forget(); }

const std::string& TKoScan::Author() const { return KokitAuthor(); }
const std::string& TKoScan::Version() const { return KokitVersion(); }

TFormScan* TKoScan::ScanForm() {
    TFormScan* form = FormScan().Get();
    form->DoMyJob = OnGetResult;
    form->ScanWidth = FScanWidth;
    form->ScanHeight = FScanHeight;
    if (!FScanBorderBitmap.IsEmpty()) form->RectangleScan->Fill().SetBitmap(FScanBorderBitmap);
    if (!FScanHorizontalLineBitmap.IsEmpty()) form->Image3->SetBitmap(FScanHorizontalLineBitmap);
    form->IsContinuousScanning = FIsContinuousScan;
    return form;
}

// Runs the callback at once without asking for anything; an empty callback is skipped.
void TKoScan::AskPermissionsToDo(const std::function<void()>& aProc) {
    if (aProc) aProc();
}

std::string TKoScan::GetScanResultFromBitmap(const fw::TBitmap& abitmap) const {
    return TScanDecoder::Decode(abitmap);
}

} // namespace kokit
