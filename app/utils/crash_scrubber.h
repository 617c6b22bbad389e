#pragma once
// Cleans what leaves the computer: e-mail addresses and home-folder paths in texts, sensitive
// keys in maps, and the event filter run before every error report is sent.
#include "platform/crash_event.h"

#include <QRegularExpression>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace lumivanta {

// Words that make a key sensitive when its lower-cased form contains one of them.
enum class SensitiveWords {
    context, // context maps of reported errors (12 words)
    event,   // event tags and breadcrumb data (7 words)
};
bool isSensitiveKey(const QString &key, SensitiveWords words);

// The user's home-folder patterns, built once per runtime: $USERPROFILE, $HOME (each when
// longer than 3 characters), a Windows profile folder, a Unix home folder.
const std::vector<QRegularExpression> &_profilePaths();

// E-mail addresses become "[EMAIL]", then home-folder paths "~". A null text stays null.
QString _scrubContent(const QString &text);

// A copy without sensitive entries (event words); texts scrubbed, nested maps filtered.
QVariantMap _filterSensitiveMap(const std::optional<QVariantMap> &map);

// The before-send hook: drops layout-overflow reports; otherwise the event with the user
// "anonym", without sensitive tags, with scrubbed breadcrumbs, message and exception texts,
// and a generic device.
std::optional<CrashEvent> filterSensitiveData(CrashEvent event);

} // namespace lumivanta
