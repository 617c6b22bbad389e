#include "platform/ini_preferences_store.h"

#include "platform/folders.h"
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace lumivanta {

namespace {

// Replaces the digits of a top-level number that is already stored with as many digits, in
// place: one small write and one data sync instead of a rewrite of the whole file. Returns false,
// having written nothing, where that is not possible.
bool overwriteNumber(const QString &file, const QString &key, qint64 value)
{
    if (key.contains(QLatin1Char('/')))
        return false;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto done = [fd](bool ok) {
        ::close(fd);
        return ok;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > 65536)
        return done(false);
    QByteArray content(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    if (::pread(fd, content.data(), static_cast<size_t>(content.size()), 0) != content.size())
        return done(false);

    const QByteArray name = key.toLatin1() + '=';
    const QByteArray digits = QByteArray::number(value);
    qsizetype found = -1;
    bool topLevel = true;
    for (qsizetype at = 0; at < content.size();) {
        qsizetype end = content.indexOf('\n', at);
        if (end < 0)
            end = content.size();
        const QByteArray line = content.sliced(at, end - at);
        if (line.startsWith('['))
            topLevel = line.trimmed() == "[General]";
        else if (topLevel && line.startsWith(name)) {
            const QByteArray stored = line.sliced(name.size());
            bool number = false;
            stored.toLongLong(&number);
            if (found >= 0 || !number || stored.size() != digits.size())
                return done(false);
            found = at + name.size();
        }
        at = end + 1;
    }
    if (found < 0)
        return done(false);
    if (::pwrite(fd, digits.constData(), static_cast<size_t>(digits.size()), found) != digits.size())
        return done(false);
    // Readers that keep the parsed file (QSettings) parse again when its size or its time in
    // milliseconds differs; the size stays, so the time moves on by at least a millisecond.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto ms = [](const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000; };
    const qint64 stamp = std::max(ms(now), ms(st.st_mtim) + 1);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(stamp / 1000), long(stamp % 1000) * 1'000'000}};
    if (::futimens(fd, times) != 0)
        return done(false);
    return done(::fdatasync(fd) == 0);
}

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

    void setInt(const QString &key, qint64 value) override
    {
        if (!overwriteNumber(_file, key, value))
            write(key, value);
    }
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
