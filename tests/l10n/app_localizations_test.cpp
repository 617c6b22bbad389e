/*
 * Checks that language lookup, language frames, plural forms and time formats hold for English and
 * German. Lookup is strict and throws for a language it does not support, while a LocaleFrame is
 * lenient and resolves such a language to the first one in its list. The relabelling test joins
 * the two: setLanguage on a frame has to reach a child widget as a LanguageChange event, and the
 * widget then rereads its text through AppLocalizations::of.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"
#include "app/l10n/locale_frame.h"
#include "core/errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lumivanta;

TEST(Localizations, lookup_takes_the_language_code_and_refuses_any_other)
{
    // The region is dropped after an underscore or a hyphen and case is ignored, so "de_AT" and
    // "de-CH" both give "de" and "EN" gives "en".
    const struct
    {
        const char *language;
        const char *localeName;
    } supported[] = {{"de", "de"}, {"de_AT", "de"}, {"de-CH", "de"}, {"en", "en"}, {"en_US", "en"}, {"EN", "en"}};
    for (const auto &c : supported) {
        EXPECT_EQ(lookupAppLocalizations(QString::fromLatin1(c.language)).localeName(), QLatin1String(c.localeName))
            << c.language;
        EXPECT_TRUE(AppLocalizationsDelegate::isSupported(QString::fromLatin1(c.language))) << c.language;
    }
    EXPECT_TRUE(lookupAppLocalizations(QStringLiteral("en")).isEnglish());
    EXPECT_FALSE(lookupAppLocalizations(QStringLiteral("de")).isEnglish());

    // "deu" shows that the whole language part must match, not just its first two letters, and
    // "xx_DE" that a supported region cannot stand in for an unsupported language.
    for (const char *language : {"fr", "", "deu", "xx_DE"}) {
        EXPECT_FALSE(AppLocalizationsDelegate::isSupported(QString::fromLatin1(language))) << language;
        try {
            lookupAppLocalizations(QString::fromLatin1(language));
            // Reached only when the lookup returns. The other checks sit in the catch block, so
            // without this line a lookup that no longer throws would pass.
            ADD_FAILURE() << "no error for " << language;
        } catch (const AppError &e) {
            const QString prefix =
                QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". ").arg(QLatin1String(language));
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
            EXPECT_GT(text.size(), prefix.size()) << "a sentence asking to report it follows";
        }
    }
}

TEST(Localizations, frames_fall_back_to_their_first_language)
{
    // Both lists hold the same two languages here but start with different ones, so "fr" ends as
    // "en" in this frame and as "de" in the overlay.
    LocaleFrame main(LocaleFrame::mainLanguages);
    EXPECT_EQ(main.language(), QLatin1String("en"));
    EXPECT_EQ(main.resolve(QStringLiteral("de_DE")), QLatin1String("de"));
    EXPECT_EQ(main.resolve(QStringLiteral("fr")), QLatin1String("en"));
    EXPECT_EQ(main.resolve(QString()), QLatin1String("en"));

    LocaleFrame overlay(LocaleFrame::secondaryLanguages);
    EXPECT_EQ(overlay.language(), QLatin1String("de"));
    EXPECT_EQ(overlay.resolve(QStringLiteral("fr")), QLatin1String("de"));
    EXPECT_EQ(overlay.resolve(QStringLiteral("en")), QLatin1String("en"));
}

namespace {
class Labelled : public QWidget
{
public:
    using QWidget::QWidget;
    int relabelled = 0;
    QString text;

protected:
    // The text is read inside the handler, so texts swapped only after the event went out would
    // leave the previous language in it.
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++relabelled;
            text = AppLocalizations::of(this).sessionsToday(2);
        }
        QWidget::changeEvent(e);
    }
};
} // namespace

TEST(Localizations, switching_the_language_relabels_widgets_and_the_standard_controls)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    Labelled top;
    auto *child = new Labelled(&top);
    int changes = 0;
    // The returned notifier has to stay in a variable: its destruction ends the subscription, and
    // changes would stay at 0.
    auto notifier = frame.bindableTexts().addNotifier([&] { ++changes; });

    frame.setLanguage(QStringLiteral("de"));
    // Runs events the switch may have queued, so that the counts are read after delivery.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
    // Only a lower bound, as one switch may deliver more than one LanguageChange; the exact count
    // is asserted on changes.
    EXPECT_GE(child->relabelled, 1);
    EXPECT_EQ(child->text, QStringLiteral("2 Sitzungen heute")) << "widgets read the new texts";
    // Compares addresses: the widget must get the very object the lookup returns, not an equal
    // copy.
    EXPECT_EQ(&AppLocalizations::of(&top), &lookupAppLocalizations(QStringLiteral("de")));
    // Standard controls take their texts from Qt's translators, a separate path from
    // AppLocalizations that must switch along with it.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));

    const int before = child->relabelled;
    frame.setLanguage(QStringLiteral("de_AT"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1) << "same language, nothing to relabel";
    EXPECT_EQ(child->relabelled, before);

    // The fallback "en" differs from the current German, so this is a real switch and the labels
    // must change back.
    frame.setLanguage(QStringLiteral("fr"));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.language(), QLatin1String("en"));
    EXPECT_EQ(child->text, QStringLiteral("2 sessions today"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

TEST(Localizations, plurals_take_the_one_form_only_for_one)
{
    const AppLocalizations &en = lookupAppLocalizations(QStringLiteral("en"));
    const AppLocalizations &de = lookupAppLocalizations(QStringLiteral("de"));
    // 11 and 21 end in 1 but take the plural form, which rules out choosing by the last digit; 0
    // is plural as well.
    const struct
    {
        int n;
        const char *enHours, *deHours, *enSessions, *deSessions;
    } cases[] = {
        {0, "0 hours", "0 Stunden", "0 sessions today", "0 Sitzungen heute"},
        {1, "1 hour", "1 Stunde", "1 session today", "1 Sitzung heute"},
        {2, "2 hours", "2 Stunden", "2 sessions today", "2 Sitzungen heute"},
        {11, "11 hours", "11 Stunden", "11 sessions today", "11 Sitzungen heute"},
        {21, "21 hours", "21 Stunden", "21 sessions today", "21 Sitzungen heute"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(en.hoursCount(c.n), QString::fromUtf8(c.enHours));
        EXPECT_EQ(de.hoursCount(c.n), QString::fromUtf8(c.deHours));
        EXPECT_EQ(en.sessionsToday(c.n), QString::fromUtf8(c.enSessions));
        EXPECT_EQ(de.sessionsToday(c.n), QString::fromUtf8(c.deSessions));
    }
    // Minus one does not count as one, and the number replaces each {n} in the form, not just the
    // first.
    EXPECT_EQ(plural(QStringLiteral("en"), -1, QStringLiteral("one"), QStringLiteral("{n} other {n}")),
              QStringLiteral("-1 other -1"));
}

TEST(Localizations, times_are_24_hour_and_weekdays_short_in_both_languages)
{
    // Seconds are cut off, not rounded: 09:05:59 gives "09:05", not "09:06".
    const struct
    {
        QTime time;
        const char *text;
    } times[] = {{QTime(0, 0), "00:00"}, {QTime(9, 5, 59), "09:05"}, {QTime(13, 7), "13:07"}, {QTime(23, 59), "23:59"}};
    for (const char *language : {"en", "de"})
        for (const auto &t : times) {
            EXPECT_EQ(formatTimeOfDay(QLatin1String(language), t.time), QLatin1String(t.text)) << language;
            EXPECT_EQ(formatTimeOfDay(QLatin1String(language), QDateTime(QDate(2024, 3, 31), t.time)),
                      QLatin1String(t.text));
        }

    const char *english[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const char *german[] = {"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."};
    // d serves both as day of the month and as Qt's weekday number, where Monday is 1; it covers
    // the date overload in English and the number overload in German.
    for (int d = 1; d <= 7; ++d) {
        const QDate date(2024, 1, d); // 2024-01-01 is a Monday
        EXPECT_EQ(shortWeekdayName(QStringLiteral("en"), date), QLatin1String(english[d - 1]));
        EXPECT_EQ(shortWeekdayName(QStringLiteral("de"), d), QLatin1String(german[d - 1]));
    }
}
