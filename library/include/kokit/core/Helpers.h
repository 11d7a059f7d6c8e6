#pragma once
// Free helpers the Kokit components share: overlay pieces found or created by name,
// text measuring with a spare line, files of the application, small string and
// geometry utilities, and application-wide actions. All of them run on the main thread.

#include <kokit/core/AppPaths.h>
#include <kokit/core/Encoding.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Types.h>

#include <string>
#include <string_view>

namespace kokit {

namespace fw {
class TControl;
class TFmxObject;
class TTextSettings;
} // namespace fw

/// Owner's component called Name; when there is none, a new T owned by Owner, left
/// unnamed so that the caller knows to name, place and configure it once. nullptr when
/// the component of that name is not a T (the name is taken: nothing can be made).
template <typename T> T* FindOrCreateComponent(std::string_view Name, fw::TComponent& Owner) {
    if (fw::TComponent* found = Owner.FindComponent(Name)) return dynamic_cast<T*>(found);
    return new T(&Owner);
}

/// The height a box needs for Text laid out with TextControl's font, alignment, word
/// wrap and trimming in a box Width wide, plus one spare line (the height of "m"),
/// each part rounded to whole units. An empty text needs just the spare line.
int GetTextHeight(const fw::TText& TextControl, const std::string& Text, float Width);
int GetTextHeight(const fw::TTextSettings& Settings, const std::string& Text, float Width);
/// The width a box needs for Text on lines at most Height high, plus the width of one
/// "m", each part rounded to whole units.
int GetTextWidth(const fw::TText& TextControl, const std::string& Text, float Height);
int GetTextWidth(const fw::TTextSettings& Settings, const std::string& Text, float Height);

/// The Base64 text of a file's bytes as one unbroken line; empty when there is no file
/// at FileName or it cannot be read.
std::string FileToBase64(const std::string& FileName);

/// The path of FileName in the application's "data" directory (created if missing). With
/// MustExist, the empty text when no such file exists.
std::string GetDataFileName(const std::string& FileName, bool MustExist = false);

/// Draws Source onto Target with its top-left corner at (Left, Top), keeping Source's
/// aspect ratio: its bottom edge Margin above Target's bottom, unless its right edge
/// would then lie beyond Target, in which case its right edge lies Margin inside
/// Target's right edge. Nothing is drawn for an empty picture.
void DrawBitmapOnBitmap(fw::TBitmap& Target, const fw::TBitmap& Source, float Left, float Top,
                        float Margin);

/// The integers First to Last, each at least two digits ("0"-padded), joined by ",";
/// empty when Last < First. NumberListText(0, 3) == "00,01,02,03".
std::string NumberListText(int First, int Last);

/// The nearest form or frame above Control (starting at its parent), or nullptr.
fw::TFmxObject* GetParentForm(const fw::TFmxObject& Control);

/// Puts Text on the system clipboard; does nothing while there is no application.
void CopyToClipboard(const std::string& Text);

/// The left and top of Control's rectangle in form coordinates.
fw::TPointF GetAbsolutePosition(const fw::TControl& Control);

/// Asks the application to end its event loop.
void TerminateApplication();
/// Closes the application's main form (which ends the application).
void CloseMainForm();

} // namespace kokit
