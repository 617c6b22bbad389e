/*
 * Keeps preferences in one INI file, checked once on opening and then reopened by path for each
 * read and write. open() sorts failures into two kinds: PreferencesFormatError for a file that
 * cannot be read or parsed, plain AppError for the rest. The typed getters accept both native
 * values and INI text, since the file itself keeps no number or boolean type.
 */
#include "platform/ini_preferences_store.h"

#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace lumivanta {

namespace {

// Every operation uses a fresh QSettings, so each read sees the file as it is now (Qt shares
// the parsed file between instances and parses again only when the file changed).
class IniPreferences final : public Preferences
{
public:
    explicit IniPreferences(QString file) : _file(std::move(file)) {}

    std::optional<qint64> getInt(const QString &key) const override
    {
        const QVariant v = read(key);
        // An absent key gives an invalid variant, which falls through to the default branch and so
        // to none.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return v.toLongLong();
        case QMetaType::QString: {
            bool ok = false;
            // The whole text must be a decimal number within 64 bits: "42" gives 42, while "42x",
            // an empty text or a number too large gives none, not 0.
            const qint64 n = v.toString().toLongLong(&ok);
            return ok ? std::optional<qint64>(n) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    std::optional<bool> getBool(const QString &key) const override
    {
        const QVariant v = read(key);
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString();
            // The match is exact, so "True" or "1" gives none.
            if (s == QLatin1String("true"))
                return true;
            if (s == QLatin1String("false"))
                return false;
        }
        return std::nullopt;
    }

    std::optional<QString> getString(const QString &key) const override
    {
        const QVariant v = read(key);
        if (v.typeId() == QMetaType::QString)
            return v.toString();
        // An unquoted text with commas reads back as a list; it is still that text.
        if (v.typeId() == QMetaType::QStringList)
            return v.toStringList().join(QLatin1Char(','));
        return std::nullopt;
    }

    void setInt(const QString &key, qint64 value) override { write(key, value); }
    void setBool(const QString &key, bool value) override { write(key, value); }
    void setString(const QString &key, const QString &value) override { write(key, value); }

private:
    QVariant read(const QString &key) const
    {
        QSettings settings(_file, QSettings::IniFormat);
        return settings.value(key);
    }

    void write(const QString &key, const QVariant &value)
    {
        QSettings settings(_file, QSettings::IniFormat);
        settings.setValue(key, value);
        // Writes the change out now instead of when the object is destroyed, so that status() can
        // report a failed write to the caller.
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            throw AppError(QStringLiteral("cannot write the preferences file %1").arg(_file));
    }

    QString _file;
};

} // namespace

QString IniPreferencesStore::defaultFile() { return folders::configHome() + QStringLiteral("/lumivanta/preferences.ini"); }

IniPreferencesStore::IniPreferencesStore(QString file) : _file(std::move(file)) {}

std::unique_ptr<Preferences> IniPreferencesStore::open()
{
    const QFileInfo info(_file);
    // Checked before the file is opened, so a folder gives a plain AppError and not the format
    // error, which would mark it as data that may be set aside.
    if (info.isDir())
        throw AppError(QStringLiteral("cannot open the preferences: %1 is a folder").arg(_file));
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to bring
    // that case to the open below, where it fails. A file that is simply absent skips this block
    // and opens as an empty store.
    if (info.exists() || info.isSymLink()) {
        QFile file(_file);
        if (!file.open(QIODevice::ReadOnly))
            throw PreferencesFormatError(QStringLiteral("cannot read the preferences file %1: %2").arg(_file, file.errorString()));
    }
    {
        // Parsing only; this instance holds no changes, so it writes nothing.
        QSettings settings(_file, QSettings::IniFormat);
        settings.allKeys();
        switch (settings.status()) {
        case QSettings::NoError:
            break;
        case QSettings::FormatError:
            throw PreferencesFormatError(QStringLiteral("the preferences file %1 cannot be parsed").arg(_file));
        case QSettings::AccessError:
            throw AppError(QStringLiteral("cannot open the preferences file %1").arg(_file));
        }
    }
    return std::make_unique<IniPreferences>(_file);
}

} // namespace lumivanta
