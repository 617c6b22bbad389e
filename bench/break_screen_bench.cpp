// CPU time of the break faces while shown: the full-screen break panel with its activities in
// motion and its countdown rolling once a second, and the snooze prompt with its bar.
#include "app/screens/break_widget.h"
#include "app/screens/snooze_widget.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace lumivanta;

namespace {

// Counts the paints of the widget it watches.
class PaintMeter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds` and returns the CPU time used per second of wall time.
double measure(int seconds, const std::function<void(int)> &everySecond)
{
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds();
    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { everySecond(++tick); });
    timer.start(1000);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - before) / (wall.elapsed() / 1000.0);
}

QString mmss(int s) { return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0')); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyTheme(app, AppTheme::lightTheme());
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

    {
        AmbientBackground background;
        background.setPrimaryWash(AppColor::balmOn(Brightness::light));
        background.setSecondaryWash(hexColor(0x0F7D68));
        auto *centre = new QWidget;
        auto *grid = new QGridLayout(centre);
        auto *panel = new BreakWidget;
        grid->addWidget(panel, 0, 0, Qt::AlignCenter);
        background.setChild(centre);
        background.resize(1280, 800);
        panel->setRemainingText(mmss(300));
        panel->setProgress(1);
        background.show();
        measure(5, [](int) {}); // the first pictures, and every motion under way
        PaintMeter meter;
        panel->installEventFilter(&meter);
        const double load = measure(seconds, [&](int t) {
            panel->setRemainingText(mmss(300 - t));
            panel->setProgress((300 - t) / 300.0);
        });
        std::printf("break panel shown, 1280 x 800: %.1f %% of one core, %d backdrop passes, %.1f panel paints a second\n",
                    load * 100, panel->backdropFilterCount(), meter.paints / double(seconds));
        background.hide();
        std::printf("break panel hidden: %.1f %% of one core\n", measure(seconds, [&](int) {}) * 100);
    }
    {
        SnoozeWidget prompt;
        prompt.setCanSnooze(true);
        prompt.setCanSkip(true);
        prompt.resize(SnoozeWidget::panelSize);
        prompt.show();
        const double load = measure(std::min(seconds, 10), [&](int t) { prompt.setRemainingText(mmss(10 - t)); });
        std::printf("snooze prompt shown, 460 x 140: %.1f %% of one core\n", load * 100);
    }
    return 0;
}
