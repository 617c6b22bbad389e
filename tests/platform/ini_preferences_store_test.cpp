/*
 * Drives a preferences store kept in an INI file from both sides. Tests put raw bytes or QSettings
 * values on disk and see what the store returns, or call the store's setters and inspect the file
 * afterwards. A store is built on a path, open() gives the preferences object, and typed getters
 * and setters work through that object. Tests that touch the disk each have their own temporary
 * folder, so no state passes between them. Failures are told apart by exception type:
 * PreferencesFormatError for data that cannot be parsed or read, another AppError for a path that
 * cannot be opened or written.
 */
#include "platform/ini_preferences_store.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumivanta;

namespace {
// Opening with WriteOnly drops earlier content, and the file is closed when f goes out of scope,
// so the bytes are out before the caller goes on. A failed assertion leaves only this helper; the
// calling test continues.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray garbage()
{
    // The fixed seed yields the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QByteArray bytes(4096, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}
} // namespace

TEST(IniPreferencesStore, lives_in_the_config_folder)
{
    EXPECT_EQ(IniPreferencesStore::defaultFile(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/lumivanta/preferences.ini"));
}

TEST(IniPreferencesStore, reads_typed_values_and_gives_none_for_absent_or_other_types)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    // QSettings splits an unquoted value at its commas into a list but hands over a quoted one as
    // a single string. Both forms must come back from getString with their commas, as "7,x,1" and
    // "1,3,5".
    writeFile(path, "[General]\n"
                    "n=42\nbig=1700000000123\nneg=-3\nword=abc\nhalf=2.5\nempty=\n"
                    "yes=true\nno=false\none=1\n"
                    "list=7,x,1\nquoted=\"1,3,5\"\n");
    const auto prefs = IniPreferencesStore(path).open();

    struct Case
    {
        const char *key;
        std::optional<qint64> asInt;
        std::optional<bool> asBool;
        // An empty optional means no value, while QString() means a stored but empty one: "empty="
        // must give the latter, a missing key the former.
        std::optional<QString> asString;
    };
    const Case cases[] = {
        {"n", 42, {}, QStringLiteral("42")},
        {"big", 1700000000123, {}, QStringLiteral("1700000000123")},
        {"neg", -3, {}, QStringLiteral("-3")},
        {"word", {}, {}, QStringLiteral("abc")},
        {"half", {}, {}, QStringLiteral("2.5")},
        {"empty", {}, {}, QString()},
        {"yes", {}, true, QStringLiteral("true")},
        {"no", {}, false, QStringLiteral("false")},
        {"one", 1, {}, QStringLiteral("1")},
        {"list", {}, {}, QStringLiteral("7,x,1")},
        {"quoted", {}, {}, QStringLiteral("1,3,5")},
        {"absent", {}, {}, {}},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(prefs->getInt(key), c.asInt) << c.key;
        EXPECT_EQ(prefs->getBool(key), c.asBool) << c.key;
        EXPECT_EQ(prefs->getString(key), c.asString) << c.key;
    }
}

TEST(IniPreferencesStore, writes_reach_the_file_at_once_and_reads_see_other_writers)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the first write has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/preferences.ini"));
    IniPreferencesStore store(path);
    const auto prefs = store.open();
    EXPECT_FALSE(QFile::exists(path)); // opening writes nothing

    prefs->setInt(QStringLiteral("n"), 1700000000123);
    prefs->setBool(QStringLiteral("b"), true);
    prefs->setString(QStringLiteral("days"), QStringLiteral("1,3,5"));
    {
        QSettings fresh(path, QSettings::IniFormat);
        EXPECT_EQ(fresh.value(QStringLiteral("n")).toLongLong(), 1700000000123);
        EXPECT_EQ(fresh.value(QStringLiteral("b")).toString(), QStringLiteral("true"));
        EXPECT_EQ(fresh.value(QStringLiteral("days")).toString(), QStringLiteral("1,3,5"));
    }
    // QSettings objects on one path in the same process see each other's changes through memory,
    // so the raw bytes are checked as well to show that the data is on disk.
    EXPECT_TRUE(readFile(path).startsWith("[General]\n"));
    EXPECT_EQ(store.open()->getString(QStringLiteral("days")), QStringLiteral("1,3,5"));
    EXPECT_EQ(prefs->getBool(QStringLiteral("b")), true);

    {
        // The scope matters: QSettings writes pending changes when it is destroyed, so the 7 is
        // stored before the store that is already open is asked for it.
        QSettings other(path, QSettings::IniFormat);
        other.setValue(QStringLiteral("n"), 7);
    }
    EXPECT_EQ(prefs->getInt(QStringLiteral("n")), 7);
}

TEST(IniPreferencesStore, unparsable_or_unreadable_data_fails_open_with_a_format_error_and_stays_untouched)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> make;
    };
    // A vector rather than an array, because the permission case is added only for some users.
    std::vector<Case> cases = {
        {"garbage bytes", [](const QString &p) { writeFile(p, garbage()); }},
        {"unterminated section", [](const QString &p) { writeFile(p, "[General\nfocus_duration_minutes=45\n"); }},
        {"symlink loop", [](const QString &p) { ASSERT_TRUE(QFile::link(p, p)); }},
    };
    if (::geteuid() != 0) // root reads any file
        cases.push_back({"no read permission", [](const QString &p) {
                             writeFile(p, "[General]\nn=1\n");
                             QFile::setPermissions(p, QFileDevice::WriteOwner);
                         }});
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".ini"));
        c.make(path);
        // Taken after the case is set up and before open(), so a store that repaired, emptied or
        // replaced readable data would show up as a difference.
        const QByteArray before = readFile(path);
        EXPECT_THROW(IniPreferencesStore(path).open(), PreferencesFormatError) << c.name;
        EXPECT_EQ(readFile(path), before) << c.name;
    }
}

TEST(IniPreferencesStore, a_folder_in_place_of_the_file_cannot_be_opened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    QDir().mkpath(path);
    // Handlers are tried in order, so the format error has to be caught first; behind a matching
    // AppError handler it would pass unnoticed.
    try {
        IniPreferencesStore(path).open();
        FAIL() << "opened a folder";
    } catch (const PreferencesFormatError &) {
        FAIL() << "a folder is not unparsable data";
    } catch (const AppError &) {
    }
}

TEST(IniPreferencesStore, a_write_that_cannot_reach_the_disk_throws)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("lumivanta")), "a file where the folder should be");
    // Opening must succeed here although the parent is a plain file; only the setters, which need
    // the folder, report the problem.
    const auto prefs = IniPreferencesStore(dir.filePath(QStringLiteral("lumivanta/preferences.ini"))).open();
    EXPECT_THROW(prefs->setInt(QStringLiteral("n"), 1), AppError);
    EXPECT_THROW(prefs->setString(QStringLiteral("s"), QStringLiteral("x")), AppError);
}

TEST(IniPreferencesStore, a_stored_number_of_the_same_width_is_overwritten_in_place_and_others_rewrite_the_file)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        QByteArray before;
        qint64 value;
        bool inPlace;
    };
    // Equal width is needed but not enough. 1700000000123 and 1799999999999 both have 13 digits,
    // 17 and 42 both have 2, so they fit in place. In the last three cases the widths match too,
    // yet the file is rewritten: t inside [group] is a different key, "ab" is no number, and with
    // two entries for t there is no single place to overwrite.
    const Case cases[] = {
        {"same width", "[General]\nfirst=1\nt=1700000000123\nlast=abc\n", 1799999999999, true},
        {"same width, last line without a newline", "[General]\nt=17", 42, true},
        {"other width", "[General]\nt=1700000000123\n", 7, false},
        {"absent", "[General]\nother=1\n", 5, false},
        {"only in a group", "[General]\nx=1\n[group]\nt=11\n", 22, false},
        {"not a number", "[General]\nt=ab\n", 12, false},
        {"stored twice", "[General]\nt=11\nt=12\n", 13, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".ini"));
        writeFile(path, c.before);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        IniPreferencesStore(path).open()->setInt(QStringLiteral("t"), c.value);

        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("t")).toLongLong(), c.value);
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        // The inode number tells the two ways of writing apart: it stays when bytes are changed
        // inside the existing file and differs when a new file takes its place.
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        if (c.inPlace) {
            QByteArray expected = c.before;
            // The leading newline keeps the search from matching the "t=" inside "first=" or
            // "last=". For "[General]\nt=17" the match is at 9, so the digits start at 12 and "17"
            // becomes "42", with the bytes around it unchanged.
            const qsizetype at = expected.indexOf("\nt=") + 3;
            const QByteArray digits = QByteArray::number(c.value);
            expected.replace(at, digits.size(), digits);
            EXPECT_EQ(readFile(path), expected);
        }
    }
}
