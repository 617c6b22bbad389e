// The preferences file as any program or person may have left it: opening never crashes; data it
// reports unparsable either has nothing readable or, once its readable entries are kept, opens.
#include "platform/ini_preferences_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace lumivanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("preferences.ini"));
    const QString aside = file + QStringLiteral(".corrupt");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    IniPreferencesStore store(file);
    std::unique_ptr<Preferences> prefs;
    try {
        prefs = store.open();
    } catch (const PreferencesFormatError &) {
        if (store.keepReadable(aside))
            prefs = store.open(); // a format error now is a fault: it escapes and stops the run
    }
    if (prefs) {
        for (const char *key : {"focus_duration_minutes", "is_dark_mode", "working_hours_days", "last_active_timestamp"}) {
            (void)prefs->getInt(QLatin1String(key));
            (void)prefs->getBool(QLatin1String(key));
            (void)prefs->getString(QLatin1String(key));
        }
    }
    QFile::remove(aside);
    return 0;
}
