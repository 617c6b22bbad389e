/*
 * Swaps the main window's content view into a quiet panel and back. The first show records the
 * activity state, focus widget and window geometry, which end uses to restore the window and to
 * tell whether the application became active meanwhile. The panel itself is kept hidden between
 * prompts and reused.
 */
#include "runner/snooze_prompt.h"

#include "runner/frame_arguments.h"

#include <QGuiApplication>

namespace lumivanta {

bool applicationIsActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

SnoozePrompt::SnoozePrompt(RuntimeWindow *window, ActivityProbe isApplicationActive)
    : _window(window), _controller(window->contentView()), _isActive(std::move(isApplicationActive))
{
}

SnoozePrompt::~SnoozePrompt()
{
    // The content view outlives the panel: it goes home first.
    end();
}

void SnoozePrompt::show(const QRectF &frame)
{
    if (!_window || !_controller)
        return;
    if (!_panel)
        _panel = std::make_unique<QuietPanel>();
    // Only the move into the panel records state; a repeated show must not overwrite it with the
    // state during the prompt.
    if (!_panel->content()) {
        _wasActive = _isActive();
        _firstResponder = _window->focusWidget();
        _window->hide();
        _windowFrame = _window->geometry();
        _panel->setContent(_window->lendContentView(_panel.get()));
    }
    _panel->setGeometry(toScreen(frame));
    _panel->showQuietly();
}

bool SnoozePrompt::end()
{
    // Without a running prompt this does nothing, so the destructor can call it unconditionally.
    if (!_window || !_controller || !_panel || !_panel->content())
        return false;
    _panel->hide();
    _panel->clearContent();
    _window->takeBackContentView();
    _window->setGeometry(_windowFrame);
    // The widget may have been deleted or moved to another window while the prompt was up.
    if (_firstResponder && _firstResponder->window() == _window)
        _firstResponder->setFocus();
    return _isActive() && !_wasActive;
}

QCoro::Task<QCborValue> SnoozePrompt::handle(MethodCall call)
{
    if (call.method == QLatin1String("show")) {
        const std::optional<QRectF> frame = frameArguments(call);
        if (!frame)
            throwBadFrame();
        show(*frame);
        co_return QCborValue(QCborValue::Null);
    }
    if (call.method == QLatin1String("end"))
        co_return QCborValue(end());
    throw MissingPluginException(call.method);
}

} // namespace lumivanta
