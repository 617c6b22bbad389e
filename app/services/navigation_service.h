#pragma once
// Which page the main window shows, as a cell that services set and the home screen follows.
#include <QCoroTask>
#include <QPointer>
#include <QProperty>
#include <QWidget>

namespace lumivanta {

// The pages of the main window, in this order.
enum class NavigationItem { timer, health, statistics, settings, settingsTimer, breakTime, debug, reminder };

// Marks the root navigator of the main runtime. The root application binds its navigator widget;
// holders of the key reach it without holding the screen.
class NavigatorKey
{
public:
    void bind(QWidget *navigator) { _navigator = navigator; }
    // The bound navigator, or null before binding and after it is destroyed.
    QWidget *currentContext() const { return _navigator.data(); }

private:
    QPointer<QWidget> _navigator;
};

class NavigationService
{
public:
    // Notifies its readers only when it changes to another page.
    QProperty<NavigationItem> currentItem{NavigationItem::timer};
    NavigatorKey navigatorKey;

    void navigateTo(NavigationItem item);
    QCoro::Task<> navigateToTimer();
    QCoro::Task<> navigateToBreak();
    QCoro::Task<> navigateToSettings();

    // The root navigator's widget, or null before the root application is shown.
    QWidget *currentContext() const;
};

} // namespace lumivanta
