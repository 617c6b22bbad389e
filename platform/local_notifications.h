#pragma once
// The desktop's local notifications: set-up with action categories, the permission answer,
// how the application was launched, cancelling, and the response to a chosen action.
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lumivanta {

struct NotificationAction
{
    QString id;
    QString title;
    bool bringsToForeground = true;
};

// A named set of actions that a notification can carry.
struct NotificationCategory
{
    QString id;
    QList<NotificationAction> actions;
};

struct NotificationPermissions
{
    bool alert = false;
    bool sound = false;
    bool badge = false;
    bool provisional = false;
    bool critical = false;
    bool appNotificationSettings = false;
};

// What a notification shows while the application is in the foreground.
struct ForegroundPresentation
{
    bool alert = false;
    bool sound = false;
    bool badge = false;
    bool banner = false;
    bool list = false;
};

enum class NotificationResponseType { selectedNotification, selectedNotificationAction };

inline QString toString(NotificationResponseType type)
{
    return type == NotificationResponseType::selectedNotification ? QStringLiteral("selectedNotification")
                                                                  : QStringLiteral("selectedNotificationAction");
}

struct NotificationResponse
{
    QString actionId;
    QString payload; // null when the notification carried none
    NotificationResponseType type = NotificationResponseType::selectedNotificationAction;
};

struct NotificationLaunchDetails
{
    bool didLaunchFromNotification = false;
    std::optional<NotificationResponse> response;
};

struct NotificationSetup
{
    NotificationPermissions permissions;
    ForegroundPresentation foreground;
    QList<NotificationCategory> categories;
    std::function<void(NotificationResponse)> onResponse;
};

class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;

    // Sets the facility up; gives the permission answer, none when the desktop gave none. A desktop
    // without notifications is an answer, not a failure.
    virtual QCoro::Task<std::optional<bool>> initialize(NotificationSetup setup) = 0;
    // Asks for the permissions again; none when there is no answer.
    virtual QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissions permissions) = 0;
    virtual QCoro::Task<NotificationLaunchDetails> launchDetails() = 0;
    // Withdraws this application's notification with the given id.
    virtual QCoro::Task<> cancel(int id) = 0;
};

} // namespace lumivanta
