/*
 * Turns starting at login on and off by writing or removing one desktop entry file. The file is
 * the only record of the setting: isEnabled() reads it afresh at each call, and setEnabled()
 * compares with that before it changes anything. Failures to create, write or remove are thrown as
 * AppError.
 */
#include "platform/xdg_autostart_login_item.h"

#include "core/errors.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumivanta {

QString XdgAutostartLoginItem::defaultEntryFile() { return folders::configHome() + QStringLiteral("/autostart/lumivanta.desktop"); }

// The fallback to the running program's path needs the QCoreApplication object to exist already.
XdgAutostartLoginItem::XdgAutostartLoginItem(QString entryFile, QString executable)
    : _entryFile(std::move(entryFile)),
      _executable(executable.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(executable))
{
}

bool XdgAutostartLoginItem::isEnabled() const
{
    QFile file(_entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Whole trimmed lines are compared, and one of these anywhere in the file is enough. A
        // file that cannot be opened counts as disabled too.
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

void XdgAutostartLoginItem::setEnabled(bool enabled)
{
    // Disabling leaves an entry that is present but hidden as it is, since that already counts as
    // disabled; enabling replaces such an entry whole.
    if (enabled == isEnabled())
        return;
    if (!enabled) {
        QFile file(_entryFile);
        if (!file.remove())
            throw AppError(QStringLiteral("cannot remove %1: %2").arg(_entryFile, file.errorString()));
        return;
    }
    const QString folder = QFileInfo(_entryFile).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("cannot create %1").arg(folder));
    QSaveFile file(_entryFile);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("cannot write %1: %2").arg(_entryFile, file.errorString()));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Lumivanta\n"
                                         "Comment=Focus timer with breaks, wellness reminders and a daily health score\n"
                                         "Comment[de]=Fokus-Timer mit Pausen, Gesundheitserinnerungen und einem täglichen Gesundheitswert\n"
                                         "Icon=lumivanta\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(_executable));
    file.write(entry.toUtf8());
    // QSaveFile puts the new text in place only here, and an earlier write error makes this call
    // fail as well, so the write above needs no check of its own.
    if (!file.commit())
        throw AppError(QStringLiteral("cannot write %1: %2").arg(_entryFile, file.errorString()));
}

QString XdgAutostartLoginItem::execValue(const QString &executable)
{
    // The argument is always quoted: inside the quotes ", `, $ and \ take a backslash, and a
    // literal % is written %%. The string-value escapes are applied to the result.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');

    // This pass must come second, because it also doubles the backslashes added above: a$b becomes
    // "a\$b" and then "a\\$b", and a single backslash in the path ends up as four.
    QString value;
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

} // namespace lumivanta
