#pragma once
// TKoScan: the component an application places on a form to scan QR codes and bar
// codes. It keeps the scanner's settings, opens the scanner window (ScanForm) and reads
// codes from still pictures.

#include <kokit/screens/UScan.h>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>

#include <algorithm>
#include <functional>
#include <string>

namespace kokit {

class TKoScan : public fw::TComponent {
public:
    static constexpr float MinScanWidth = 100;
    static constexpr float MinScanHeight = 10;

    explicit TKoScan(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    float ScanWidth() const { return FScanWidth; }
    /// Below 100 counts as 100.
    void SetScanWidth(float v) { FScanWidth = std::max(v, MinScanWidth); }
    float ScanHeight() const { return FScanHeight; }
    /// Below 10 counts as 10.
    void SetScanHeight(float v) { FScanHeight = std::max(v, MinScanHeight); }
    /// Replace the built-in scan frame and scan line when not empty.
    fw::TBitmap& ScanBorderBitmap() { return FScanBorderBitmap; }
    fw::TBitmap& ScanHorizontalLineBitmap() { return FScanHorizontalLineBitmap; }
    bool IsContinuousScan() const { return FIsContinuousScan; }
    void SetIsContinuousScan(bool v) { FIsContinuousScan = v; }
    /// Each result of a continuous scan.
    std::function<void(const std::string&)> OnGetResult;

    /// The scanner window with this component's settings, made on first use.
    TFormScan* ScanForm();
    /// Forgets the current window (the argument is not used): the next ScanForm makes one.
    void SetScanForm(TFormScan*) { FormScan().Forget(); }

    /// Runs aProc once scanning is allowed; the desktop needs no permission, so at once.
    void AskPermissionsToDo(const std::function<void()>& aProc);
    /// The text of a code in a picture, or empty when none was found. Never throws.
    std::string GetScanResultFromBitmap(const fw::TBitmap& abitmap) const;

private:
    float FScanWidth = TFormScan::DefaultScanSize, FScanHeight = TFormScan::DefaultScanSize;
    fw::TBitmap FScanBorderBitmap, FScanHorizontalLineBitmap;
    bool FIsContinuousScan = false;
};

} // namespace kokit
