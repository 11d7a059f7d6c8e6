/*
 * Builds screen 7: seven entry buttons, each running one scenario against the wait panel
 * KoDialogWait1, plus a contact note. Most scenarios start RunWaitWorker, which drives the panel
 * from a worker thread and routes every Show and Hide to the main thread. Two scenarios first show
 * the panel in their own colours and then let a worker update only the prompt.
 */
#include "Unit7.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Thread.h>

#include <string>
#include <vector>

namespace pkokit {

using namespace kokit;

namespace {

constexpr fw::TAlphaColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRedColor = 0xFFFF0000;
constexpr fw::TAlphaColor kSilver = 0xFFC0C0C0;
constexpr const char* kComputing = "正在计算，请稍后…";

// Colours and opacity passed to the worker's first Show; the defaults are black text on white with
// a silver border, fully opaque.
struct TWaitLook {
    fw::TAlphaColor Font = kBlack, Fill = kWhite, Stroke = kSilver;
    float Opacity = 1;
};

/// One prompt of a worker's run, shown after waiting PauseMs.
struct TWaitStep {
    int PauseMs;
    std::string Prompt;
};

/// The percentage prompts of a long computation: one every 50 ms.
std::vector<TWaitStep> ProgressSteps() {
    std::vector<TWaitStep> steps;
    // 100 steps of 50 ms give a run of about 5 seconds, counting from 1% to 100%.
    for (int i = 1; i <= 100; ++i) steps.push_back({50, "正在计算，已完成：" + std::to_string(i) + "%"});
    return steps;
}

/// Shows the panel name with the look on a worker thread, goes through the steps, waits
/// finalPauseMs and hides it, also when the application quits meanwhile. The panel is only
/// touched on the main thread and only while the screen lives.
void RunWaitWorker(TKoDialogWait* wait, std::string name, std::string first, TWaitLook look,
                   std::vector<TWaitStep> steps, int finalPauseMs) {
    // The worker reaches the panel only through this weak reference, read on the main thread
    // inside Synchronize, so a panel destroyed meanwhile is skipped.
    fw::TWeakRef<TKoDialogWait> weak(wait);
    fw::TThread::CreateAnonymousThread([=] {
        const auto onMain = [&weak](const std::function<void(TKoDialogWait&)>& call) {
            fw::TThread::Synchronize([&] {
                if (TKoDialogWait* w = weak.Get()) call(*w);
            });
        };
        // An empty first prompt skips the opening Show, for scenarios where the caller has already
        // shown the panel in its own colours.
        if (!first.empty())
            onMain([&](TKoDialogWait& w) { w.Show(first, name, look.Font, look.Fill, look.Stroke, look.Opacity); });
        bool running = true;
        for (const TWaitStep& step : steps) {
            // running becomes false when SleepUnlessShutdown reports shutdown; the loop then stops
            // and the final pause is skipped, but Hide still runs.
            if (!(running = fw::SleepUnlessShutdown(step.PauseMs))) break;
            // Step updates pass only the prompt and name, not the look.
            onMain([&](TKoDialogWait& w) { w.Show(step.Prompt, name); });
        }
        if (running) fw::SleepUnlessShutdown(finalPauseMs);
        onMain([&](TKoDialogWait& w) { w.Hide(name); });
    });
}

const TScreenRegistration kRegistration(7, [](fw::TComponent* owner) { return new TForm7(owner); });

} // namespace

TForm7::TForm7(fw::TComponent* AOwner) : TDemoScreen(AOwner, 7) {
    KoDialogWait1 = new TKoDialogWait(this);
    KoDialogWait1->SetName("KoDialogWait1");
    TKoDialogWait* w = KoDialogWait1;
    // redText sets only Font; Fill, Stroke and Opacity keep their defaults.
    const TWaitLook standard, redText{kRedColor}, redPanel{kWhite, kRedColor, kSilver},
        halfRed{kWhite, kRedColor, kRedColor, 0.6f};
    const std::vector<TScreenEntryDef> entries{
        {"Text1", "打开等待对话框01(线程中干活，文字多次更新)"},
        {"Text2", "打开等待对话框02(线程中干活，文字不变)"},
        {"Text3", "打开等待对话框03(线程中干活，文字进度)"},
        {"Text4", "打开等待对话框04(指定文字颜色)"},
        {"Text5", "打开等待对话框05(指定文字颜色，背景颜色)"},
        {"Text6", "打开等待对话框06(多次调用)"},
        {"Text7", "打开等待对话框05(指定文字颜色，背景颜色，半透明)"},
    };
    const std::vector<std::function<void()>> taps{
        [=] {
            RunWaitWorker(w, "", kComputing, standard,
                          {{2000, "正在计算，请稍后… 10%"}, {2000, "正在计算，请稍后… 200000000000%"},
                           {2000, "正在计算，请稍后… 30%"}, {2000, "正在计算，请稍后… 100%"}},
                          0);
        },
        [=] { RunWaitWorker(w, "", kComputing, standard, {}, 5000); },
        [=] { RunWaitWorker(w, "", kComputing, standard, ProgressSteps(), 0); },
        [=] { RunWaitWorker(w, "", kComputing, redText, ProgressSteps(), 0); },
        [=] {
            w->Show(kComputing, "", redPanel.Font, redPanel.Fill, redPanel.Stroke, redPanel.Opacity);
            RunWaitWorker(w, "", "", standard, ProgressSteps(), 0);
        },
        [=] {
            // Two workers run at once: the unnamed panel for 5 s and the one named 01 for 3 s,
            // each hidden by its own name.
            RunWaitWorker(w, "", kComputing, redPanel, {}, 5000);
            RunWaitWorker(w, "01", "正在提交，请稍后…", standard, {}, 3000);
        },
        [=] {
            w->Show(kComputing, "", halfRed.Font, halfRed.Fill, halfRed.Stroke, halfRed.Opacity);
            RunWaitWorker(w, "", "", standard, ProgressSteps(), 0);
        },
    };
    const std::vector<TKoButton*> buttons = AddEntries(*this, entries);
    // Buttons and taps are paired by index, so taps needs at least as many items as entries, in
    // the same order.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->OnClick = [tap = taps[i]](fw::TComponent*) { tap(); };
    AddMemo(*this, "Memo1", kContactNote, kContactNoteHeight);
}

} // namespace pkokit
