#pragma once
// The menu-bar half of the window and tray service: the icon, its menu with the timer's status
// line, and the menu's actions. The menu is handed to the status item again only when its
// language, status line or hold state changed, however often it is asked to refresh.
#include "platform/tray_icon.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace lumivanta {

class AppLocalizations;
class NavigationService;
class SettingsService;
class WindowTrayService;

// What the menu reads from the timer.
struct TrayTimerReading
{
    enum class Phase { other, focusing, onBreak };

    std::optional<QDateTime> holdUntil; // set while on hold
    bool outsideWorkingHours = false;   // the hold comes from the working hours
    Phase phase = Phase::other;
    int remainingSeconds = 0; // of the focus period or break
};

// The timer as the menu sees it: its status and the three actions the menu starts.
class TrayTimer
{
public:
    virtual ~TrayTimer() = default;
    // May throw; the menu then shows the product name.
    virtual TrayTimerReading read() = 0;
    virtual QCoro::Task<> takeBreak() = 0;
    // A manual hold until now + duration.
    virtual QCoro::Task<> suspend(std::chrono::seconds duration) = 0;
    virtual QCoro::Task<> resumeFromSuspension() = 0;
};

class TrayMenu
{
public:
    struct Deps
    {
        TrayIcon *icon = nullptr;
        SettingsService *settings = nullptr; // the language and the working hours
        NavigationService *navigation = nullptr;
        // The timer, or null while none is registered; the first call creates it. May throw.
        std::function<TrayTimer *()> timer;
        // Opens the on-hold sheet in the root navigator's context; empty while there is no sheet.
        std::function<QCoro::Task<>(QWidget *context)> showOnHoldSheet;
        std::function<void(int code)> exitProcess;
    };

    TrayMenu(WindowTrayService &windows, Deps deps);
    ~TrayMenu();

    // Icon, tooltip, first menu and listening; a failure is logged and the service goes on.
    QCoro::Task<> _setupTrayIcon();
    // Rebuilds the menu when its signature changed. A failed hand-over reaches the caller.
    QCoro::Task<> updateTrayMenu();
    void stopListening();
    // Whether the desktop shows the icon (it has a tray for it).
    bool iconShown() const { return _deps.icon && _deps.icon->isShown(); }

    // "{language}|{status}|suspended={true|false}" of the menu last handed over; empty at first.
    const QString &lastMenuSignature() const { return _lastMenuSignature; }

    void onTrayIconMouseDown();
    void onTrayIconRightMouseDown();
    void onTrayMenuItemClick(const QString &key);

    void _handleTakeBreak();
    void _handleSuspend(std::chrono::seconds duration);
    void _handleResume();

private:
    struct Status
    {
        QString line;
        bool onHold = false;
    };
    // What the menu shows follows from these alone: the language, the timer's reading in whole
    // minutes (none when there is no timer or reading it fails) and, for a hold, the day.
    struct Inputs
    {
        QString language;
        std::optional<TrayTimerReading> reading;
        QDate today;
        bool operator==(const Inputs &other) const;
    };
    std::optional<TrayTimerReading> readTimer();
    // The product name when there is no reading.
    Status readStatus(const AppLocalizations &texts, const std::optional<TrayTimerReading> &reading);
    QList<TrayMenuItem> buildItems(const AppLocalizations &texts, const Status &status);
    TrayMenuItem item(QString key, QString label, bool disabled = false);
    TrayMenuItem separator();
    void onItemChosen(int id);
    TrayTimer &timer();

    QCoro::Task<> takeBreakFromTray();
    QCoro::Task<> suspendFromTray(std::chrono::seconds duration);
    QCoro::Task<> resumeFromTray();
    QCoro::Task<> openCustomHold();
    QCoro::Task<> openSettings();
    QCoro::Task<> quit();

    WindowTrayService &_windows;
    Deps _deps;
    QString _lastMenuSignature;
    std::optional<Inputs> _lastInputs; // of the menu last handed over
    int _nextItemId = 0;
    QHash<int, QString> _keysById; // of the menu last handed over
    std::unique_ptr<QObject> _listener;
};

} // namespace lumivanta
