#pragma once
// The main runtime's window: its content view, styling, the prompt panel and the host channels.
#include "runner/runtime_window.h"
#include "runner/snooze_prompt.h"

#include <memory>

namespace lumivanta {

class MainWindow final : public RuntimeWindow
{
public:
    MainWindow();
    ~MainWindow() override;

    static constexpr QSize kInitialSize{1200, 800};

    SnoozePrompt *snoozePrompt() const { return _snoozePrompt.get(); }

private:
    std::unique_ptr<SnoozePrompt> _snoozePrompt;
};

} // namespace lumivanta
