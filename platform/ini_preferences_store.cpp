#include "platform/ini_preferences_store.h"

#include "platform/folders.h"
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return v.toLongLong();
        case QMetaType::QString: {
            bool ok = false;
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
        try {
            // Created private before the first write, so every later rewrite keeps its mode.
            private_files::ensureFolder(QFileInfo(_file).absolutePath());
            private_files::ensureFile(_file);
        } catch (const std::exception &e) {
            throw AppError(QStringLiteral("cannot write the preferences file %1: %2").arg(_file, errorText(e)));
        }
        QSettings settings(_file, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            throw AppError(QStringLiteral("cannot write the preferences file %1").arg(_file));
    }

    QString _file;
};

// Keys as this program writes them: letters, digits and underscores, groups joined by "/".
bool isReadableKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$"));
    return pattern.match(key).hasMatch();
}

void writeNewFile(const QString &path, const QByteArray &content)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw AppError(QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
            ::close(fd);
            throw AppError(QStringLiteral("cannot write %1: %2").arg(path, reason));
        }
        data += n;
        left -= n;
    }
    if (::close(fd) != 0)
        throw AppError(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}
} // namespace

QString IniPreferencesStore::defaultFile() { return folders::configHome() + QStringLiteral("/lumivanta/preferences.ini"); }

IniPreferencesStore::IniPreferencesStore(QString file) : _file(std::move(file)) {}

std::unique_ptr<Preferences> IniPreferencesStore::open()
{
    const QFileInfo info(_file);
    if (info.isDir())
        throw AppError(QStringLiteral("cannot open the preferences: %1 is a folder").arg(_file));
    if (info.exists() || info.isSymLink()) {
        if (QFileInfo(info.absolutePath()).isDir())
            private_files::ensureFolder(info.absolutePath());
        private_files::restrictIfPresent(_file);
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

bool IniPreferencesStore::keepReadable(const QString &aside)
{
    QList<std::pair<QString, QVariant>> entries;
    {
        // Qt keeps what it could parse of a file it reports a format error for.
        const QSettings parsed(_file, QSettings::IniFormat);
        for (const QString &key : parsed.allKeys())
            if (isReadableKey(key))
                entries.append({key, parsed.value(key)});
    }
    if (entries.isEmpty())
        return false;

    QFile original(_file);
    if (!original.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("cannot read %1: %2").arg(_file, original.errorString()));
    writeNewFile(aside, original.readAll());
    original.close();

    // The readable entries are written to a private file beside the original, which then
    // replaces it in one step.
    QTemporaryFile next(QFileInfo(_file).absolutePath() + QStringLiteral("/.preferences-XXXXXX"));
    if (!next.open())
        throw AppError(QStringLiteral("cannot rewrite %1: %2").arg(_file, next.errorString()));
    next.close();
    {
        QSettings clean(next.fileName(), QSettings::IniFormat);
        for (const auto &[key, value] : entries)
            clean.setValue(key, value);
        clean.sync();
        if (clean.status() != QSettings::NoError)
            throw AppError(QStringLiteral("cannot rewrite %1").arg(_file));
    }
    if (::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(_file).constData()) != 0)
        throw AppError(QStringLiteral("cannot rewrite %1: %2").arg(_file, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

} // namespace lumivanta
