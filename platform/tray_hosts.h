#pragma once
// Whether the desktop has a host for tray icons now, and word when one appears: a
// StatusNotifierWatcher with a registered host on the session bus, or an XEmbed system tray on
// the X server. Panels often start after the programs of the session, so the icon may only find
// its host later.
#include <QAbstractNativeEventFilter>
#include <QObject>

class QDBusServiceWatcher;

namespace lumivanta {

class TrayHosts final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    TrayHosts();
    ~TrayHosts() override;

    static bool statusNotifierHostRegistered();
    static bool xembedTrayPresent();
    bool available() const { return statusNotifierHostRegistered() || xembedTrayPresent(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    // A watcher or a tray may have appeared; available() tells.
    void changed();

private Q_SLOTS:
    void onHostRegistered();

private:
    QDBusServiceWatcher *_watcher = nullptr;
    quint32 _managerAtom = 0;
};

} // namespace lumivanta
