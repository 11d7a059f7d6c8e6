/*
 * Measures text, reads files, draws and formats values, and reaches the running application for
 * the rest of the library. The two measuring pairs lay text out with a control's text settings in
 * a box bounded on one side only, then add the size of one spare line. The remaining helpers stand
 * alone: a file as Base64, a path under the app's data folder, a picture scaled into another, a
 * zero-padded number list, the nearest enclosing form, and null-guarded calls on the application
 * object.
 */
#include <kokit/core/Helpers.h>

#include "data/FileBytes.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/framework/TextSettings.h>

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace kokit {

namespace {

namespace fs = std::filesystem;

/// One line's worth of room: what a box sized by the measuring helpers keeps spare.
constexpr const char* SpareLineText = "m";
// Zero padding width for NumberListText: 5 becomes 05, while 123 stays 123 because setw only
// widens.
constexpr int NumberListMinDigits = 2;

/// The size of Text laid out with the settings in a box of MaxSize, rounded.
fw::TSizeF MeasuredSize(const fw::TTextSettings& settings, const std::string& text,
                        fw::TSizeF maxSize) {
    // A fresh layout per call, so measuring shares no state between callers.
    fw::TTextLayout layout;
    layout.BeginUpdate();
    layout.SetFont(settings.Font());
    layout.SetHorizontalAlign(settings.HorzAlign());
    layout.SetVerticalAlign(settings.VertAlign());
    layout.SetWordWrap(settings.WordWrap());
    layout.SetTrimming(settings.Trimming());
    layout.SetMaxSize(maxSize);
    layout.SetText(text);
    layout.EndUpdate();
    // TextRect is read only after EndUpdate has closed the batch of settings above.
    const fw::TRectF rect = layout.TextRect();
    // std::round takes halves away from zero: 12.5 by 30.4 becomes 13 by 30.
    return {std::round(rect.Width()), std::round(rect.Height())};
}

} // namespace

// Width is fixed and height left open, so wrapping decides the height; the spare line's height is
// added, e.g. text 40 plus spare 16 gives 56, truncated to int.
int GetTextHeight(const fw::TTextSettings& Settings, const std::string& Text, float Width) {
    const fw::TSizeF box{Width, fw::TTextLayout::MaxLayoutSize};
    return int(MeasuredSize(Settings, Text, box).Height +
               MeasuredSize(Settings, SpareLineText, box).Height);
}

// Same measurement, taking the settings from the text control.
int GetTextHeight(const fw::TText& TextControl, const std::string& Text, float Width) {
    return GetTextHeight(TextControl.TextSettings(), Text, Width);
}

// Mirror of GetTextHeight: height fixed and width left open, plus the spare line's width.
int GetTextWidth(const fw::TTextSettings& Settings, const std::string& Text, float Height) {
    const fw::TSizeF box{fw::TTextLayout::MaxLayoutSize, Height};
    return int(MeasuredSize(Settings, Text, box).Width +
               MeasuredSize(Settings, SpareLineText, box).Width);
}

int GetTextWidth(const fw::TText& TextControl, const std::string& Text, float Height) {
    return GetTextWidth(TextControl.TextSettings(), Text, Height);
}

// Returns an empty string for a missing file; the error_code overload of exists does not throw, so
// a failed check also counts as missing.
std::string FileToBase64(const std::string& FileName) {
    std::error_code error;
    if (!fs::exists(FileName, error)) return {};
    try {
        // Only std::system_error is caught; any other exception from reading or encoding reaches
        // the caller.
        return Base64Encode(ReadFileBytes(FileName));
    } catch (const std::system_error&) {
        return {}; // unreadable (no right, a directory, an I/O error) is no picture either
    }
}

// The data folder and FileName are joined by plain string concatenation; no separator is added
// here.
std::string GetDataFileName(const std::string& FileName, bool MustExist) {
    const std::string path = GetAppDir("data") + FileName;
    std::error_code error;
    // Without MustExist the path is returned whether or not the file is there.
    if (MustExist && !fs::exists(path, error)) return {};
    return path;
}

// Scales Source, keeping its aspect ratio, into Target from Left/Top. It first fills the height
// down to Margin above the bottom; if that overshoots the right edge, it fits the width instead.
// Example: source 200x100, target 300x200, Left=Top=10, Margin 5: bottom 195, right 10+185*2=380 >
// 300, so right 295, bottom 10+285/2=152.5.
void DrawBitmapOnBitmap(fw::TBitmap& Target, const fw::TBitmap& Source, float Left, float Top,
                        float Margin) {
    if (Source.IsEmpty() || Target.IsEmpty()) return;
    const float aspect = float(Source.Width()) / float(Source.Height());
    float bottom = float(Target.Height()) - Margin;
    float right = Left + (bottom - Top) * aspect;
    if (right > float(Target.Width())) {
        right = float(Target.Width()) - Margin;
        bottom = Top + (right - Left) / aspect;
    }
    fw::TCanvas& canvas = Target.Canvas();
    // When the scene cannot begin, nothing is drawn and EndScene is not called.
    if (!canvas.BeginScene()) return;
    // The whole source rectangle is stretched into the computed destination at full opacity.
    canvas.DrawBitmap(Source, fw::TRectF::FromSize(Source.Size().Width, Source.Size().Height),
                      {Left, Top, right, bottom}, 1);
    canvas.EndScene();
}

// Inclusive range joined by commas: (8, 11) gives "08,09,10,11"; First > Last gives an empty
// string. The long long counter keeps ++n from overflowing when Last is INT_MAX.
std::string NumberListText(int First, int Last) {
    std::ostringstream text;
    for (long long n = First; n <= Last; ++n) {
        if (n != First) text << ',';
        // setw lasts for one insertion only, so it is set again for every number.
        text << std::setw(NumberListMinDigits) << std::setfill('0') << n;
    }
    return text.str();
}

// Starts at the parent, so Control itself is never returned; the nearest form or frame above it
// wins, or null at the top.
fw::TFmxObject* GetParentForm(const fw::TFmxObject& Control) {
    for (fw::TFmxObject* p = Control.Parent(); p; p = p->Parent())
        if (dynamic_cast<fw::TCommonCustomForm*>(p) || dynamic_cast<fw::TFrame*>(p)) return p;
    return nullptr;
}

void CopyToClipboard(const std::string& Text) {
    // Does nothing when no application object exists.
    if (fw::TApplication* app = fw::Application()) app->Platform().SetClipboardText(Text);
}

fw::TPointF GetAbsolutePosition(const fw::TControl& Control) {
    return Control.AbsoluteRect().TopLeft();
}

void TerminateApplication() {
    if (fw::TApplication* app = fw::Application()) app->Terminate();
}

// Both the application and its main form may be absent; then nothing is closed.
void CloseMainForm() {
    if (fw::TApplication* app = fw::Application())
        if (fw::TCommonCustomForm* form = app->MainForm()) form->Close();
}

} // namespace kokit
