#pragma once
// The end of a "rest of the day" hold and how a hold's end is written; shared by the on-hold
// sheet, the menu bar and the timer display.
#include <QDateTime>
#include <QString>

namespace lumivanta {

class SettingsService;

// Today's end of working hours while within them, else the next local midnight.
QDateTime restOfDayEnd(const QDateTime &now, const SettingsService &settings);

// "14:30"; on another calendar day than `now`, with the short weekday first ("Mon 08:00").
QString formatHoldUntil(const QDateTime &moment, const QString &languageCode, const QDateTime &now);
QString formatHoldUntil(const QDateTime &moment, const QString &languageCode);

} // namespace lumivanta
