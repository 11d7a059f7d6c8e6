#pragma once
// Screen 7: the wait panel: prompts updated from worker threads, progress counts, own
// colours, half-transparent panels and two named panels at once.

#include "DemoScreen.h"

#include <kokit/dialogs/KoDialogWait.h>

#include <string>
#include <vector>

namespace pkokit {

/// The contact note under the entries of the wait and toast screens.
inline const std::vector<std::string> kContactNote{
    "联系与反馈：", "这些演示屏幕由本项目的开发者编写，", "问题与建议请在项目的问题列表中提出。"};
inline constexpr float kContactNoteHeight = 90;

class TForm7 : public TDemoScreen {
public:
    explicit TForm7(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogWait* KoDialogWait1 = nullptr;
};

} // namespace pkokit
