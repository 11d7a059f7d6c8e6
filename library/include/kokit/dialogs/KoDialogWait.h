#pragma once
// TKoDialogWait: a waiting panel with a spinner and a prompt in the middle of the owner
// form, over an invisible background that takes every click until Hide. Several panels
// live side by side, told apart by their names. Show and Hide may be called from any
// thread: they do their work on the main thread and return when it is done.

#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <string>

namespace kokit {

inline constexpr const char* WaitDefaultPrompt = "加载中，请稍后……";
inline constexpr float WaitPanelWidth = 277, WaitPromptWidth = 210;
inline constexpr fw::TAlphaColor WaitDefaultFontColor = 0xFF000000;
inline constexpr fw::TAlphaColor WaitDefaultFillColor = 0xFFFFFFFF;
inline constexpr fw::TAlphaColor WaitDefaultStrokeColor = 0xFFC0C0C0;

class TKoDialogWait : public fw::TComponent {
public:
    explicit TKoDialogWait(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    fw::TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(fw::TAlphaColor v) { FFontColor = v; }
    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }
    float Opacity() const { return FOpacity; }
    void SetOpacity(float v) { FOpacity = v; }

    /// Shows the panel called Aname (empty: the component's own name) with the prompt
    /// TiShiString (empty: WaitDefaultPrompt), or updates its prompt when it is open; an
    /// open panel keeps its first colours. Each argument equal to its default stands for
    /// the matching property.
    void Show(const std::string& TiShiString, const std::string& Aname = {},
              fw::TAlphaColor aFontColor = WaitDefaultFontColor,
              fw::TAlphaColor aFillColor = WaitDefaultFillColor,
              fw::TAlphaColor aStrokeColor = WaitDefaultStrokeColor, float aOpacity = 1);
    /// Frees the panel called Aname (empty: the component's own name); nothing for a name
    /// without a panel. A double click on a panel hides that panel.
    void Hide(const std::string& Aname = {});

private:
    std::string OverlayName(const std::string& Aname) const;
    void ShowOnMainThread(const std::string& prompt, const std::string& name, fw::TAlphaColor font,
                          fw::TAlphaColor fill, fw::TAlphaColor stroke, float opacity);
    void HideOnMainThread(const std::string& name);

    fw::TComponent* Faform;
    std::string FAname;
    float FOpacity = 1;
    fw::TAlphaColor FFillColor = WaitDefaultFillColor;
    fw::TAlphaColor FStrokeColor = WaitDefaultStrokeColor;
    fw::TAlphaColor FFontColor = WaitDefaultFontColor;
};

} // namespace kokit
