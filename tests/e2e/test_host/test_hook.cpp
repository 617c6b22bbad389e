/*
 * A timer reads new whole lines from the command file into a queue, and a single coroutine works
 * the queue off in file order, logging how each command ended. Window shapes go to the start-up's
 * tray service, pages to the navigation service, and popup commands over an in-process channel to
 * a popup made on first use. The timer, the coroutine and the windows share one event loop, so the
 * queue needs no lock, but new lines can arrive at each co_await.
 */
#include "tests/e2e/test_host/test_hook.h"

#include "app/services/navigation_service.h"
#include "app/services/window_tray_service.h"
#include "platform/root_view.h"
#include "app/utils/app_log.h"
#include "core/detach.h"
#include "core/errors.h"
#include "app/utils/service_locator.h"
#include "runner/main_window.h"
#include "runner/reminder_popup.h"

#include <QAbstractButton>
#include <QCborMap>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>

namespace lumivanta {

namespace {
// Returned without a parent. The object name keeps the background rule off the label inside.
QWidget *sampleContent(const QString &text, const QString &colour)
{
    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("sample"));
    root->setStyleSheet(QStringLiteral("#sample { background: %1; border-radius: 18px; }"
                                       "QLabel { color: white; font-size: 20px; }")
                            .arg(colour));
    root->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(root);
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return root;
}

// winId() creates the native window when there is none yet, so asking for the id can have that
// effect. An id of 255 reads "0xff".
QString windowId(const QWidget *w) { return w ? QStringLiteral("0x%1").arg(w->winId(), 0, 16) : QStringLiteral("none"); }

class TestHook
{
public:
    TestHook(MainWindow &window, QString path) : _window(window), _path(std::move(path)), _popupChannel(QStringLiteral("lumivanta/popup"), _popupMessenger)
    {
        _timer.setInterval(100);
        QObject::connect(&_timer, &QTimer::timeout, &_timer, [this] { poll(); });
        _timer.start();
    }

private:
    // The file is opened anew on each tick, so it may appear later than the program; until then a
    // tick does nothing.
    void poll()
    {
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        file.seek(_offset);
        const QByteArray fresh = file.readAll();
        // With "show\nhi" in the file this is 5: "show" is queued, and "hi" is read again from
        // offset 5 once its line is complete. Without a line break lastIndexOf gives -1, so this
        // is 0 and nothing is taken.
        const qsizetype end = fresh.lastIndexOf('\n') + 1; // whole lines only
        for (const QByteArray &line : fresh.left(end).split('\n')) {
            // The split leaves an empty piece after the last line break; it is dropped here
            // together with blank lines.
            if (!line.trimmed().isEmpty())
                _commands.push_back(QString::fromUtf8(line.trimmed()));
        }
        _offset += end;
        // While a command waits, the running coroutine will reach the new lines itself; a second
        // one would interleave the commands.
        if (!_running && !_commands.empty())
            detach(runCommands());
    }

    // Runs until the queue is empty, including lines that were polled while a command was waiting.
    QCoro::Task<> runCommands()
    {
        _running = true;
        while (!_commands.empty()) {
            // Copied and removed before the command runs, since a poll may append to the queue
            // while it is suspended.
            const QString line = _commands.front();
            _commands.pop_front();
            try {
                co_await run(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
                AppLog::info(QStringLiteral("test-hook"), QStringLiteral("%1 done").arg(line));
            } catch (const std::exception &e) {
                // A failure ends only its own command; the loop goes on with the next line.
                AppLog::warn(QStringLiteral("test-hook"), QStringLiteral("%1 failed").arg(line), errorText(e));
            }
        }
        _running = false;
    }

    // The start-up's own service: commands run once the program runs in the tray.
    QCoro::Task<WindowTrayService *> service()
    {
        WindowTrayService &service = getIt().get<WindowTrayService>();
        co_await service.initialize();
        co_return &service;
    }

    // Carries out one command, its words split at spaces; an exception means it failed. Missing
    // words read as empty strings.
    QCoro::Task<> run(QStringList words)
    {
        const QString command = words.value(0);
        if (command == QLatin1String("content")) {
            RootView &root = getIt().get<RootView>();
            // Sets the sample only where no root widget exists, so content that is already there
            // stays.
            if (!root.rootWidget())
                root.setRootWidget(sampleContent(QStringLiteral("Break Coming Soon – 00:09"), QStringLiteral("#0F7D68")));
        } else if (command == QLatin1String("ids")) {
            // A panel that does not exist at the moment is listed as "none"; the popup's is so
            // until the first popup command.
            AppLog::info(QStringLiteral("test-hook"),
                         QStringLiteral("windows main %1 prompt %2 popup %3")
                             .arg(windowId(&_window), windowId(_window.snoozePrompt()->panel()),
                                  windowId(_popup ? _popup->panel() : nullptr)));
        } else if (command == QLatin1String("page")) {
            // The pages no control of the program leads to.
            static const QHash<QString, NavigationItem> pages = {
                {QStringLiteral("debug"), NavigationItem::debug},
                {QStringLiteral("statistics"), NavigationItem::statistics},
                {QStringLiteral("timer"), NavigationItem::timer},
            };
            // Checked first because value() on an unknown name would quietly give a default item.
            if (!pages.contains(words.value(1)))
                throw AppError(QStringLiteral("unknown page"));
            getIt().get<NavigationService>().navigateTo(pages.value(words.value(1)));
        } else if (command == QLatin1String("locate")) {
            // The screen position of the middle of a shown button, for a real click; "#2" first
            // asks for the second of that label.
            int nth = 1;
            // Taking the word out leaves just the label: "locate #2 Start now" gives 2 and "Start
            // now". A count that is no number becomes 0 and matches no button.
            if (words.value(1).startsWith(QLatin1Char('#')))
                nth = words.takeAt(1).mid(1).toInt();
            const QString label = words.mid(1).join(QLatin1Char(' '));
            QWidget *root = getIt().get<RootView>().rootWidget();
            QAbstractButton *found = nullptr;
            // Without a root widget the list is empty and the command fails with "no button".
            for (QAbstractButton *button : root ? root->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
                // The count goes down only for a visible button with this label, since the earlier
                // conditions short-circuit.
                if (button->text() == label && button->isVisible() && --nth == 0) {
                    found = button;
                    break;
                }
            }
            if (!found)
                throw AppError(QStringLiteral("no button ") + label);
            const QPoint at = found->mapToGlobal(found->rect().center());
            AppLog::info(QStringLiteral("test-hook"), QStringLiteral("at %1 %2").arg(at.x()).arg(at.y()));
        } else if (command == QLatin1String("close")) {
            _window.close();
        } else if (command.startsWith(QLatin1String("popup-"))) {
            co_await popup(words);
        } else {
            using Shape = QCoro::Task<> (WindowTrayService::*)();
            static const QHash<QString, Shape> shapes = {
                {QStringLiteral("show"), &WindowTrayService::showWindow},
                {QStringLiteral("hide"), &WindowTrayService::hideWindow},
                {QStringLiteral("minimize"), &WindowTrayService::minimizeWindow},
                {QStringLiteral("restore-view"), &WindowTrayService::restoreMainWindowView},
                {QStringLiteral("restore-snooze"), &WindowTrayService::restoreFromSnooze},
                {QStringLiteral("break"), &WindowTrayService::showWindowBreak},
                {QStringLiteral("prompt"), &WindowTrayService::showWindowSnooze},
            };
            const Shape shape = shapes.value(command);
            // An unknown name gives a null member pointer; it is refused before the wait for the
            // service.
            if (!shape)
                throw AppError(QStringLiteral("unknown command"));
            WindowTrayService *s = co_await service();
            // As the timer does: the break page is up before the window takes a break shape.
            if (command == QLatin1String("prompt") || command == QLatin1String("break"))
                co_await getIt().get<NavigationService>().navigateToBreak();
            co_await (s->*shape)();
        }
    }

    // An extra window of this process stands in for a popup runtime's.
    QCoro::Task<> popup(QStringList words)
    {
        // Made once, by the first command that starts with "popup-", and kept for the later ones.
        if (!_popup) {
            _popupWindow = new RuntimeWindow;
            _popupWindow->contentView()->setRootWidget(sampleContent(QStringLiteral("Drink some water"), QStringLiteral("#3D6FE5")));
            // The shutdown does nothing, as no runtime of its own stands behind this window.
            _popup = ReminderPopup::attach(_popupWindow, _popupMessenger, [] {});
        }
        const QString command = words.value(0);
        QCborMap argument;
        if (command == QLatin1String("popup-show")) {
            const QStringList keys = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height")};
            // "popup-show 10 20 300 100" fills x, y, width and height in this order; a missing or
            // unreadable number becomes 0.
            for (int i = 0; i < 4; ++i)
                argument.insert(keys[i], words.value(i + 1).toDouble());
            co_await _popupChannel.invokeMethod(QStringLiteral("show"), argument);
        } else if (command == QLatin1String("popup-fade")) {
            argument.insert(QStringLiteral("opacity"), words.value(1).toDouble());
            // Whole milliseconds only: "250.5" does not parse and becomes 0.
            argument.insert(QStringLiteral("milliseconds"), words.value(2).toLongLong());
            co_await _popupChannel.invokeMethod(QStringLiteral("fade"), argument);
        } else if (command == QLatin1String("popup-close")) {
            co_await _popupChannel.invokeMethod(QStringLiteral("close"));
        } else {
            throw AppError(QStringLiteral("unknown command"));
        }
    }

    MainWindow &_window;
    QString _path;
    // Position in bytes, not characters, just after the last line break that was consumed.
    qint64 _offset = 0;
    QTimer _timer;
    std::deque<QString> _commands;
    // True from the start of runCommands until it finds the queue empty; keeps a second one from
    // starting.
    bool _running = false;
    // Must stay declared before the channel, which is constructed with it.
    InProcessMessenger _popupMessenger;
    MethodChannel _popupChannel;
    RuntimeWindow *_popupWindow = nullptr;
    std::shared_ptr<ReminderPopup> _popup;
};
} // namespace

void startTestHook(MainWindow &window, const QString &commandFile)
{
    new TestHook(window, commandFile); // lives until the process ends
}

} // namespace lumivanta
