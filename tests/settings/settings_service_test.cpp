/*
 * Checks how settings are read, written and given defaults, how a damaged preferences file is
 * recovered, and how launch at login follows its stored value. The service runs over a real INI
 * file in a temporary folder or over a fake store whose values and failures a test sets directly.
 * Changes to launch at login travel through LaunchAtLogin and a method channel to a fake login
 * item, and failures end up in the fixture's reports. The service must be initialized before
 * stored values are read or written. The last test swaps the fixture for the registry's wiring and
 * a real autostart entry.
 */
#include "app/settings/settings_service.h"
#include "app/main/service_deps.h"

#include "app/services/error_logging_service.h"
#include "app/services/launch_at_login.h"
#include "app/utils/app_log.h"
#include "app/utils/service_locator.h"
#include "platform/crash_reporter.h"
#include "platform/ini_preferences_store.h"
#include "platform/launch_at_startup_handler.h"
#include "platform/xdg_autostart_login_item.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_login_item.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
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

struct Report
{
    QString error;
    QVariantMap context;
};

// Stores the report before it throws, so a test can still see what was reported when the reporter
// itself fails.
QCoro::Task<> recordReport(std::vector<Report> *into, bool fail, std::exception_ptr error, QVariantMap context)
{
    into->push_back({errorText(error), std::move(context)});
    if (fail)
        throw AppError(QStringLiteral("no network"));
    co_return;
}

// A file that is missing or cannot be read gives the same empty result as an empty file, so tests
// that need the difference also check that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folder first and replaces any old content. The bytes reach the disk when the QFile
// is destroyed on return. A failed ASSERT leaves this helper but not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The log lines written from its creation on.
class LogWatch
{
public:
    LogWatch()
    {
        // The static variable makes the log open once for the whole process, however many watches
        // are created.
        static const bool opened = [] {
            test::wait(AppLog::init(QStringLiteral("main"), false));
            return true;
        }();
        (void)opened;
        // Remembers the present end of the file, so lines from earlier tests or earlier cases are
        // left out.
        _start = QFileInfo(file()).size();
    }
    QString lines() const
    {
        // Lines still waiting to be written would be missing from the file without this flush.
        test::wait(AppLog::flush());
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly) || !f.seek(_start))
            return {};
        return QString::fromUtf8(f.readAll());
    }

private:
    static QString file() { return AppLog::directory().value_or(QString()) + QStringLiteral("/lumivanta.log"); }
    qint64 _start = 0;
};

// Each test gets its own folder, login item and messenger. The temporary folder is deleted with
// the fixture, so nothing stored carries over to the next test.
class Settings : public ::testing::Test
{
protected:
    Settings()
    {
        // The handler has to be in place before a service uses the facility, because calls to the
        // login item arrive through this channel. The channel object itself is a temporary, while
        // the messenger stays with the fixture.
        MethodChannel(QStringLiteral("launch_at_startup"), messenger).setMethodCallHandler(launchAtStartupHandler(loginItem));
        facility.prepare(messenger);
    }

    std::unique_ptr<SettingsService> make(std::shared_ptr<PreferencesStore> store)
    {
        return std::make_unique<SettingsService>(std::move(store), facility,
                                                 [this](std::exception_ptr e, QVariantMap context, std::optional<QString>) {
                                                     // reportFails is read when a report is made and not
                                                     // when the service is built. The third argument is
                                                     // ignored.
                                                     return recordReport(&reports, reportFails, e, std::move(context));
                                                 });
    }
    // A service over the INI file at `path`, initialised.
    std::unique_ptr<SettingsService> started()
    {
        // Builds a new store at each call, so calling this again in a test acts like a new start
        // of the application over the same file.
        auto s = make(std::make_shared<IniPreferencesStore>(path));
        test::wait(s->initialize());
        return s;
    }
    std::unique_ptr<SettingsService> startedOver(std::shared_ptr<test::FakePreferencesStore> store)
    {
        auto s = make(std::move(store));
        test::wait(s->initialize());
        return s;
    }
    // A key that is not there gives an invalid QVariant, which reads as an empty text or 0.
    QVariant onDisk(const QString &key) const { return QSettings(path, QSettings::IniFormat).value(key); }

    QTemporaryDir dir;
    // Built from dir, which therefore has to be declared before it. The lumivanta folder does not
    // exist at first, so a write has to create it.
    const QString path = dir.filePath(QStringLiteral("lumivanta/preferences.ini"));
    std::shared_ptr<test::FakeLoginItem> loginItem = std::make_shared<test::FakeLoginItem>();
    InProcessMessenger messenger;
    LaunchAtLogin facility;
    std::vector<Report> reports;
    bool reportFails = false;
};

// Used for a service that is not open, for an empty store and after a recovery, which all have to
// give the same values.
void expectDefaults(const SettingsService &s)
{
    EXPECT_EQ(s.focusDurationMinutes(), 20);
    EXPECT_EQ(s.focusDuration(), std::chrono::minutes(20));
    EXPECT_EQ(s.breakDurationMinutes(), 3);
    EXPECT_EQ(s.breakDuration(), std::chrono::minutes(3));
    EXPECT_EQ(s.longBreakDurationMinutes(), 15);
    EXPECT_EQ(s.longBreakDuration(), std::chrono::minutes(15));
    EXPECT_EQ(s.longBreakInterval(), 4);
    EXPECT_FALSE(s.longBreakEnabled());
    EXPECT_EQ(s.snoozeMinutes(), 5);
    EXPECT_TRUE(s.allowSnoozeBreaks());
    EXPECT_EQ(s.snoozeBreakLimit(), 3);
    EXPECT_TRUE(s.allowSkipBreaks());
    EXPECT_EQ(s.skipBreakLimit(), 2);
    EXPECT_TRUE(s.idleDetectionEnabled());
    EXPECT_EQ(s.idleThresholdSeconds(), 300);
    EXPECT_TRUE(s.onIdleResetNotificationEnabled());
    // These two settings are easy to confuse. They have separate keys, autostart_enabled and
    // autostartup_enabled, and it is the second that drives the login item.
    EXPECT_FALSE(s.autostartEnabled());
    EXPECT_FALSE(s.autostartupEnabled());
    EXPECT_FALSE(s.showBreakRemindersOnAllDisplays());
    // The hours are minutes after midnight: 480 is 08:00 and 1080 is 18:00. The days 1 to 5 are
    // the default set.
    EXPECT_EQ(s.workingHours(), (WorkingHours{false, {1, 2, 3, 4, 5}, 480, 1080}));
    EXPECT_TRUE(s.isFirstRun());
    EXPECT_EQ(s.lastActiveTimestamp(), std::nullopt);
    EXPECT_EQ(s.locale.value(), QStringLiteral("en"));
    EXPECT_FALSE(s.isDarkMode.value());
}

} // namespace

TEST_F(Settings, an_empty_store_gives_every_default_and_opening_writes_nothing)
{
    auto s = make(std::make_shared<IniPreferencesStore>(path));
    expectDefaults(*s); // not open yet
    test::wait(s->initialize());
    expectDefaults(*s);
    // Defaults are worked out when a value is read and are not stored, so just opening the service
    // leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Settings, stored_values_are_returned_unchanged_and_unreadable_ones_give_defaults)
{
    // Several entries cannot be read as their type: abc and 1.5 are not whole numbers, yes is not
    // accepted as a switch, and 99999999999 does not fit in 32 bits. The end minute is left out on
    // purpose, so the working hours mix stored and default parts.
    writeFile(path, "[General]\n"
                    "focus_duration_minutes=45\n"
                    "break_duration_minutes=abc\n"
                    "snooze_minutes=90\n"
                    "allow_snooze_breaks=false\n"
                    "allow_skip_breaks=yes\n"
                    "idle_threshold_seconds=99999999999\n"
                    "skip_break_limit=1.5\n"
                    "working_hours_enabled=true\n"
                    "working_hours_days=7,x,1\n"
                    "working_hours_start_minute=540\n"
                    "is_first_run=false\n"
                    "is_dark_mode=true\n"
                    "app_locale=de\n"
                    "last_active_timestamp=1700000000123\n");
    auto s = started();
    EXPECT_EQ(s->focusDurationMinutes(), 45);
    EXPECT_EQ(s->breakDurationMinutes(), 3);
    EXPECT_EQ(s->snoozeMinutes(), 90); // clamped only when written
    EXPECT_FALSE(s->allowSnoozeBreaks());
    EXPECT_TRUE(s->allowSkipBreaks());
    // The number is too large for an int and gives the default of 300. It is neither cut down to
    // the largest int nor wrapped around.
    EXPECT_EQ(s->idleThresholdSeconds(), 300);
    EXPECT_EQ(s->skipBreakLimit(), 2);
    // The x is dropped while 7 and 1 are kept, so one bad day does not discard the list. The
    // missing end minute becomes 1080.
    EXPECT_EQ(s->workingHours(), (WorkingHours{true, {1, 7}, 540, 1080}));
    EXPECT_FALSE(s->isFirstRun());
    EXPECT_TRUE(s->isDarkMode.value());
    EXPECT_EQ(s->locale.value(), QStringLiteral("de"));
    // This value is beyond 32 bits as well, but here it is valid, so the timestamp must be read as
    // a 64-bit number.
    EXPECT_EQ(s->lastActiveTimestamp(), 1700000000123);

    // Read afresh at every call.
    QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("focus_duration_minutes"), 25);
    EXPECT_EQ(s->focusDurationMinutes(), 25);
}

TEST_F(Settings, working_hours_days_are_parsed_and_stored_ascending)
{
    auto store = std::make_shared<test::FakePreferencesStore>();
    auto s = startedOver(store);
    // An absent value and an empty text differ: the first gives the default days, the second means
    // no day at all. Duplicates collapse, so 3,2,3 becomes 2 and 3. A value that is not a text is
    // treated like an absent one.
    const struct
    {
        QVariant stored;
        std::set<int> days;
    } cases[] = {
        {QVariant(), {1, 2, 3, 4, 5}},
        {QStringLiteral("7,x,1"), {1, 7}},
        {QStringLiteral(""), {}},
        {QStringLiteral("3,2,3"), {2, 3}},
        {QVariant(135), {1, 2, 3, 4, 5}}, // not a text
    };
    for (const auto &c : cases) {
        // Changes the store behind the service's back, which works because the working hours are
        // read again at each call.
        store->values.insert(QStringLiteral("working_hours_days"), c.stored);
        EXPECT_EQ(s->workingHours().weekdays, c.days) << c.stored.toString().toStdString();
    }

    // The days are given out of order, but std::set keeps them ascending, so they are stored as
    // 1,3,5.
    test::wait(s->setWorkingHours(WorkingHours{true, {5, 1, 3}, 600, 900}));
    EXPECT_EQ(store->values.value(QStringLiteral("working_hours_days")), QVariant(QStringLiteral("1,3,5")));
    EXPECT_EQ(s->workingHours(), (WorkingHours{true, {1, 3, 5}, 600, 900}));
}

TEST_F(Settings, every_setter_reaches_the_disk_before_it_completes)
{
    auto s = started();
    using Setter = std::function<QCoro::Task<>(SettingsService &)>;
    // The snooze time is brought into the range 1 to 60 before it is written: 0 and -5 become 1,
    // 90 becomes 60, and 12 stays. A limit of 0 is stored as it is, because for the limits it has
    // a meaning of its own.
    const struct
    {
        Setter set;
        const char *key;
        QString stored;
    } cases[] = {
        {[](SettingsService &x) { return x.setFocusDuration(45); }, "focus_duration_minutes", "45"},
        {[](SettingsService &x) { return x.setBreakDuration(7); }, "break_duration_minutes", "7"},
        {[](SettingsService &x) { return x.setLongBreakDuration(25); }, "long_break_duration_minutes", "25"},
        {[](SettingsService &x) { return x.setLongBreakInterval(6); }, "long_break_interval_sessions", "6"},
        {[](SettingsService &x) { return x.setLongBreakEnabled(true); }, "long_break_enabled", "true"},
        {[](SettingsService &x) { return x.setSnoozeMinutes(0); }, "snooze_minutes", "1"},
        {[](SettingsService &x) { return x.setSnoozeMinutes(90); }, "snooze_minutes", "60"},
        {[](SettingsService &x) { return x.setSnoozeMinutes(-5); }, "snooze_minutes", "1"},
        {[](SettingsService &x) { return x.setSnoozeMinutes(12); }, "snooze_minutes", "12"},
        {[](SettingsService &x) { return x.setAllowSnoozeBreaks(false); }, "allow_snooze_breaks", "false"},
        {[](SettingsService &x) { return x.setSnoozeBreakLimit(0); }, "snooze_break_limit", "0"},
        {[](SettingsService &x) { return x.setAllowSkipBreaks(false); }, "allow_skip_breaks", "false"},
        {[](SettingsService &x) { return x.setSkipBreakLimit(9); }, "skip_break_limit", "9"},
        {[](SettingsService &x) { return x.setIdleDetectionEnabled(false); }, "idle_detection_enabled", "false"},
        {[](SettingsService &x) { return x.setIdleThresholdSeconds(90); }, "idle_threshold_seconds", "90"},
        {[](SettingsService &x) { return x.setIdleResetNotificationEnabled(false); }, "notification_on_idle_reset", "false"},
        {[](SettingsService &x) { return x.setAutostartEnabled(true); }, "autostart_enabled", "true"},
        {[](SettingsService &x) { return x.setAutostartupEnabled(true); }, "autostartup_enabled", "true"},
        {[](SettingsService &x) { return x.setShowBreakRemindersOnAllDisplays(true); }, "show_break_reminders_on_all_displays", "true"},
        {[](SettingsService &x) { return x.setFirstRunCompleted(); }, "is_first_run", "false"},
        {[](SettingsService &x) { return x.setLocale(QStringLiteral("de")); }, "app_locale", "de"},
        {[](SettingsService &x) { return x.setDarkMode(true); }, "is_dark_mode", "true"},
        {[](SettingsService &x) { return x.setLastActiveTimestamp(1700000000123); }, "last_active_timestamp", "1700000000123"},
    };
    for (const auto &c : cases) {
        test::wait(c.set(*s));
        // Looked up right after the setter's task has completed, with no further waiting, so a
        // setter that finished before its write would fail here.
        EXPECT_EQ(onDisk(QString::fromLatin1(c.key)).toString().toStdString(), c.stored.toStdString()) << c.key;
    }
    // QSettings puts keys without a group under the General section.
    EXPECT_TRUE(readFile(path).startsWith("[General]\n"));

    test::wait(s->setWorkingHours(WorkingHours{true, {5, 1, 3}, 510, 990}));
    EXPECT_EQ(onDisk(QStringLiteral("working_hours_enabled")).toString(), QStringLiteral("true"));
    // QSettings would read an unquoted 1,3,5 as a list of three, whose toString() is empty. The
    // match shows that the days were written as one quoted text.
    EXPECT_EQ(onDisk(QStringLiteral("working_hours_days")).toString(), QStringLiteral("1,3,5"));
    EXPECT_EQ(onDisk(QStringLiteral("working_hours_start_minute")).toString(), QStringLiteral("510"));
    EXPECT_EQ(onDisk(QStringLiteral("working_hours_end_minute")).toString(), QStringLiteral("990"));
}

TEST_F(Settings, a_failed_write_reaches_the_caller)
{
    auto store = std::make_shared<test::FakePreferencesStore>();
    auto s = startedOver(store);
    // From here on writes to the store fail, and each setter has to pass that on and not swallow
    // it.
    store->writeFailure = QStringLiteral("disk full");
    EXPECT_THROW(test::wait(s->setFocusDuration(30)), AppError);
    EXPECT_THROW(test::wait(s->setWorkingHours(WorkingHours{})), AppError);
    EXPECT_THROW(test::wait(s->setAutostartupEnabled(true)), AppError);
    EXPECT_FALSE(loginItem->enabled); // nothing after the failed write
    EXPECT_THROW(test::wait(s->setDarkMode(true)), AppError);
    // The cell changes after the write has succeeded, so listeners are not told of a theme that
    // was not saved.
    EXPECT_FALSE(s->isDarkMode.value());
}

TEST_F(Settings, setters_before_initialize_skip_the_write_but_change_cells_and_login_item)
{
    // Deliberately not initialized, so the store is not open while the setters run.
    auto s = make(std::make_shared<IniPreferencesStore>(path));
    test::wait(s->setFocusDuration(45));
    test::wait(s->setLocale(QStringLiteral("de")));
    test::wait(s->setDarkMode(true));
    test::wait(s->setAutostartupEnabled(true));
    EXPECT_FALSE(QFile::exists(path));
    // The duration is not kept in memory, so without a write it stays at the default of 20. Locale
    // and dark mode live in cells and do take the new value.
    EXPECT_EQ(s->focusDurationMinutes(), 20);
    EXPECT_EQ(s->locale.value(), QStringLiteral("de"));
    EXPECT_TRUE(s->isDarkMode.value());
    EXPECT_TRUE(loginItem->enabled);
}

TEST_F(Settings, can_snooze_and_skip_follow_the_switch_and_the_limit)
{
    auto store = std::make_shared<test::FakePreferencesStore>();
    auto s = startedOver(store);
    // The count is how many were already used, so with a limit of 3 a count of 2 still allows one
    // more and 3 does not. A limit of 0 means no limit, as the count of 1000 shows. With the
    // switch off the answer is no, whatever the limit.
    const struct
    {
        bool allow;
        int limit;
        int count;
        bool can;
    } cases[] = {
        {true, 3, 2, true}, {true, 3, 3, false}, {true, 0, 1000, true}, {false, 0, 0, false}, {false, 3, 0, false},
    };
    for (const auto &c : cases) {
        test::wait(s->setAllowSnoozeBreaks(c.allow));
        test::wait(s->setSnoozeBreakLimit(c.limit));
        test::wait(s->setAllowSkipBreaks(c.allow));
        test::wait(s->setSkipBreakLimit(c.limit));
        EXPECT_EQ(s->canSnoozeBreak(c.count), c.can) << c.allow << " " << c.limit << " " << c.count;
        EXPECT_EQ(s->canSkipBreak(c.count), c.can) << c.allow << " " << c.limit << " " << c.count;
    }
    // Removes the values left by the last case, so the switch and the limits fall back to their
    // defaults.
    store->values.clear();
    EXPECT_FALSE(s->canSnoozeBreak(3)); // defaults: limit 3
    EXPECT_TRUE(s->canSkipBreak(1));    // defaults: limit 2
    EXPECT_FALSE(s->canSkipBreak(2));
}

TEST_F(Settings, setters_print_what_they_wrote)
{
    auto s = startedOver(std::make_shared<test::FakePreferencesStore>());
    using Setter = std::function<QCoro::Task<>(SettingsService &)>;
    // The printed number is the one that was stored, after the range was applied: 90 is reported
    // as 60m. The focus duration has no message, and its empty text checks that nothing is
    // printed.
    const std::pair<Setter, std::string> cases[] = {
        {[](SettingsService &x) { return x.setSnoozeMinutes(0); }, "💾 Snooze duration set to: 1m\n"},
        {[](SettingsService &x) { return x.setSnoozeMinutes(90); }, "💾 Snooze duration set to: 60m\n"},
        {[](SettingsService &x) { return x.setAllowSnoozeBreaks(false); }, "💾 Allow snooze breaks: false\n"},
        {[](SettingsService &x) { return x.setSnoozeBreakLimit(4); }, "💾 Snooze break limit: 4\n"},
        {[](SettingsService &x) { return x.setAllowSkipBreaks(true); }, "💾 Allow skip breaks: true\n"},
        {[](SettingsService &x) { return x.setSkipBreakLimit(0); }, "💾 Skip break limit: 0\n"},
        {[](SettingsService &x) { return x.setIdleDetectionEnabled(true); }, "💾 Idle detection enabled: true\n"},
        {[](SettingsService &x) { return x.setIdleThresholdSeconds(90); }, "💾 Idle threshold set to: 90s\n"},
        {[](SettingsService &x) { return x.setFocusDuration(30); }, ""},
    };
    for (const auto &[set, line] : cases) {
        // Capturing starts and ends within each case, so one setter's output is compared alone and
        // the normal output is back before a failure is printed.
        testing::internal::CaptureStdout();
        test::wait(set(*s));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    }
}

TEST_F(Settings, idle_threshold_display_text)
{
    auto s = startedOver(std::make_shared<test::FakePreferencesStore>());
    // A part that is zero is left out, so 300 is 5m and not 5m 0s, while 0 on its own still gives
    // 0s. 990 is 16 * 60 + 30 and shows as 16m 30s.
    const std::pair<int, const char *> cases[] = {{30, "30s"}, {300, "5m"}, {90, "1m 30s"}, {0, "0s"}, {990, "16m 30s"}, {59, "59s"}};
    for (const auto &[seconds, text] : cases) {
        test::wait(s->setIdleThresholdSeconds(seconds));
        EXPECT_EQ(s->idleThresholdDisplayText(), QString::fromUtf8(text)) << seconds;
    }
}

TEST_F(Settings, locale_notifies_on_every_write_and_dark_mode_only_on_change)
{
    auto s = started();
    int localeWrites = 0;
    int darkChanges = 0;
    const auto a = s->locale.addNotifier([&] { ++localeWrites; });
    const auto b = s->isDarkMode.addNotifier([&] { ++darkChanges; });
    test::wait(s->setLocale(QStringLiteral("de")));
    test::wait(s->setLocale(QStringLiteral("de")));
    test::wait(s->setDarkMode(true));
    test::wait(s->setDarkMode(true));
    // The second setLocale writes the value the cell already holds and still notifies.
    EXPECT_EQ(localeWrites, 2);
    // Dark mode starts as false, so the first call is a change and the second is not.
    EXPECT_EQ(darkChanges, 1);
}

TEST_F(Settings, a_language_without_texts_gives_english_with_one_warning)
{
    const struct
    {
        QByteArray stored;
        const char *language;
        bool warned;
    } cases[] = {{"fr", "en", true}, {"DE", "en", true}, {"\"en,de\"", "en", true}, {"de", "de", false}, {"", "en", true}};
    // The match is exact: DE in capitals is not taken for de. The quotes around en,de keep it one
    // text, which is not a language either. An empty entry also falls back and warns.
    for (const auto &c : cases) {
        // Created before the service starts, so that the warning given while opening falls within
        // the watched lines.
        LogWatch log;
        writeFile(path, "[General]\napp_locale=" + c.stored + "\n");
        auto s = started();
        EXPECT_EQ(s->locale.value(), QString::fromLatin1(c.language)) << c.stored.constData();
        EXPECT_EQ(log.lines().count(QStringLiteral("WARN")), c.warned ? 1 : 0) << c.stored.constData();
    }

    auto s = started();
    test::wait(s->setLocale(QStringLiteral("xx")));
    EXPECT_EQ(s->locale.value(), QStringLiteral("en"));
    // The fallback is applied before the write, so the file holds en and not the language that was
    // asked for.
    EXPECT_EQ(onDisk(QStringLiteral("app_locale")).toString(), QStringLiteral("en"));
}

TEST_F(Settings, an_unreadable_file_is_set_aside_reported_and_replaced_by_defaults)
{
    test::ScopedFakeClock clock;
    // The set-aside name ends in the current time in milliseconds. The fake clock keeps that time
    // still, so the test can work out the name beforehand.
    const QString aside = path + QStringLiteral(".corrupt-") + QString::number(clock.clock.unixMs());
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    QRandomGenerator random(11);
    QByteArray noise(4096, '\0');
    for (char &b : noise)
        b = static_cast<char>(random.bounded(256));

    struct Case
    {
        const char *name;
        std::function<void()> make;
    };
    std::vector<Case> cases = {
        {"garbage bytes", [&] { writeFile(path, noise); }},
        {"a header and nothing readable", [&] { writeFile(path, "[General\n\xef\xbb\xbf# only a comment\n"); }},
        {"symlink loop", [&] {
             // Creating a link does not create its folder, so that is done first.
             QDir().mkpath(QFileInfo(path).absolutePath());
             // The link points to itself, so opening the path cannot succeed, although an entry is
             // there to be moved.
             ASSERT_TRUE(QFile::link(path, path));
         }},
    };
    if (::geteuid() != 0) // root reads any file
        cases.push_back({"no read permission", [&] {
                             writeFile(path, "[General]\nfocus_duration_minutes=45\n");
                             QFile::setPermissions(path, QFileDevice::WriteOwner);
                         }});
    for (const Case &c : cases) {
        // Also removes the file set aside by the case before. The time stands still, so that file
        // would otherwise already hold the name this case expects.
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        reports.clear();
        c.make();
        // Empty for the link loop and for the file without read permission, as readFile cannot
        // open either.
        const QByteArray before = readFile(path);
        const bool wasLink = QFileInfo(path).isSymLink();

        auto s = started();
        // A link that leads to itself has no content to compare, so for that case it is enough
        // that the link was moved as a link.
        EXPECT_TRUE(QFileInfo(aside).isSymLink() == wasLink && (wasLink || readFile(aside) == before)) << c.name;
        // QFileInfo::exists follows links and reports a link to itself as absent, so a link left
        // in place needs the second check.
        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) << c.name;
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0].context, (QVariantMap{{"reason", "corrupt_shared_preferences_recovered"}})) << c.name;
        expectDefaults(*s);

        test::wait(s->setFocusDuration(30));
        EXPECT_EQ(onDisk(QStringLiteral("focus_duration_minutes")).toInt(), 30) << c.name;
        // Checked once more after a write, which has to create a new file at the path and leave
        // the one set aside as it was.
        EXPECT_TRUE(QFileInfo(aside).isSymLink() == wasLink && (wasLink || readFile(aside) == before)) << c.name;
    }
}

TEST_F(Settings, a_file_with_unreadable_lines_keeps_the_readable_entries_and_a_copy_of_the_original)
{
    test::ScopedFakeClock clock;
    const QString aside = path + QStringLiteral(".corrupt-") + QString::number(clock.clock.unixMs());
    // Each file has one part that QSettings cannot parse, next to two good entries. Those entries
    // have to survive, so the service cannot simply start again from defaults here.
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"byte order mark", "\xef\xbb\xbf[General]\nfocus_duration_minutes=45\nis_dark_mode=true\n"},
        {"comment", "[General]\n# my settings\nfocus_duration_minutes=45\nis_dark_mode=true\n"},
        {"line without =", "[General]\nfocus_duration_minutes=45\nstray words\nis_dark_mode=true\n"},
        {"unterminated section", "[General\nfocus_duration_minutes=45\nis_dark_mode=true\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        reports.clear();
        writeFile(path, c.content);
        LogWatch log;

        auto s = started();
        EXPECT_EQ(s->focusDurationMinutes(), 45);
        EXPECT_TRUE(s->isDarkMode.value());
        EXPECT_EQ(s->breakDurationMinutes(), 3);
        // The copy holds the original bytes, including the part that could not be parsed, so
        // nothing the user wrote is lost.
        EXPECT_EQ(readFile(aside), c.content);
        // In QFileDevice's permission flags 0x0070 stands for the group and 0x0007 for others, so
        // the mask checks that the copy can be used by its owner alone.
        EXPECT_EQ(QFileInfo(aside).permissions() & 0x0077, 0);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].context, (QVariantMap{{"reason", "corrupt_shared_preferences_recovered"}}));
        const QStringList warnings = log.lines().split(QLatin1Char('\n')).filter(QStringLiteral(" WARN "));
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QFileInfo(aside).fileName())) << warnings[0].toStdString();

        // What stays is a file the store reads without complaint.
        QSettings reread(path, QSettings::IniFormat);
        EXPECT_EQ(reread.status(), QSettings::NoError);
        EXPECT_EQ(reread.value(QStringLiteral("focus_duration_minutes")).toInt(), 45);
        // A later write has to add to the recovered entries. If they had been kept in memory only,
        // the focus duration would be missing from the file now.
        test::wait(s->setBreakDuration(4));
        EXPECT_EQ(onDisk(QStringLiteral("break_duration_minutes")).toInt(), 4);
        EXPECT_EQ(onDisk(QStringLiteral("focus_duration_minutes")).toInt(), 45);
    }
}

TEST_F(Settings, the_preferences_file_and_its_folder_are_for_this_user_only)
{
    // Gives the nine permission bits, or 0 if the path cannot be examined, which matches none of
    // the expected modes.
    const auto mode = [](const QString &p) {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    const QString folder = QFileInfo(path).absolutePath();
    {
        auto s = started();
        test::wait(s->setFocusDuration(30));
        EXPECT_EQ(mode(path), 0600u);
        EXPECT_EQ(mode(folder), 0700u);
    }
    // Left readable by an earlier version.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // Opening alone brings both modes back to owner access, as no setter is called after the modes
    // were loosened.
    auto s = started();
    EXPECT_EQ(s->focusDurationMinutes(), 30);
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(folder), 0700u);
}

TEST_F(Settings, a_second_corrupt_file_never_replaces_one_already_set_aside)
{
    test::ScopedFakeClock clock;
    const QString aside = path + QStringLiteral(".corrupt-") + QString::number(clock.clock.unixMs());
    // Takes the name that the recovery would use first, which the fixed clock makes known.
    writeFile(aside, "first");
    writeFile(path, "[General\nsecond\n");
    // The returned service is dropped at once. The recovery is complete by then, because started()
    // waits for initialize().
    started();
    EXPECT_EQ(readFile(aside), QByteArray("first"));
    EXPECT_EQ(readFile(aside + QStringLiteral("-2")), QByteArray("[General\nsecond\n"));
}

TEST_F(Settings, a_file_that_cannot_be_set_aside_is_kept_and_initialize_fails)
{
    // The set-aside name would be longer than a file name may be.
    const QString longPath = dir.filePath(QString(240, QLatin1Char('p')));
    // The name of 240 letters is allowed, but .corrupt- adds 9 and the time in milliseconds 13
    // more. That makes 262, above the usual limit of 255 bytes.
    writeFile(longPath, "[General\nfocus_duration_minutes=45\n");
    auto s = make(std::make_shared<IniPreferencesStore>(longPath));
    EXPECT_THROW(test::wait(s->initialize()), AppError);
    EXPECT_EQ(readFile(longPath), QByteArray("[General\nfocus_duration_minutes=45\n"));
    // Reports are for a file that was recovered. Here the exception tells the caller instead, and
    // the file stays where it was.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Settings, a_store_that_cannot_be_opened_fails_initialize)
{
    QDir().mkpath(path); // a folder where the file belongs
    auto s = make(std::make_shared<IniPreferencesStore>(path));
    EXPECT_THROW(test::wait(s->initialize()), AppError);
    // A folder is not treated as a damaged file, so it is not moved out of the way.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(reports.empty());

    auto store = std::make_shared<test::FakePreferencesStore>();
    // The first error leads to the recovery and the second comes from the new attempt to open. The
    // service then gives up and does not set things aside in a loop.
    store->formatErrorsOnOpen = 2; // unparsable again after setting it aside
    EXPECT_THROW(test::wait(make(store)->initialize()), PreferencesFormatError);
}

TEST_F(Settings, start_up_makes_the_login_item_agree_with_the_preference)
{
    // The stored preference wins over the state found: a missing entry is written and an unwanted
    // one is removed. If the two already agree, the item is not touched and nothing is logged.
    const struct
    {
        bool wanted;
        bool registered;
        const char *line; // nullptr: nothing under "autostart"
    } cases[] = {
        {true, false, "INFO  [main] autostart: login entry written"},
        {false, true, "INFO  [main] autostart: login entry removed"},
        {true, true, nullptr},
        {false, false, nullptr},
    };
    for (const auto &c : cases) {
        LogWatch log;
        writeFile(path, QByteArray("[General]\nautostartup_enabled=") + (c.wanted ? "true" : "false") + "\n");
        loginItem->enabled = c.registered;
        // Set back after the starting state is in place, so that the count covers the start-up
        // alone.
        loginItem->changes = 0;
        started();
        EXPECT_EQ(loginItem->enabled, c.wanted);
        EXPECT_EQ(loginItem->changes, c.wanted == c.registered ? 0 : 1);
        const QString lines = log.lines();
        if (c.line)
            EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << lines.toStdString();
        else
            EXPECT_FALSE(lines.contains(QStringLiteral("autostart:"))) << lines.toStdString();
    }
}

TEST_F(Settings, a_failing_login_item_at_start_up_is_logged_and_reported_and_start_up_goes_on)
{
    LogWatch log;
    writeFile(path, "[General]\nautostartup_enabled=true\nfocus_duration_minutes=45\n");
    loginItem->failure = QStringLiteral("read-only folder");
    auto s = started();
    // The failure does not stop initialize(), so the other settings are available as usual.
    EXPECT_EQ(s->focusDurationMinutes(), 45);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].context, (QVariantMap{{"service", "SettingsService"}, {"method", "_syncStartupState"}}));
    EXPECT_TRUE(reports[0].error.contains(QStringLiteral("read-only folder")));
    const QString lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("ERROR [main] autostart: syncing the login entry failed"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("login entry written")));
}

TEST_F(Settings, changing_launch_at_login_changes_the_item_and_never_fails)
{
    {
        LogWatch log;
        auto s = started();
        test::wait(s->setAutostartupEnabled(true));
        EXPECT_TRUE(loginItem->enabled);
        test::wait(s->setAutostartupEnabled(false));
        EXPECT_FALSE(loginItem->enabled);
        const QString lines = log.lines();
        EXPECT_TRUE(lines.contains(QStringLiteral("INFO  [main] autostart: enabled by the user")));
        EXPECT_TRUE(lines.contains(QStringLiteral("INFO  [main] autostart: disabled by the user")));
        EXPECT_TRUE(reports.empty());
    }

    loginItem->failure = QStringLiteral("read-only folder");
    // The cases are an open store, a store that was not initialized, and a reporter that throws.
    // In each of them the login item fails and the setter still has to complete.
    const struct
    {
        bool open;
        bool reportFails;
        const char *prefsAvailable;
    } cases[] = {{true, false, "true"}, {false, false, "false"}, {true, true, "true"}};
    for (const auto &c : cases) {
        LogWatch log;
        reports.clear();
        reportFails = c.reportFails;
        auto s = make(std::make_shared<IniPreferencesStore>(path));
        if (c.open)
            test::wait(s->initialize());
        test::wait(s->setAutostartupEnabled(true)); // completes normally
        EXPECT_EQ(onDisk(QStringLiteral("autostartup_enabled")).toString().toStdString(), c.open ? "true" : ""); // no write while not open
        // Exactly one report, also in the last case, where recordReport stores it and then throws.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].context, (QVariantMap{{"service", "SettingsService"},
                                                   {"method", "setAutostartupEnabled"},
                                                   {"prefs_available", c.prefsAvailable}}));
        EXPECT_TRUE(log.lines().contains(QStringLiteral("ERROR [main] autostart: changing the login entry failed")));
        // Without this the stored true would reach the next case that opens the store. Its
        // start-up would then try to write the login entry, fail, and add a second report.
        QFile::remove(path);
    }
}

TEST(SettingsServiceWiring, the_default_service_follows_the_preferences_file_into_the_autostart_entry)
{
    // This test has no fixture, so it clears the shared registry of what other tests may have
    // registered.
    getIt().resetForTests();
    // Leaked, as the registry's services are.
    auto *crashReporter = new CrashReporter;
    getIt().registerLazySingleton<ErrorLoggingService>([crashReporter] { return new ErrorLoggingService(*crashReporter); });
    MethodChannel(QStringLiteral("launch_at_startup"), hostMessenger())
        .setMethodCallHandler(launchAtStartupHandler(std::make_shared<XdgAutostartLoginItem>()));
    LaunchAtLogin launch;
    launch.prepare();

    // The preferences file and the autostart entry both lie below this folder, so the variable
    // must name a folder meant for the test run. If it were empty, both paths would start at the
    // file system's root.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    writeFile(config + QStringLiteral("/lumivanta/preferences.ini"), "[General]\nautostartup_enabled=true\n");
    // createSettingsService returns a plain pointer, and here the test takes ownership, so the
    // service is destroyed at the end.
    const std::unique_ptr<SettingsService> service(createSettingsService(launch));
    SettingsService &settings = *service;
    test::wait(settings.initialize());
    const QByteArray entry = readFile(config + QStringLiteral("/autostart/lumivanta.desktop"));
    // The path is expected in quotes and with the line end behind it, so the entry starts exactly
    // this program and passes no arguments.
    EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\"\n"));

    test::wait(settings.setAutostartupEnabled(false));
    // Turning the setting off deletes the entry and does not merely mark it as disabled.
    EXPECT_FALSE(QFile::exists(config + QStringLiteral("/autostart/lumivanta.desktop")));
}
