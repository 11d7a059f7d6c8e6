#pragma once
// TContextMenu: a short list of commands that pops up where the user right-clicked (or
// long-pressed), over everything else on the form. A click on an enabled command closes
// the menu and runs it; a click beside the menu or Escape only closes it. The pointer
// and Up/Down highlight a command, Return runs the highlighted one. The menu opens with
// its corner at the pointer and turns to the other side where the form has no room, as
// the desktop toolkits do.

#include <kokit/framework/Control.h>

#include <functional>
#include <string>
#include <vector>

namespace kokit::fw {

class TCommonCustomForm;

/// One command of a context menu; a disabled one is shown greyed and does nothing.
struct TContextMenuItem {
    std::string Text;
    bool Enabled = true;
    std::function<void()> Action;
};

class TContextMenu : public TControl {
public:
    static constexpr float ItemHeight = 32;
    static constexpr float MinWidth = 148;
    static constexpr float PanelPadding = 4;
    /// Room kept between the panel and the form's edges.
    static constexpr float Margin = 4;
    static constexpr float TextSize = 14;

    explicit TContextMenu(TComponent* AOwner);

    /// Shows the commands over the form with the panel's corner at a form point.
    void Popup(TCommonCustomForm& form, TPointF at, std::vector<TContextMenuItem> items);
    void Close();
    bool IsOpen() const { return Visible() && Parent() != nullptr; }

    const std::vector<TContextMenuItem>& Items() const { return FItems; }
    /// The highlighted command, or -1.
    int Highlighted() const { return FHighlighted; }
    /// The floating panel and a command's row, in form coordinates.
    TRectF PanelRect() const { return FPanel; }
    TRectF ItemRect(int index) const;
    int ItemAt(TPointF p) const;
    /// Keys for the open menu (its owner passes them on while it has the focus): true
    /// when the key was used.
    bool HandleKey(int key);

    /// The menu closed, whether a command ran or not (before the command runs).
    TNotifyEvent OnClose;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    void PlacePanel(const TCommonCustomForm& form, TPointF at);
    void Highlight(int index);
    /// The next enabled command from a row in a direction, wrapping round; -1 for none.
    int NextEnabled(int from, int step) const;
    /// Closes the menu, then runs the command (which may free the menu's owner).
    void Run(int index);

    std::vector<TContextMenuItem> FItems;
    TRectF FPanel;
    int FHighlighted = -1;
    int FPressedItem = -1;
};

} // namespace kokit::fw
