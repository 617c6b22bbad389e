#include "platform/x11_idle_source.h"

#include "core/errors.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QTimer>
#include <coroutine>
#include <cstdlib>
#include <qguiapplication_platform.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>

namespace lumivanta {

struct X11IdleSource::Connection
{
    Connection(xcb_connection_t *c, bool owned, xcb_window_t root) : c(c), owned(owned), root(root) {}
    ~Connection()
    {
        if (owned)
            xcb_disconnect(c);
    }
    xcb_connection_t *c;
    bool owned;
    xcb_window_t root;
};

namespace {

// Resumes its waiter after the event loop has slept and woken up again (whatever woke it, once
// that is handled), or at the deadline when nothing does.
class WakeUpWaiter
{
public:
    explicit WakeUpWaiter(std::chrono::milliseconds deadline)
    {
        _deadline.setSingleShot(true);
        _deadline.setTimerType(Qt::PreciseTimer);
        _deadline.setInterval(std::max(deadline, std::chrono::milliseconds(0)));
        QObject::connect(&_deadline, &QTimer::timeout, &_context, [this] { resume(); });
        if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance()) {
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &_context, [this] { _slept = true; });
            QObject::connect(loop, &QAbstractEventDispatcher::awake, &_context, [this] {
                if (_slept)
                    resume();
            });
        }
    }

    void wait(std::coroutine_handle<> waiter)
    {
        _waiter = waiter;
        _deadline.start();
    }

private:
    void resume()
    {
        _deadline.stop();
        QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &_context, nullptr);
        // The waiter may end this object's life: nothing of it is touched afterwards.
        if (std::coroutine_handle<> waiter = std::exchange(_waiter, nullptr))
            waiter.resume();
    }

    QObject _context;
    QTimer _deadline;
    std::coroutine_handle<> _waiter;
    bool _slept = false;
};

// The awaitable form of WakeUpWaiter.
class NextWakeUp
{
public:
    explicit NextWakeUp(std::chrono::milliseconds deadline) : _waiter(std::make_unique<WakeUpWaiter>(deadline)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { _waiter->wait(waiter); }
    void await_resume() const noexcept {}

private:
    std::unique_ptr<WakeUpWaiter> _waiter;
};

// The root window of the display's screen `number` (the default one of the display name).
xcb_window_t rootOf(xcb_connection_t *c, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screens.rem > 0; xcb_screen_next(&screens), --number) {
        if (number == 0)
            return screens.data->root;
    }
    return XCB_NONE;
}

} // namespace

std::unique_ptr<X11IdleSource> X11IdleSource::fromApplication(QString *reason)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen plugin hands out the interface too, with no display behind it.
    Display *display = x11 ? x11->display() : nullptr;
    if (!display) {
        *reason = QStringLiteral("no X11 display (platform \"%1\")").arg(QGuiApplication::platformName());
        return nullptr;
    }
    // A connection of its own: its replies are read by the querying thread itself, without
    // waking the toolkit's event reader thread and handing over to this one.
    QString ownReason;
    if (auto own = open(QByteArray(DisplayString(display)), &ownReason))
        return own;
    return bind(x11->connection(), false, DefaultScreen(display), reason);
}

std::unique_ptr<X11IdleSource> X11IdleSource::open(const QByteArray &displayName, QString *reason)
{
    int screen = 0;
    xcb_connection_t *c = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screen);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        *reason = QStringLiteral("cannot open X11 display \"%1\"").arg(QString::fromLocal8Bit(displayName));
        return nullptr;
    }
    return bind(c, true, screen, reason);
}

std::unique_ptr<X11IdleSource> X11IdleSource::bind(xcb_connection_t *c, bool owned, int screen, QString *reason)
{
    auto connection = std::make_shared<Connection>(c, owned, rootOf(c, screen));
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!extension || !extension->present) {
        *reason = QStringLiteral("the X server has no MIT-SCREEN-SAVER extension");
        return nullptr;
    }
    if (connection->root == XCB_NONE) {
        *reason = QStringLiteral("the X server has no screen %1").arg(screen);
        return nullptr;
    }
    std::unique_ptr<X11IdleAlarm> alarm = owned ? X11IdleAlarm::create(c) : nullptr;
    return std::unique_ptr<X11IdleSource>(new X11IdleSource(std::move(connection), std::move(alarm)));
}

X11IdleSource::X11IdleSource(std::shared_ptr<Connection> connection, std::unique_ptr<X11IdleAlarm> alarm)
    : _connection(std::move(connection)), _alarm(std::move(alarm))
{
}

X11IdleSource::~X11IdleSource() = default;

QString X11IdleSource::name() const
{
    return _alarm ? QStringLiteral("X11 screen saver extension, SYNC idle alarm") : QStringLiteral("X11 screen saver extension");
}

QCoro::Task<std::optional<int>> X11IdleSource::idleSeconds()
{
    using Clock = std::chrono::steady_clock;
    // Held by the query, so that a source destroyed meanwhile leaves the connection open until it ends.
    const std::shared_ptr<Connection> connection = _connection;
    xcb_connection_t *c = connection->c;
    const xcb_screensaver_query_info_cookie_t cookie = xcb_screensaver_query_info(c, connection->root);
    xcb_flush(c);
    const Clock::time_point latest = Clock::now() + kLatestRead;

    void *answer = nullptr;
    xcb_generic_error_t *error = nullptr;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(latest - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c)) {
            answer = xcb_screensaver_query_info_reply(c, cookie, &error);
            break;
        }
        NextWakeUp wake(left);
        co_await std::move(wake);
        if (xcb_poll_for_reply(c, cookie.sequence, &answer, &error) != 0)
            break;
    }
    std::free(error);
    auto *reply = static_cast<xcb_screensaver_query_info_reply_t *>(answer);
    if (!reply)
        throw AppError(QStringLiteral("the screen saver query failed"));
    const std::uint64_t idleMs = reply->ms_since_user_input;
    std::free(reply);
    co_return secondsFromMilliseconds(idleMs);
}

} // namespace lumivanta
