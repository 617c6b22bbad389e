#pragma once
// A break screen over a timer service with the real session store, the settings over preferences
// in memory and the fake window service; the timer runs one-minute focus periods and breaks.
#include "app/l10n/locale_frame.h"
#include "app/screens/break_screen.h"
#include "app/screens/outlined_button.h"
#include "app/screens/snooze_widget.h"
#include "app/utils/theme_style.h"
#include "tests/support/timer_harness.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <memory>

namespace lumivanta::test {

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void useTheme(bool dark)
{
    applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()),
               dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
}

class BreakScreenTest : public TimerTest
{
protected:
    BreakScreenTest()
    {
        useTheme(false);
        setPref("focus_duration_minutes", 1);
        setPref("break_duration_minutes", 1);
        start();
    }

    // The page as the home screen creates it on entering the break page.
    BreakScreen &open(QSize size = SnoozeWidget::panelSize)
    {
        screen = std::make_unique<BreakScreen>(BreakScreen::Deps{&timer(), settings.get(), &navigation, &windows});
        screen->resize(size);
        screen->show();
        settle();
        return *screen;
    }

    // A focus period 10 s before its end, with the prompt up.
    void focusToPrompt()
    {
        wait(timer().startFocus());
        run(51);
    }
    std::int64_t focusId() const { return stateIs<TimerFocusing>()->sessionId; }

    // The prompt's button labels in order.
    QStringList labels() const
    {
        QStringList out;
        for (const OutlinedButton *b : screen->snoozeWidget()->buttons())
            out << b->label();
        return out;
    }
    OutlinedButton *button(const QString &label) const
    {
        for (OutlinedButton *b : screen->snoozeWidget()->buttons())
            if (b->label() == label)
                return b;
        return nullptr;
    }

    LocaleFrame frame{LocaleFrame::mainLanguages};
    std::unique_ptr<BreakScreen> screen;
};

} // namespace lumivanta::test
