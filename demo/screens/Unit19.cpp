/*
 * Builds demo screen 19, which opens a pop-up menu from its buttons. A table of five menu setups
 * pairs an item list with an orientation and three colours. The first five buttons open their
 * matching setup on mouse-up at the point of release. The sixth button opens the last setup on a
 * long press instead. The shared open lambda loads the items, picks the answer handler by which
 * list was passed, and shows the menu anchored at the button.
 */
#include "Unit19.h"

#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Gestures.h>

#include <string>
#include <vector>

namespace pkokit {

using namespace kokit;

namespace {

using TLines = std::vector<std::string>;

constexpr fw::TAlphaColor kBlack = 0xFF000000, kLight = 0xFFF9F9F9;
constexpr fw::TAlphaColor kPale = 0xFFFCFCFC, kDark = 0xFF222222;

const TLines kActions{"复制", "转发", "回复一下", "删除这个标记", "收藏", "我是不是很棒"};
const TLines kHobbies{"看看电影", "泡妞", "编程序", "美食"};

// One menu setup. The first row passes OrError and zero colours.
struct TMenuCall {
    const TLines* Items;
    TOrientation Orientation;
    fw::TAlphaColor Text, Fill, Stroke;
};

const TScreenRegistration kRegistration(19, [](fw::TComponent* owner) {
    return new TForm19(owner);
});

} // namespace

TForm19::TForm19(fw::TComponent* AOwner) : TDialogScreen(AOwner, 19) {
    KoPopupMenu1 = new TKoPopupMenu(this);
    KoPopupMenu1->SetName("KoPopupMenu1");
    // Opens a menu for the button at the pointer's last position in it. The actions menu
    // reports the item; the hobbies menu writes it on the button. A menu dismissed without
    // a choice answers "", which neither reports nor writes anything.
    const auto open = [this](TKoButton* button, fw::TPointF at, const TMenuCall& call) {
        KoPopupMenu1->SetMenuStringlist(*call.Items);
        // The hobbies callback reaches the button through this weak reference and writes nothing
        // when Get returns null.
        fw::TWeakRef<TKoButton> weak(button);
        TPopupMenuProc proc;
        // Chooses the answer handler by comparing list addresses, not contents, so only the
        // kActions object itself selects the reporting handler.
        if (call.Items == &kActions)
            proc = [](const std::string& item) {
                if (!item.empty()) fw::ShowMessage("您点击了：" + item + "按钮");
            };
        else
            proc = [weak](const std::string& item) {
                if (auto* b = weak.Get(); b && !item.empty()) b->KoText1().SetText("我的喜好是：" + item);
            };
        // at is relative to the button, whether it came from mouse-up or from a converted
        // long-press point.
        KoPopupMenu1->Show(std::move(proc), button, at.X, at.Y, nullptr, call.Orientation,
                           call.Text, call.Fill, call.Stroke);
    };
    // Entry i uses calls[i]. Entries 0 to 4 pair with these five rows, and the sixth entry reuses
    // calls.back().
    const std::vector<TMenuCall> calls{
        {&kActions, TOrientation::OrError, 0, 0, 0},
        {&kActions, TOrientation::OrVertical, kBlack, kLight, kLight},
        {&kHobbies, TOrientation::OrVertical, kBlack, kLight, kLight},
        {&kHobbies, TOrientation::OrHorizontal, kBlack, kLight, kLight},
        {&kHobbies, TOrientation::OrHorizontal, kPale, kDark, kDark},
    };
    AddEntries({
        {"KoButton35", "调用一个菜单", {}},
        {"KoButton3", "调用一个菜单（万能调用方法）", {}},
        {"KoButton4", "调用一个菜单（请选择你的喜好）", {}},
        {"KoButton1", "调用一个菜单横向（请选择你的喜好）", {}},
        {"KoButton2", "调用一个菜单横向（请选择你的喜好）", {}},
        {"KoButton5", "调用一个菜单横向，长按执行（请选择你的喜好）", {}},
    });
    // The menus open where the pointer was released in the button.
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        TKoButton* button = Entries[i];
        // Only entries with a matching row get a tap handler. The sixth entry (index 5) falls
        // through to the long-press branch.
        if (i < calls.size()) {
            // [=] copies open, calls, button and i into the handler, so the vector lives on after
            // the constructor returns.
            button->OnMouseUp = [=](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float x,
                                    float y) { open(button, {x, y}, calls[i]); };
            continue;
        }
        // Clears the tap handler, so this button opens its menu only on a long press.
        button->OnMouseUp = nullptr;
        button->SetInteractiveGestures({fw::TInteractiveGesture::LongTap});
        button->OnGesture = [=](fw::TComponent*, const fw::TGestureEventInfo& info, bool& handled) {
            // Other gestures return without setting handled.
            if (info.GestureID != fw::igiLongTap) return;
            handled = true;
            // Converts the press to button coordinates. For example, a location of (150, 420) on a
            // button whose top-left is (100, 400) gives (50, 20).
            open(button, info.Location - button->AbsoluteRect().TopLeft(), calls.back());
        };
    }
}

} // namespace pkokit
