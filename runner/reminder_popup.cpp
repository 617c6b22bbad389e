/*
 * Moves an extra window's content view into a transparent panel on the first "show", then
 * repositions, fades and finally closes that panel on request. The window, view and panel are
 * watched through guarded pointers, since each can go away on its own. A fade replies only when it
 * ends, through a latch that a newer fade or a close also releases.
 */
#include "runner/reminder_popup.h"

#include "runner/frame_arguments.h"

#include <QTimer>

namespace lumivanta {

ReminderPopup::ReminderPopup(RuntimeWindow *window, std::function<void()> shutdownRuntime,
                             ActivityProbe isApplicationActive)
    : _controller(window->contentView()), _pluginWindow(window), _shutdown(std::move(shutdownRuntime)),
      _isActive(std::move(isApplicationActive))
{
    _fade.setPropertyName("windowOpacity");
}

std::shared_ptr<ReminderPopup> ReminderPopup::attach(RuntimeWindow *window, BinaryMessenger &messenger,
                                                     std::function<void()> shutdownRuntime)
{
    auto popup = std::make_shared<ReminderPopup>(window, std::move(shutdownRuntime));
    MethodChannel channel(QStringLiteral("lumivanta/popup"), messenger);
    channel.setMethodCallHandler([popup](MethodCall call) { return popup->handle(std::move(call)); });
    return popup;
}

QuietPanel *ReminderPopup::adopt()
{
    // Also fails while the view is lent out, so a view is never adopted twice.
    if (!_controller || !_pluginWindow || !_pluginWindow->holdsContentView())
        return nullptr;
    auto *panel = new QuietPanel;
    // The panel starts invisible: "show" only places it, and a later "fade" has to raise the
    // opacity.
    panel->setWindowOpacity(0);
    // Sampled before the window is hidden and the panel appears, as the baseline that "tookFocus"
    // compares with.
    _wasActive = _isActive();
    _pluginWindow->hide();
    // Hover reaches the runtime although the panel never has the focus.
    _controller->setMouseTracking(true);
    _controller->setAttribute(Qt::WA_Hover);
    panel->setContent(_pluginWindow->lendContentView(panel));
    _panel = panel;
    return panel;
}

QCoro::Task<QCborValue> ReminderPopup::handle(MethodCall call)
{
    const QString &method = call.method;
    if (method == QLatin1String("show")) {
        const std::optional<QRectF> frame = frameArguments(call);
        if (!frame)
            throwBadFrame();
        QuietPanel *panel = _panel ? _panel.data() : adopt();
        if (!panel)
            throw PlatformException(QStringLiteral("no_view"), QStringLiteral("the reminder's view is gone"));
        panel->setGeometry(toScreen(*frame));
        panel->showQuietly();
    } else if (method == QLatin1String("fade")) {
        const FadeArguments fadeTo = fadeArguments(call);
        co_await fade(fadeTo.opacity, fadeTo.milliseconds);
    } else if (method == QLatin1String("tookFocus")) {
        co_return QCborValue(_isActive() && !_wasActive);
    } else if (method == QLatin1String("close")) {
        // Never inside the channel call itself: the reply goes first.
        QTimer::singleShot(0, &_fade, [this] { close(); });
    } else {
        throw MissingPluginException(method);
    }
    co_return QCborValue(QCborValue::Null);
}

QCoro::Task<> ReminderPopup::fade(double opacity, int milliseconds)
{
    if (!_panel)
        co_return;
    // stop() on an unfinished animation emits no finished signal, so without this release the
    // earlier caller would wait forever.
    if (_fadeEnded) // an earlier fade that is cut short still gets its reply
        _fadeEnded->release();
    _fade.stop();
    if (milliseconds == 0) {
        _panel->setWindowOpacity(opacity);
        co_return;
    }
    // The coroutine keeps its own reference, so the latch outlives a newer fade replacing
    // _fadeEnded. The connection holds only a raw pointer and goes away with the latch, its
    // context object.
    auto ended = std::make_shared<Latch>();
    _fadeEnded = ended;
    QObject::connect(&_fade, &QAbstractAnimation::finished, ended.get(), [latch = ended.get()] { latch->release(); });
    _fade.setTargetObject(_panel);
    // Starting from the present opacity avoids a jump: a fade to 1 cut short at 0.4 by a fade to 0
    // continues from 0.4.
    _fade.setStartValue(_panel->windowOpacity());
    _fade.setEndValue(opacity);
    _fade.setDuration(milliseconds);
    _fade.start();
    co_await ended->wait();
}

void ReminderPopup::close()
{
    if (!_panel)
        return;
    QPointer<QuietPanel> panel = _panel;
    // Cleared at once, so a second close does nothing. A "show" before the view is back fails with
    // "no_view".
    _panel = nullptr;
    _fade.stop();
    if (_fadeEnded)
        _fadeEnded->release();
    panel->hide();
    if (_pluginWindow)
        _pluginWindow->close();
    // The view goes home before the panel is deleted, because as the panel's child it would be
    // destroyed with it.
    QTimer::singleShot(0, &_fade, [this, panel] {
        if (panel) {
            panel->clearContent();
            if (_pluginWindow)
                _pluginWindow->takeBackContentView();
        }
        if (_shutdown)
            _shutdown();
        if (panel)
            panel->deleteLater();
    });
}

} // namespace lumivanta
