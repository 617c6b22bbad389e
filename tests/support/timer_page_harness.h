#pragma once
// The timer page's views over a real timer service (see TimerTest): the services they act
// through, the language and theme to draw in, taps, and rows seeded straight into the database.
#include "app/l10n/locale_frame.h"
#include "app/screens/timer/timer_page_services.h"
#include "tests/support/timer_harness.h"

#include <QPoint>
#include <memory>

class QWidget;

namespace lumivanta {
class StopSessionDialog;
}

namespace lumivanta::test {

class TimerPageTest : public TimerTest
{
protected:
    TimerPageTest();
    ~TimerPageTest() override;

    TimerPageServices services() { return {&timer(), &navigation, database.get(), &windows}; }
    // Switches the language and lets the views relabel.
    void language(const char *code);
    void theme(bool dark);

    // A press and release of the left button at `at` (the widget's centre by default).
    static void tap(QWidget *widget, std::optional<QPoint> at = std::nullopt);
    // Runs posted events and deletions.
    static void settle();
    // Shows the window and ends the animations its first showing starts.
    static void showSettled(QWidget &window);
    // The stop dialog open over `window`, or null.
    static StopSessionDialog *openDialog(QWidget &window);

    // Today's rows, written straight into the database (start times from 08:00 on).
    void seedFocusRows(int count);
    void seedBreakRow(const char *type);

    LocaleFrame frame{LocaleFrame::mainLanguages};
};

} // namespace lumivanta::test
