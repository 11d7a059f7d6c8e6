/*
 * Builds screen 3 from TKoButton entries above a tab bar: three check boxes, several radio groups
 * in different modes, a four-column group with help buttons, progress bars, a quantity stepper, a
 * unit group and two action buttons. Most buttons go through Add, which gives them a shared
 * rounded look and files them in FButtons under their number. Buttons made directly with
 * CreateButton are filed by hand wherever later code looks them up by number. A 20 ms timer steps
 * three bars, and check box 11 switches the timer on and off.
 */
#include "Unit3.h"

#include "DemoAssets.h"
#include "DemoStyle.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(3, [](TComponent* owner) { return new TForm3(owner); });

using M = TButtonMode;
constexpr TAlphaColor kSeaGreen = 0xFF2E8B57, kTomato = 0xFFFF6347, kRed = 0xFFFF0000;
constexpr TAlphaColor kRowFill = TAlphaColors::White, kRowLine = 0xFFE2E2E2;
constexpr TTabDef kTabs[] = {
    {"微信", "99+", "tab_message"},
    {"通讯录", "", "tab_contacts"},
    {"发现", "8", "tab_world"},
    {"我", "", "tab_moments"},
};
constexpr int kTabGroup = 100;
constexpr int kTimerMs = 20;
constexpr float kFont = 13.1f;

// A rectangle from its top-left corner plus width and height: At(10, 8, 80, 36) spans x 10 to 90
// and y 8 to 44.
TRectF At(float x, float y, float w, float h) { return {{x, y}, w, h}; }

// One row of three grouped buttons numbered First to First+2, laid out at x 10, 112 and 214 on
// height Top.
struct TGroupDef {
    int First; // number of the first of three buttons
    M Mode;
    float Top;
    int Group;
    const char* Captions[3];
    int Checked; // 0 … 2
};

// The first row, for example, makes KoButton25 to KoButton27 as check boxes in group 80 at y 52,
// with KoButton25 checked.
constexpr TGroupDef kGroups[] = {
    {25, M::bmCheckBox, 52, 80, {"分组3-1", "分组3-2", "分组3-3"}, 0},
    {18, M::bmOneText, 96, 10, {"分组1-1", "分组1-2", "分组1-3"}, 0},
    {21, M::bmLeftToRight, 140, 1, {"分组2-1", "分组2-2", "分组2-3"}, 2},
};
} // namespace

TForm3::TForm3(TComponent* AOwner) : TDemoScreen(AOwner, 3) {
    TLoadingScope loading(this);
    TabBar = BuildTabBar(this, Rectangle_form, kTabs, kTabGroup, kSeaGreen);
    BuildChecksAndGroups();
    BuildProgressBars();
    BuildStepperAndUnits();

    // The timer is created after every bar is filed, since each tick looks up buttons 9, 16 and 13
    // by number.
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetInterval(kTimerMs);
    Timer1->OnTimer = [this](TComponent* s) { Timer1Timer(s); };
    Timer1->SetEnabled(true);
}

TKoButton* TForm3::Add(int number, M mode, TRectF bounds, const std::string& caption) {
    TKoButton* button = CreateButton(this, Layout_Form, "KoButton" + std::to_string(number), mode,
                                     bounds.Width(), bounds.Height(), [&](TKoButton& b) {
        // Check boxes get an off and an on picture; left-to-right buttons get a star.
        if (mode == M::bmCheckBox) {
            LoadPicture(b.KoBitmap1().MultiResBitmap(), "check_off");
            LoadPicture(b.KoBitmap2().MultiResBitmap(), "check_on");
        }
        if (mode == M::bmLeftToRight) LoadPicture(b.KoBitmap1().MultiResBitmap(), "icon_star");
        b.KoText1().SetText(caption);
    });
    button->SetPosition(bounds.TopLeft());
    button->KoText1().TextSettings().Font().SetSize(kFont);
    button->SetXRadius(6);
    button->SetYRadius(6);
    SetSolidFill(*button, kRowFill);
    button->Stroke().SetColor(kRowLine);
    button->SetMouseEnterColor(0x0A000000);
    button->SetPressOpacity(0.8f);
    // A repeated number replaces the map entry. KoButton(number) uses at(), which throws
    // std::out_of_range for a number never filed.
    FButtons[number] = button;
    return button;
}

void TForm3::BuildChecksAndGroups() {
    Add(8, M::bmCheckBox, At(10, 8, 80, 36), "确定")->OnMouseUp =
        [this](TComponent* s, TMouseButton, TShiftState, float, float) { KoButton8MouseUp(s); };
    TKoButton* stop = Add(11, M::bmCheckBox, At(96, 8, 112, 36), "停止进度条");
    // Starts checked to match the timer, which the constructor starts enabled.
    stop->SetIsChecked(true);
    stop->OnMouseUp = [this](TComponent* s, TMouseButton, TShiftState, float, float) {
        KoButton11MouseUp(s);
    };
    Add(12, M::bmCheckBox, At(214, 8, 96, 36), "是否选择");

    for (const TGroupDef& group : kGroups)
        for (int i = 0; i < 3; ++i) {
            TKoButton* b = Add(group.First + i, group.Mode, At(10 + float(i) * 102, group.Top, 96, 36),
                               group.Captions[i]);
            b->SetGroupID(group.Group);
            // Only group 1, the left-to-right row, gets selection colors.
            if (group.Group == 1) b->SetGroupSelectedColor(0xFFDDDDDD);
            if (group.Group == 1) b->SetGroupSelectedFontColor(kEntryTextColor);
            // Checked 2 in the third row checks its last member, KoButton23.
            if (i == group.Checked) b->SetIsChecked(true);
        }

    // Group 8: a badge, a help button and two checked members (the later one stays).
    const char* fourth[] = {"分组4-1", "分组4-2", "分组4-3"};
    for (int i = 0; i < 3; ++i) {
        TKoButton* b = Add(32 + i, M::bmOneText, At(10 + float(i) * 102, 184, 96, 36), fourth[i]);
        b->SetGroupID(8);
        // i != 1 checks KoButton32 and KoButton34, skipping KoButton33.
        if (i != 1) b->SetIsChecked(true);
    }
    KoButton(32)->KoTipText().SetText("2");
    // The help button is a child of KoButton33, so its position 74,8 is inside that button.
    TKoButton* help33 = CreateButton(this, KoButton(33), "KoButton33HelpButton", M::bmBitmapCenter,
                                     20, 20, [](TKoButton& b) {
        LoadPicture(b.KoBitmap1().MultiResBitmap(), "arrow_right");
    });
    help33->SetPosition({74, 8});
    RemoveStroke(*help33);
    SetSolidFill(*help33, kNone);
    KoButton(33)->SetHelpButton(help33);

    // Group 90 in a four-column row.
    const char* tabs[] = {"消息     ", "联系人", "空间     ", "频道"};
    for (int i = 0; i < 4; ++i) {
        // x = 10 + i × 76.5 gives 10, 86.5, 163 and 239.5, each button 70 wide.
        TKoButton* b = Add(43 + i, M::bmOneText, At(10 + float(i) * 76.5f, 228, 70, 36), tabs[i]);
        b->SetGroupID(90);
    }
    KoButton(43)->SetIsChecked(true);
    KoButton(44)->KoTipText().SetText("1");
    // Help button 48 goes on 43 and 47 on 45, each at 50,9 inside its owner. They are not filed in
    // FButtons, so KoButton(47) or KoButton(48) would throw.
    for (const auto& [owner, helper] : {std::pair{43, 48}, std::pair{45, 47}}) {
        TKoButton* help = CreateButton(this, KoButton(owner), "KoButton" + std::to_string(helper),
                                       M::bmBitmapCenter, 18, 18, [](TKoButton& b) {
            LoadPicture(b.KoBitmap1().MultiResBitmap(), "arrow_right");
        });
        help->SetPosition({50, 9});
        RemoveStroke(*help);
        SetSolidFill(*help, kNone);
        KoButton(owner)->SetHelpButton(help);
    }

    TKoButton* wide = Add(30, M::bmLeftToRight, At(10, 272, 300, 40), "Kokit系列控件功能测试");
    LoadPicture(wide->KoBitmap1().MultiResBitmap(), "icon_ok");
}

void TForm3::BuildProgressBars() {
    const auto prepare = [](TKoButton& b) {
        LoadPicture(b.KoBitmap1().MultiResBitmap(), "progress_track");
        LoadPicture(b.KoBitmap2().MultiResBitmap(), "progress_bar");
        LoadPicture(b.KoBitmap3().MultiResBitmap(), "progress_knob");
    };
    // The vertical bars sit at x 20 and 66 and are 150 high; the horizontal ones start at x 110,
    // to their right.
    const std::pair<int, TRectF> vertical[] = {{10, At(20, 322, 34, 150)}, {16, At(66, 322, 34, 150)}};
    for (const auto& [number, bounds] : vertical) {
        TKoButton* b = CreateButton(this, Layout_Form, "KoButton" + std::to_string(number),
                                    M::bmProgressBar_TopToBottom, bounds.Width(), bounds.Height(), prepare);
        b->SetPosition(bounds.TopLeft());
        b->SetProgressBarPos(20);
        FButtons[number] = b;
    }
    const std::pair<int, float> horizontal[] = {{13, 340}, {9, 400}};
    for (const auto& [number, top] : horizontal) {
        TKoButton* b = CreateButton(this, Layout_Form, "KoButton" + std::to_string(number),
                                    M::bmProgressBar_LeftToRight, 200, 34, prepare);
        b->SetPosition({110, top});
        FButtons[number] = b;
    }
    KoButton(13)->SetProgressBarPos(20);
    // Bar 9 gets a minimum of 1, starts at 10, and has its knob colored, with a second color on
    // mouse enter.
    KoButton(9)->SetProgressBarMin(1);
    KoButton(9)->SetProgressBarPos(10);
    KoButton(9)->KoBitmap3().SetNewBitmapColor(kTomato);
    KoButton(9)->KoBitmap3().SetNewBitmapColorMouseEnter(kRed);
}

void TForm3::BuildStepperAndUnits() {
    // A quantity stepper: minus, the goods, plus, and one more plus.
    const std::pair<int, const char*> stepper[] = {{57, "-"}, {63, nullptr}, {29, "+"}, {58, "+"}};
    // Each stepper slot moves x by 50: 57 at 110, 63 at 160, 29 at 210 and 58 at 260.
    float x = 110;
    for (const auto& [number, caption] : stepper) {
        // A null caption selects the cart picture. It is made with CreateButton, so it skips Add's
        // frame and fill; it is placed 8 right and 3 down in its slot and filed by hand.
        TKoButton* b = caption ? Add(number, M::bmOneText, At(x, 446, 44, 34), caption)
                               : CreateButton(this, Layout_Form, "KoButton63", M::bmBitmapCenter, 28,
                                              28, [](TKoButton& p) {
                                                  LoadPicture(p.KoBitmap1().MultiResBitmap(), "icon_cart");
                                              });
        if (!caption) {
            b->SetPosition({x + 8, 449});
            RemoveStroke(*b);
            SetSolidFill(*b, kNone);
            FButtons[number] = b;
        } else {
            // The captioned stepper buttons get font 18 instead of Add's kFont.
            b->KoText1().TextSettings().Font().SetSize(18);
        }
        x += 50;
    }

    const char* units[] = {"件", "无", "个", "套"};
    for (int i = 0; i < 4; ++i) {
        TKoButton* b = Add(59 + i, M::bmOneText, At(10 + float(i) * 76.5f, 494, 70, 34), units[i]);
        b->SetGroupID(50);
        b->SetGroupSelectedColor(0xFFE0DBD8);
        b->SetGroupSelectedBorderColor(0xFF438EAD);
        b->SetGroupSelectedFontColor(kEntryTextColor);
    }
    // KoButton60 is the second unit, "无", so it starts selected.
    KoButton(60)->SetIsChecked(true);

    const std::pair<int, const char*> actions[] = {{64, "存入草稿"}, {65, "保存入帐"}};
    // The action buttons are 145 wide and sit at x 10 and 165, both at y 544.
    for (int i = 0; i < 2; ++i) {
        TKoButton* b = CreateEntryButton(this, Layout_Form, "KoButton" + std::to_string(actions[i].first),
                                         actions[i].second, 145, 40);
        b->SetPosition({10 + float(i) * 155, 544});
        FButtons[actions[i].first] = b;
    }
    SetSolidFill(*KoButton(64), 0xFFFFA531);
}

void TForm3::KoButton8MouseUp(TComponent*) {
    ShowMessage(KoButton(8)->IsChecked() ? "IsChecked为true" : "IsChecked为false");
}

// The timer runs exactly while check box 11 is checked.
void TForm3::KoButton11MouseUp(TComponent*) { Timer1->SetEnabled(KoButton(11)->IsChecked()); }

void TForm3::Timer1Timer(TComponent*) {
    // Bar 10 is not in this list, so it stays at 20.
    for (int number : {9, 16, 13}) {
        TKoButton& bar = *KoButton(number);
        bar.SetProgressBarPos(bar.ProgressBarPos() + 1);
        // A bar at its maximum goes one past it on the next tick and is then reset to 0, so it
        // starts over instead of stopping.
        if (bar.ProgressBarPos() > bar.ProgressBarMax()) bar.SetProgressBarPos(0);
    }
}

} // namespace pkokit
