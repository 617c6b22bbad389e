#include "platform/x11_idle_source.h"

#include "core/errors.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace lumivanta {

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
    return bind(display, false, reason);
}

std::unique_ptr<X11IdleSource> X11IdleSource::open(const QByteArray &displayName, QString *reason)
{
    Display *display = XOpenDisplay(displayName.constData());
    if (!display) {
        *reason = QStringLiteral("cannot open X11 display \"%1\"").arg(QString::fromLocal8Bit(displayName));
        return nullptr;
    }
    auto source = bind(display, true, reason);
    if (!source)
        XCloseDisplay(display);
    return source;
}

std::unique_ptr<X11IdleSource> X11IdleSource::bind(Display *display, bool owned, QString *reason)
{
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        *reason = QStringLiteral("the X server has no MIT-SCREEN-SAVER extension");
        return nullptr;
    }
    return std::unique_ptr<X11IdleSource>(new X11IdleSource(display, owned));
}

X11IdleSource::~X11IdleSource()
{
    if (_owned)
        XCloseDisplay(_display);
}

QString X11IdleSource::name() const { return QStringLiteral("X11 screen saver extension"); }

QCoro::Task<std::optional<int>> X11IdleSource::idleSeconds()
{
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    if (!info)
        throw AppError(QStringLiteral("out of memory for the screen saver info"));
    const Status ok = XScreenSaverQueryInfo(_display, DefaultRootWindow(_display), info);
    const unsigned long idleMs = info->idle;
    XFree(info);
    if (!ok)
        throw AppError(QStringLiteral("XScreenSaverQueryInfo failed"));
    co_return secondsFromMilliseconds(idleMs);
}

} // namespace lumivanta
