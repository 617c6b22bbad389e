/*
 * Takes the first window-id flag that has a value and turns it into a positive number or nothing.
 */
#include "runner/window_id_argument.h"

namespace lumivanta {

std::optional<qint64> windowIdArgument(const QStringList &arguments)
{
    const QString flag = QStringLiteral("--window-id");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == flag && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (arguments[i].startsWith(flag + QLatin1Char('=')))
            value = arguments[i].mid(flag.size() + 1);
        else
            continue;
        bool ok = false;
        const qint64 id = value.toLongLong(&ok);
        // The first match decides: "--window-id 0" gives nothing even when a valid flag follows.
        return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace lumivanta
