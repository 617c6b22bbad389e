#pragma once
// The runtime of a break overlay: a transparent full-screen window on one further display that
// shows the break's countdown while the main runtime says so.
#include <QCoroTask>
#include <QPointF>
#include <QString>
#include <optional>

namespace lumivanta {

struct BreakWindowArguments
{
    std::optional<QPointF> position;
    int monitorId = -1;
    QString languageCode = QStringLiteral("en");
    bool dark = false;

    bool operator==(const BreakWindowArguments &) const = default;
};

// Reads "multi_window|<x>,<y>|<monitor id>|<language>|<theme>"; whatever cannot be read keeps
// its default, and an unreadable coordinate ends the reading there.
BreakWindowArguments readBreakWindowArguments(const QString &argument);

// The position as the start-up log shows it: "(x, y)", or "null".
QString positionText(const std::optional<QPointF> &position);

// Reads the argument, places and dresses the window, and shows the overlay screen in it;
// completes once the screen is in the window.
QCoro::Task<> runBreakWindow(QString argument);

} // namespace lumivanta
