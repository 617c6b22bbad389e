/*
 * Holds the German wording. Fixed texts are returned straight from a QStringLiteral, texts with
 * values fill numbered markers through QString::arg, and the two counted texts hand a singular and
 * a plural pattern to plural together with the language code. The class keeps nothing between
 * calls, so its methods can be called in any order. Callers normally reach it through
 * lookupAppLocalizations, which keeps one shared object.
 */
#pragma once
#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"

namespace lumivanta {

// QStringLiteral stores the text as UTF-16 at compile time, so returning a fixed text needs
// neither a conversion nor a heap allocation. Umlauts, dashes and emoji are read directly from
// this source, which therefore has to be saved and compiled as UTF-8. A percent sign with a digit
// acts as a marker only where arg is called on the text.
class AppLocalizationsDe : public AppLocalizations
{
public:
    QString localeName() const override { return QStringLiteral("de"); }

    // Texts of each area follow, one block per area, one member per line.

    // Notification actions (English in both languages)
    QString notificationSkipBreak() const override { return QStringLiteral("Skip Break"); }
    // Gives the same text as notificationSnoozeMinutes(2). If the wording changes, change both, or
    // the two labels will no longer match.
    QString notificationSnoozeTwoMinutes() const override { return QStringLiteral("+2 min"); }
    // The plus is literal text and arg adds just the digits, so 5 gives "+5 min". A negative value
    // would keep the plus and read "+-5 min", so minutes has to be positive.
    QString notificationSnoozeMinutes(int minutes) const override { return QStringLiteral("+%1 min").arg(minutes); }
    // Settings page
    QString settingsTitle() const override { return QStringLiteral("Einstellungen"); }
    QString settingsGeneral() const override { return QStringLiteral("Allgemein"); }
    QString settingsLanguage() const override { return QStringLiteral("Sprache"); }
    // The settings texts address the user formally with "Sie" and "Ihre"; new texts in this block
    // should keep to that form.
    QString settingsLanguageSubtitle() const override { return QStringLiteral("Wählen Sie Ihre bevorzugte Sprache"); }
    // The language is named in its own language here, so a user who does not read German can still
    // find the entry.
    QString settingsLanguageEnglish() const override { return QStringLiteral("English"); }
    QString settingsLanguageGerman() const override { return QStringLiteral("Deutsch"); }
    QString settingsAllDisplays() const override { return QStringLiteral("Pausenerinnerungen auf allen Bildschirmen anzeigen"); }
    // The sentence states the default, main screen only. That default is not set here, so changing
    // it means changing this text as well.
    QString settingsAllDisplaysSubtitle() const override { return QStringLiteral("Erinnerungsfenster auf jedem Monitor verwenden (benötigt mehr Ressourcen). Standard ist nur der Hauptbildschirm."); }
    QString settingsAbout() const override { return QStringLiteral("Über uns"); }
    // The heart consists of two code points, the sign and an invisible variation selector that
    // asks for the coloured form. Losing the second one while editing can change how the heart is
    // drawn.
    QString settingsProductSubtitle() const override { return QStringLiteral("Gesundheitsorientierte Produktivitäts-App ♥️ Made in Europe"); }
    // Puts the "v" in front itself, so an argument that already starts with one would show it
    // twice.
    QString settingsVersion(const QString &version) const override { return QStringLiteral("v%1").arg(version); }
    QString settingsWebsite() const override { return QStringLiteral("Website"); }
    QString settingsWebsiteSubtitle() const override { return QStringLiteral("Besuchen Sie unsere Homepage"); }
    QString settingsTerms() const override { return QStringLiteral("Nutzungsbedingungen"); }
    QString settingsTermsSubtitle() const override { return QStringLiteral("Lesen Sie unsere Allgemeinen Geschäftsbedingungen"); }
    QString settingsPrivacy() const override { return QStringLiteral("Datenschutzerklärung"); }
    QString settingsPrivacySubtitle() const override { return QStringLiteral("Erfahren Sie, wie wir Ihre Daten schützen"); }
    QString settingsSupport() const override { return QStringLiteral("Hilfe"); }
    QString settingsSupportSubtitle() const override { return QStringLiteral("Erhalten Sie Hilfe und kontaktieren Sie uns"); }
    // The argument opens the sentence and should start with a capital letter. With the result of
    // settingsWebsite() the text is "Website in Zwischenablage kopiert".
    QString settingsCopiedToClipboard(const QString &target) const override { return QStringLiteral("%1 in Zwischenablage kopiert").arg(target); }
    // Timer settings page (the minutes badge is the same in both languages)
    QString timerSettingsTitle() const override { return QStringLiteral("Timer-Einstellungen"); }
    // 25 gives "25 min". The short unit is the same for one and for many, so no plural form has to
    // be chosen.
    QString timerSettingsMinutes(int minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    QString timerSettingsFocusDuration() const override { return QStringLiteral("Bildschirmdauer"); }
    QString timerSettingsFocusDurationSubtitle() const override { return QStringLiteral("Wie lange jede Bildschirmsitzung dauert"); }
    QString timerSettingsBreakDuration() const override { return QStringLiteral("Pausendauer"); }
    QString timerSettingsBreakDurationSubtitle() const override { return QStringLiteral("Wie lange jede Pause dauert"); }
    QString timerSettingsLongBreakSection() const override { return QStringLiteral("Lange Pause-Einstellungen"); }
    QString timerSettingsEnableLongBreaks() const override { return QStringLiteral("Lange Pausen aktivieren"); }
    // onboardingLongBreakSubtitle returns the same sentence from its own literal. The copies are
    // not linked, so new wording has to be entered in both to stay uniform.
    QString timerSettingsEnableLongBreaksSubtitle() const override { return QStringLiteral("Nach einer bestimmten Anzahl von Sitzungen eine längere Pause machen"); }
    QString timerSettingsLongBreakDuration() const override { return QStringLiteral("Lange Pause-Dauer"); }
    QString timerSettingsLongBreakDurationSubtitle() const override { return QStringLiteral("Dauer der langen Pause"); }
    QString timerSettingsLongBreakInterval() const override { return QStringLiteral("Intervall der langen Pause"); }
    QString timerSettingsLongBreakIntervalSubtitle() const override { return QStringLiteral("Anzahl der Fokussitzungen vor einer langen Pause"); }
    // 4 gives "Alle 4 Sitzungen". The noun is fixed in the plural, which fits intervals of two
    // sessions or more.
    QString timerSettingsEverySessions(int sessions) const override { return QStringLiteral("Alle %1 Sitzungen").arg(sessions); }
    QString timerSettingsAdvancedSection() const override { return QStringLiteral("Erweiterte Pausenverwaltung"); }
    QString timerSettingsAllowSkip() const override { return QStringLiteral("Pausen überspringen erlauben"); }
    QString timerSettingsAllowSkipSubtitle() const override { return QStringLiteral("Aktivieren Sie die Möglichkeit, Pausensitzungen zu überspringen"); }
    QString timerSettingsSkipLimit() const override { return QStringLiteral("Überspringen-Limit"); }
    QString timerSettingsSkipLimitSubtitle() const override { return QStringLiteral("Maximale Anzahl von Übergängen pro Sitzung"); }
    QString timerSettingsAllowSnooze() const override { return QStringLiteral("Pausen verschieben erlauben"); }
    QString timerSettingsAllowSnoozeSubtitle() const override { return QStringLiteral("Aktivieren Sie die Möglichkeit, Pausensitzungen zu verschieben"); }
    QString timerSettingsSnoozeDuration() const override { return QStringLiteral("Dauer des Verschiebens"); }
    QString timerSettingsSnoozeDurationSubtitle() const override { return QStringLiteral("Wie lange die Pause bei Verschiebung verzögert wird"); }
    QString timerSettingsSnoozeLimit() const override { return QStringLiteral("Verschieben-Limit"); }
    QString timerSettingsSnoozeLimitSubtitle() const override { return QStringLiteral("Maximale Anzahl von Verschiebungen pro Sitzung"); }
    QString timerSettingsNoLimit() const override { return QStringLiteral("Keine Grenze"); }
    // "Mal" does not change after a number, so one pattern gives both "1 Mal" and "3 Mal".
    QString timerSettingsTimes(int n) const override { return QStringLiteral("%1 Mal").arg(n); }
    QString timerSettingsBehaviorSection() const override { return QStringLiteral("Verhalten"); }
    QString timerSettingsAutoStart() const override { return QStringLiteral("Timer automatisch starten"); }
    QString timerSettingsAutoStartSubtitle() const override { return QStringLiteral("Fokussitzung automatisch starten, wenn die App geöffnet wird"); }
    QString timerSettingsLaunchAtLogin() const override { return QStringLiteral("App beim Start starten"); }
    QString timerSettingsLaunchAtLoginSubtitle() const override { return QStringLiteral("App automatisch starten, wenn Ihr System bootet"); }
    // Idle-detection settings
    QString idleSettingsHeading() const override { return QStringLiteral("Intelligente Abwesenheitserkennung"); }
    QString idleSettingsDescription() const override { return QStringLiteral("Erkennt automatisch, wenn Sie Ihren Computer nicht verwenden, und zählt es als Pausenzeit."); }
    QString idleSettingsEnable() const override { return QStringLiteral("Abwesenheitserkennung aktivieren"); }
    QString idleSettingsEnabledSubtitle() const override { return QStringLiteral("Das System erkennt, wann Sie natürlich Pausen machen"); }
    QString idleSettingsDisabledSubtitle() const override { return QStringLiteral("Nur manuelle Pausenzeit"); }
    QString idleSettingsThreshold() const override { return QStringLiteral("Abwesenheitsschwelle"); }
    QString idleSettingsNotification() const override { return QStringLiteral("Benachrichtigung bei Abwesenheitsrücksetzung anzeigen"); }
    QString idleSettingsNotificationOnSubtitle() const override { return QStringLiteral("Sie erhalten eine Benachrichtigung, wenn der Timer zurückgesetzt wird, weil Sie abwesend waren"); }
    QString idleSettingsNotificationOffSubtitle() const override { return QStringLiteral("Es wird keine Benachrichtigung bei Rücksetzung angezeigt"); }
    // The sign at the start belongs to the message, here and in the text for the disabled state. A
    // caller that adds its own icon would show two.
    QString idleSettingsEnabledMessage() const override { return QStringLiteral("✅ Abwesenheitserkennung aktiviert"); }
    QString idleSettingsDisabledMessage() const override { return QStringLiteral("❌ Abwesenheitserkennung deaktiviert"); }
    // Working-hours settings
    QString workingHoursHeading() const override { return QStringLiteral("Arbeitszeit"); }
    // The sentence makes three promises for the time outside working hours: no breaks, no
    // reminders and no loss of points. If one of these rules changes, the sentence has to follow.
    QString workingHoursFooter() const override { return QStringLiteral("Außerhalb dieser Zeiten ruht Lumivanta von selbst – keine Pausen, keine Erinnerungen, keine Punkte weniger."); }
    QString workingHoursOnly() const override { return QStringLiteral("Nur während der Arbeitszeit"); }
    // The first arg fills %1 with start and the second fills %2 with end, so "09:00" and "17:00"
    // give "09:00–17:00". The second call searches the text that the first one produced, so start
    // must not itself contain a marker such as %2. The en dash without spaces is the German form
    // for a range.
    QString workingHoursSpan(const QString &start, const QString &end) const override { return QStringLiteral("%1–%2").arg(start).arg(end); }
    QString workingHoursAroundTheClock() const override { return QStringLiteral("Lumivanta ist rund um die Uhr aktiv"); }
    QString workingHoursStarts() const override { return QStringLiteral("Beginn"); }
    QString workingHoursEnds() const override { return QStringLiteral("Ende"); }
    // On-hold sheet
    QString holdSheetTitle() const override { return QStringLiteral("Nicht stören"); }
    QString holdSheetSubtitle() const override { return QStringLiteral("Keine Pausen und keine Erinnerungen, bis Sie zurück sind."); }
    // The fixed choices write the unit out in full, while the methods with a number below shorten
    // it to "Min." and "Std.".
    QString holdSheetThirtyMinutes() const override { return QStringLiteral("30 Minuten"); }
    QString holdSheetOneHour() const override { return QStringLiteral("1 Stunde"); }
    QString holdSheetTwoHours() const override { return QStringLiteral("2 Stunden"); }
    QString holdSheetRestOfDay() const override { return QStringLiteral("Für den Rest des Tages"); }
    // Returns just the word; the time is not part of it, so the caller has to place the time next
    // to it.
    QString holdSheetUntil() const override { return QStringLiteral("bis"); }
    // 45 gives "in 45 Min."; the abbreviation serves for singular and plural alike.
    QString holdSheetInMinutes(int minutes) const override { return QStringLiteral("in %1 Min.").arg(minutes); }
    // Hours are written as they are, minutes in base 10, at least two digits wide and filled with
    // zeros. So 1 and 5 give "in 1:05 Std."; without the fill it would read "1:5", which is easily
    // taken for 1:50. The width is a minimum and not a limit: 75 would come out as "1:75", so full
    // hours have to be taken out before the call.
    QString holdSheetInHours(int hours, int minutes) const override { return QStringLiteral("in %1:%2 Std.").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')); }
    QString holdSheetFreeNote() const override { return QStringLiteral("Das erste Nicht stören heute ist frei – Ihre Punktzahl bleibt, wie sie ist."); }
    // The 4 points are written into the sentence and not passed in. If the price of a further hold
    // changes, this text has to be edited with it.
    QString holdSheetCostNote() const override { return QStringLiteral("Heute war schon einmal Nicht stören – dieses kostet 4 Punkte."); }
    QString holdSheetCancel() const override { return QStringLiteral("Abbrechen"); }
    QString holdSheetConfirm() const override { return QStringLiteral("Nicht stören"); }
    // Core: window title and counts
    QString appTitle() const override { return QStringLiteral("Lumivanta"); }
    // The singular has its digit written in, while the plural pattern carries {n}. That is not a
    // marker of QString::arg, and no arg is called here; filling it is left to plural, which
    // receives n along with both patterns. The intended results are "1 Stunde" for 1 and "3
    // Stunden" for 3.
    QString hoursCount(int n) const override { return plural(localeName(), n, QStringLiteral("1 Stunde"), QStringLiteral("{n} Stunden")); }
    // Gives a total, "3 Sitzungen heute" for 3, while timerSessionNumberToday(3) gives "Sitzung 3
    // heute" and means the third one.
    QString sessionsToday(int n) const override { return plural(localeName(), n, QStringLiteral("1 Sitzung heute"), QStringLiteral("{n} Sitzungen heute")); }
    // Onboarding
    QString onboardingBack() const override { return QStringLiteral("Zurück"); }
    QString onboardingNext() const override { return QStringLiteral("Weiter"); }
    QString onboardingGetStarted() const override { return QStringLiteral("Los geht's"); }
    QString onboardingWelcomeTitle() const override { return QStringLiteral("Willkommen bei Lumivanta"); }
    QString onboardingWelcomeSubtitle() const override { return QStringLiteral("Ihr persönlicher Produktivitätsbegleiter, der Ihnen hilft, gesund zu bleiben und im Rhythmus zu bleiben."); }
    QString onboardingSmartTimerTitle() const override { return QStringLiteral("Intelligenter Timer"); }
    QString onboardingSmartTimerDescription() const override { return QStringLiteral("Anpassbare Bildschirmzeit-Sitzungen und Pausen"); }
    QString onboardingHealthFirstTitle() const override { return QStringLiteral("Gesundheit zuerst"); }
    QString onboardingHealthFirstDescription() const override { return QStringLiteral("Erinnerungen zum Dehnen und Ausruhen der Augen"); }
    QString onboardingDesktopTitle() const override { return QStringLiteral("Desktop-Integration"); }
    QString onboardingDesktopDescription() const override { return QStringLiteral("Nahtlose Mehrfenster-Unterstützung"); }
    // Uses the German word, unlike settingsLanguageEnglish, which returns "English". The two
    // methods are therefore not interchangeable.
    QString onboardingLanguageEnglish() const override { return QStringLiteral("Englisch"); }
    QString onboardingLanguageGerman() const override { return QStringLiteral("Deutsch"); }
    QString onboardingTimerTitle() const override { return QStringLiteral("Timer-Einstellungen"); }
    QString onboardingTimerSubtitle() const override { return QStringLiteral("Passen Sie Ihren Arbeitsrhythmus an"); }
    QString onboardingScreenDuration() const override { return QStringLiteral("Bildschirmdauer"); }
    QString onboardingBreakDuration() const override { return QStringLiteral("Pausendauer"); }
    // Has the same form as timerSettingsMinutes, so a length chosen during onboarding reads the
    // same on the settings page.
    QString onboardingMinutes(int minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    QString onboardingLongBreakTitle() const override { return QStringLiteral("Lange Pause-Einstellungen"); }
    QString onboardingLongBreakSubtitle() const override { return QStringLiteral("Nach einer bestimmten Anzahl von Sitzungen eine längere Pause machen"); }
    QString onboardingEnableLongBreaks() const override { return QStringLiteral("Lange Pausen aktivieren"); }
    QString onboardingLongBreakDuration() const override { return QStringLiteral("Lange Pause-Dauer"); }
    QString onboardingLongBreakInterval() const override { return QStringLiteral("Intervall der langen Pause"); }
    QString onboardingEverySessions(int sessions) const override { return QStringLiteral("Alle %1 Sitzungen").arg(sessions); }
    QString onboardingBreakBehaviorTitle() const override { return QStringLiteral("Erweiterte Pausenverwaltung"); }
    QString onboardingBreakBehaviorSubtitle() const override { return QStringLiteral("Wie strikt sollen wir sein?"); }
    QString onboardingAllowSkip() const override { return QStringLiteral("Pausen überspringen erlauben"); }
    QString onboardingAllowSkipDescription() const override { return QStringLiteral("Aktivieren Sie die Möglichkeit, Pausensitzungen zu überspringen"); }
    QString onboardingSkipLimit() const override { return QStringLiteral("Überspringen-Limit"); }
    QString onboardingAllowSnooze() const override { return QStringLiteral("Pausen verschieben erlauben"); }
    QString onboardingAllowSnoozeDescription() const override { return QStringLiteral("Aktivieren Sie die Möglichkeit, Pausensitzungen zu verschieben"); }
    QString onboardingSnoozeLimit() const override { return QStringLiteral("Verschieben-Limit"); }
    QString onboardingNoLimit() const override { return QStringLiteral("Keine Grenze"); }
    QString onboardingTimes(int n) const override { return QStringLiteral("%1 Mal").arg(n); }
    QString onboardingRemindersTitle() const override { return QStringLiteral("Bildschirmzeit-Erinnerungen"); }
    QString onboardingRemindersSubtitle() const override { return QStringLiteral("Wählen Sie die Erinnerungen für Ihre Bildschirmzeit-Sitzungen aus."); }
    // Tells the user that the choice is not final, which holds only as long as the reminders stay
    // editable after onboarding.
    QString onboardingRemindersFootnote() const override { return QStringLiteral("Sie können dies jederzeit in den Einstellungen ändern."); }
    // 30 gives "Alle 30 Minuten", with the unit in full; remindersEvery shortens the same
    // statement to "Alle 30 Min.".
    QString onboardingEveryMinutes(qint64 minutes) const override { return QStringLiteral("Alle %1 Minuten").arg(minutes); }
    QString onboardingAppBehaviorTitle() const override { return QStringLiteral("App-Verhalten"); }
    QString onboardingAppBehaviorSubtitle() const override { return QStringLiteral("Letzte Einstellungen"); }
    QString onboardingAutoStart() const override { return QStringLiteral("Timer automatisch starten"); }
    QString onboardingAutoStartDescription() const override { return QStringLiteral("Bildschirmzeit-Sitzung automatisch starten, wenn die App geöffnet wird"); }
    QString onboardingLaunchOnStart() const override { return QStringLiteral("App beim Start starten"); }
    QString onboardingLaunchOnStartDescription() const override { return QStringLiteral("App automatisch starten, wenn Ihr System bootet"); }
    // Menu-bar icon and menu
    QString trayToolTip() const override { return QStringLiteral("Lumivanta - Health & Wellness Tool"); }
    // The word "bis" is already in the text, so until has to be the bare time: "09:00" gives
    // "Außerhalb der Arbeitszeit · bis 09:00".
    QString trayOutsideWorkingHours(const QString &until) const override { return QStringLiteral("Außerhalb der Arbeitszeit · bis %1").arg(until); }
    QString trayOnHoldUntil(const QString &until) const override { return QStringLiteral("Nicht stören bis %1").arg(until); }
    // 12 gives "Nächste Pause in 12 Min.". Zero is not treated specially and reads "in 0 Min.", so
    // a caller that wants other words for a break that is due has to test for it first.
    QString trayNextBreakIn(int minutes) const override { return QStringLiteral("Nächste Pause in %1 Min.").arg(minutes); }
    // Expects the minutes still left of the running break, as "noch" says, and not its full
    // length: 3 gives "Pause · noch 3 Min.".
    QString trayBreakMinutesLeft(int minutes) const override { return QStringLiteral("Pause · noch %1 Min.").arg(minutes); }
    QString trayReady() const override { return QStringLiteral("Bereit, wenn Sie es sind"); }
    QString trayOpenApp() const override { return QStringLiteral("Lumivanta öffnen"); }
    QString trayTakePauseNow() const override { return QStringLiteral("Jetzt eine Pause machen"); }
    QString trayOnHold() const override { return QStringLiteral("Nicht stören"); }
    QString trayThirtyMinutes() const override { return QStringLiteral("30 Minuten"); }
    QString trayRestOfDay() const override { return QStringLiteral("Für den Rest des Tages"); }
    // The ellipsis follows the usual menu convention that further input is asked for before
    // anything happens. It is a single character, set off by a space as German does after a
    // complete word.
    QString trayHoldCustom() const override { return QStringLiteral("Eigene Dauer …"); }
    QString trayResumeNow() const override { return QStringLiteral("Jetzt fortsetzen"); }
    QString traySettings() const override { return QStringLiteral("Einstellungen"); }
    QString trayQuit() const override { return QStringLiteral("Beenden"); }
    // Health score: metric titles and descriptions
    QString healthNaturalBreaksTitle() const override { return QStringLiteral("Natürliche Pausen"); }
    QString healthNaturalBreaksDescription(qint64 count) const override { return QStringLiteral("System hat %1 natürliche Pausen via Abwesendheitsserkennung erkannt").arg(count); }
    QString healthCompletingBreaksTitle() const override { return QStringLiteral("Pausen abschließen"); }
    QString healthCompletingBreaksDescription(qint64 count) const override { return QStringLiteral("Erhalten Sie Punkte durch %1 abgeschlossene Pausen").arg(count); }
    QString healthDangerousScreenTitle() const override { return QStringLiteral("Gefährliche Bildschirmbelastung"); }
    // The "h" is attached to the marker, so hours has to be the bare number. "9,5" gives "9,5h
    // birgt ernsthafte Gesundheitsrisiken", with the decimal comma coming from the argument.
    QString healthDangerousScreenDescription(const QString &hours) const override { return QStringLiteral("%1h birgt ernsthafte Gesundheitsrisiken").arg(hours); }
    QString healthExcessiveScreenTitle() const override { return QStringLiteral("Excessive Bildschirmzeit"); }
    QString healthExcessiveScreenDescription(const QString &hours) const override { return QStringLiteral("%1h überschreitet gesunde Grenzen").arg(hours); }
    QString healthHighScreenExposureTitle() const override { return QStringLiteral("Hohe Bildschirmbelastung"); }
    QString healthHighScreenExposureDescription(const QString &hours) const override { return QStringLiteral("%1h - erwägen Sie, die Bildschirmzeit zu reduzieren").arg(hours); }
    QString healthHighScreenTimeTitle() const override { return QStringLiteral("Hohe Bildschirmzeit"); }
    // Differs from healthHighScreenExposureDescription in its advice: more breaks here, less
    // screen time there.
    QString healthHighScreenTimeDescription(const QString &hours) const override { return QStringLiteral("%1h - erwägen Sie mehr Pausen").arg(hours); }
    QString healthNoBreakComplianceTitle() const override { return QStringLiteral("Keine Pauseneinhaltung"); }
    QString healthNoBreakComplianceDescription(qint64 minutes) const override { return QStringLiteral("Keine Pausen in %1m erhöht RSI- und Augenstrain-Risiko").arg(minutes); }
    QString healthPoorBreakHabitsTitle() const override { return QStringLiteral("Schlechte Pausengewohnheiten"); }
    // The minutes are printed as a total and not turned into hours, so 150 gives "Fehlende Pausen
    // nach 150m Bildschirmzeit".
    QString healthPoorBreakHabitsDescription(qint64 minutes) const override { return QStringLiteral("Fehlende Pausen nach %1m Bildschirmzeit").arg(minutes); }
    QString healthLongSessionsTitle() const override { return QStringLiteral("Lange Arbeitssitzungen"); }
    QString healthLongSessionsDescription() const override { return QStringLiteral("Längere Sitzungen ohne Pausen erhöhen das Verletzungsrisiko"); }
    QString healthPerfectComplianceTitle() const override { return QStringLiteral("Perfekte Pauseneinhaltung"); }
    // Speaks of skipped and snoozed breaks alone. Breaks that were ended early are not covered by
    // the claim and have their own text in healthBreaksEndedEarlyDescription.
    QString healthPerfectComplianceDescription() const override { return QStringLiteral("Nie eine Pause übersprungen oder verschoben - hervorragend für die Gesundheit!"); }
    QString healthBreakAvoidanceTitle() const override { return QStringLiteral("Pausenvermeidung"); }
    // The sentence is about snoozed breaks ("verschoben"), so the count has to be that of snoozes.
    // Skipped breaks are reported by healthBreakSkippingDescription.
    QString healthBreakAvoidanceDescription(qint64 count) const override { return QStringLiteral("%1 Pausen verschoben - Ihr Körper und Geist brauchen regelmäßige Ruhe").arg(count); }
    QString healthBreakSkippingTitle() const override { return QStringLiteral("Pausen überspringen"); }
    QString healthBreakSkippingDescription(qint64 count) const override { return QStringLiteral("%1 Pausen übersprungen - versuchen Sie, den regelmäßigen Pausenplan einzuhalten").arg(count); }
    QString healthBreaksEndedEarlyTitle() const override { return QStringLiteral("Pausen vorzeitig beendet"); }
    QString healthBreaksEndedEarlyDescription(qint64 count) const override { return QStringLiteral("%1 Pausen vorzeitig beendet - gönnen Sie sich die ganze Pause").arg(count); }
    QString healthOnHoldTitle() const override { return QStringLiteral("Nicht stören"); }
    // The × after the number reads right for one and for many: 2 gives "Heute 2× Nicht stören".
    // The sentence goes on to say that the first one is free, so holds should include that first
    // one.
    QString healthOnHoldDescription(qint64 holds) const override { return QStringLiteral("Heute %1× Nicht stören – das erste am Tag ist frei").arg(holds); }
    // Timer side panel
    QString sidePanelScoreTitle() const override { return QStringLiteral("Lumivanta-Punktzahl"); }
    QString sidePanelHealthButton() const override { return QStringLiteral("Gesundheit"); }
    // The 14 appears here and again in sidePanelDaysWithData. A different window needs both texts
    // changed together, or the heading and the count would contradict each other.
    QString sidePanelLastDays() const override { return QStringLiteral("Letzte 14 Tage"); }
    // 9 gives "9 / 14". The value is not limited here, so k has to lie between 0 and 14.
    QString sidePanelDaysWithData(int k) const override { return QStringLiteral("%1 / 14").arg(k); }
    QString sidePanelRhythmTitle() const override { return QStringLiteral("Rhythmus heute"); }
    QString sidePanelScreenTime() const override { return QStringLiteral("Bildschirmzeit"); }
    QString sidePanelBreak() const override { return QStringLiteral("Pause"); }
    QString sidePanelNoSessionYet() const override { return QStringLiteral("Noch keine Sitzung heute – Ihr Rhythmus erscheint, sobald Sie starten."); }
    QString sidePanelSince(const QString &time) const override { return QStringLiteral("seit %1").arg(time); }
    QString sidePanelNow() const override { return QStringLiteral("jetzt"); }
    QString sidePanelToday() const override { return QStringLiteral("Heute"); }
    QString sidePanelBreaksTaken() const override { return QStringLiteral("Pausen genommen"); }
    QString sidePanelSnoozed() const override { return QStringLiteral("Verschoben"); }
    QString sidePanelSkipped() const override { return QStringLiteral("Übersprungen"); }
    QString sidePanelEndedEarly() const override { return QStringLiteral("Früh beendet"); }
    QString sidePanelOnHold() const override { return QStringLiteral("Nicht stören"); }
    QString sidePanelMinutes(int minutes) const override { return QStringLiteral("%1 m").arg(minutes); }
    // The minutes are not padded as they are in holdSheetInHours, because each number carries its
    // own unit: 1 and 5 give "1 h 5 m".
    QString sidePanelHoursMinutes(int hours, int minutes) const override { return QStringLiteral("%1 h %2 m").arg(hours).arg(minutes); }
    // A visible dash and not an empty string, so a missing value cannot be mistaken for a text
    // that failed to appear.
    QString sidePanelNoData() const override { return QStringLiteral("—"); }
    // Health page: score card, analysis and heatmap
    QString healthScoreTitle() const override { return QStringLiteral("Lumivanta-Punktzahl"); }
    // The band names are stored in capitals, so a view can show them as they are without changing
    // the case.
    QString healthBandPerfect() const override { return QStringLiteral("PERFEKT"); }
    QString healthBandExcellent() const override { return QStringLiteral("AUSGEZEICHNET"); }
    QString healthBandGood() const override { return QStringLiteral("GUT"); }
    QString healthBandDecent() const override { return QStringLiteral("ANGEMESSEN"); }
    QString healthBandNeedsWork() const override { return QStringLiteral("VERBESSERUNG NÖTIG"); }
    QString healthBandPoor() const override { return QStringLiteral("SCHWACH"); }
    QString healthBandCritical() const override { return QStringLiteral("KRITISCH"); }
    QString healthBandPerfectDescription() const override { return QStringLiteral("Perfekte gesunde Arbeitsgewohnheiten!"); }
    QString healthBandExcellentDescription() const override { return QStringLiteral("Ausgezeichnete Work-Life-Balance!"); }
    QString healthBandGoodDescription() const override { return QStringLiteral("Gutes Gleichgewicht zwischen Arbeit und Pausen"); }
    QString healthBandDecentDescription() const override { return QStringLiteral("Angemessene Gewohnheiten mit Verbesserungspotenzial"); }
    QString healthBandNeedsWorkDescription() const override { return QStringLiteral("Erwägen Sie, regelmäßigere Pausen zu machen"); }
    QString healthBandPoorDescription() const override { return QStringLiteral("Arbeitsgewohnheiten bedürfen erheblicher Verbesserung"); }
    QString healthBandCriticalDescription() const override { return QStringLiteral("Konzentrieren Sie sich auf gesündere Arbeitsmuster"); }
    // A single literal holds the whole explanation. One \n ends a line and two leave an empty line
    // between blocks, so the view has to keep line breaks. The 100 points and the 20 to 45 minutes
    // are plain text and have to be edited by hand if the scoring changes. The target and the
    // chart sign take two QChar units each, so cutting the text at an index can split one.
    QString healthScoreExplanation() const override { return QStringLiteral("So funktioniert Ihre Gesundheitspunktzahl:\n\n🎯 Perfekter Start: Beginnen Sie jeden Tag mit 100 Punkten\n\n✅ Punkte verdienen für:\n• Regelmäßige Pausen (alle 20-45 Min)\n• Gutes Gleichgewicht zwischen Arbeit und Ruhe\n• Perfekte Pauseneinnahmen\n\n⚠️ Punkte verlieren für:\n• Auslassen oder Verschieben von Pausen\n• Lange Sitzungen ohne Pausen\n\n📊 Punktzahl wird automatisch aktualisiert"); }
    QString healthTodaysAnalysis() const override { return QStringLiteral("Heutige Analyse"); }
    // 7 gives "Alle 7 Faktoren anzeigen". The number means the full list, not the entries that are
    // still hidden.
    QString healthViewAllFactors(int n) const override { return QStringLiteral("Alle %1 Faktoren anzeigen").arg(n); }
    QString healthDetailedAnalysis() const override { return QStringLiteral("Detaillierte Lumivanta-Analyse"); }
    QString healthClose() const override { return QStringLiteral("Schließen"); }
    QString heatmapTitle() const override { return QStringLiteral("Lumivanta-Punktzahl-Verlauf"); }
    // German two-letter short forms. Monday, Wednesday and Friday have a label; there is no text
    // for the other four weekdays.
    QString heatmapMonday() const override { return QStringLiteral("Mo"); }
    QString heatmapWednesday() const override { return QStringLiteral("Mi"); }
    QString heatmapFriday() const override { return QStringLiteral("Fr"); }
    // The score goes in first, and being a number it cannot bring in a marker that the second arg
    // would fill by mistake. 87 and "Montag" give "Punktzahl: 87 am Montag". The date has to be
    // worded so that it fits after "am", also in heatmapNoActivity.
    QString heatmapScoreOn(int score, const QString &date) const override { return QStringLiteral("Punktzahl: %1 am %2").arg(score).arg(date); }
    QString heatmapNoActivity(const QString &date) const override { return QStringLiteral("Keine Aktivität am %1").arg(date); }
    QString heatmapLess() const override { return QStringLiteral("Weniger"); }
    QString heatmapMore() const override { return QStringLiteral("Mehr"); }
    // Reminder page and the completion card
    QString remindersTitle() const override { return QStringLiteral("Wellness-Erinnerungen"); }
    QString remindersSubtitle() const override { return QStringLiteral("Diese Erinnerungen laufen nur während der Bildschirmzeit und pausieren in den Pausen."); }
    QString remindersNew() const override { return QStringLiteral("Neue Erinnerung"); }
    QString remindersLoading() const override { return QStringLiteral("Erinnerungen werden geladen..."); }
    // The button name in quotes has to equal the result of reminderPopupDone(), since the user is
    // told to look for it; doneCardHint quotes it too. The German quotation marks are characters
    // of their own and do not end the literal, so they need no backslash.
    QString remindersFooter() const override { return QStringLiteral("Kurz vor einer Pause bleibt eine Erinnerung still – die Pause übernimmt. Tippen Sie im Hinweis auf „Erledigt“, um mitzuzählen."); }
    QString remindersEvery(qint64 minutes) const override { return QStringLiteral("Alle %1 Min.").arg(minutes); }
    // The × spares a plural form: 1 gives "Heute 1× erledigt" and 3 gives "Heute 3× erledigt".
    QString remindersDoneToday(int count) const override { return QStringLiteral("Heute %1× erledigt").arg(count); }
    QString remindersEmpty() const override { return QStringLiteral("Noch keine Erinnerungen – legen Sie die erste an."); }
    // The count stands in brackets after the phrase, so the grammar does not depend on it: 2 gives
    // "Ausgeblendete wiederherstellen (2)".
    QString remindersRestoreHidden(int count) const override { return QStringLiteral("Ausgeblendete wiederherstellen (%1)").arg(count); }
    QString doneCardTitle() const override { return QStringLiteral("Erledigt"); }
    QString doneCardSubtitle() const override { return QStringLiteral("Wie oft Sie einer Erinnerung gefolgt sind"); }
    QString doneCardToday() const override { return QStringLiteral("Heute"); }
    QString doneCardWeek() const override { return QStringLiteral("Woche"); }
    QString doneCardMonth() const override { return QStringLiteral("Monat"); }
    QString doneCardHint() const override { return QStringLiteral("Tippen Sie im Hinweis auf „Erledigt“, dann wird es hier gezählt."); }
    // Reminder editor
    QString editorNewTitle() const override { return QStringLiteral("Neue Erinnerung"); }
    QString editorEditTitle() const override { return QStringLiteral("Erinnerung bearbeiten"); }
    QString editorClose() const override { return QStringLiteral("Schließen"); }
    QString editorTextLabel() const override { return QStringLiteral("Text"); }
    QString editorTitleHint() const override { return QStringLiteral("z. B. Schultern lockern"); }
    QString editorMessageHint() const override { return QStringLiteral("Ein kurzer, freundlicher Hinweis"); }
    // Promises that an empty field means the default text, so the editor has to accept empty input
    // and must not reject it as an error.
    QString editorKeepDefaultText() const override { return QStringLiteral("Leer lassen für den Standardtext."); }
    QString editorIconLabel() const override { return QStringLiteral("Symbol"); }
    QString editorColorLabel() const override { return QStringLiteral("Farbe"); }
    QString editorRhythmLabel() const override { return QStringLiteral("Rhythmus"); }
    QString editorRemindEvery() const override { return QStringLiteral("Erinnern alle"); }
    // The value stays qint64 up to arg, which has an overload for it, so no digits are lost on the
    // way.
    QString editorIntervalMinutes(qint64 minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    QString editorOnlyAtCertainTimes() const override { return QStringLiteral("Nur zu bestimmten Zeiten"); }
    QString editorAllDayLong() const override { return QStringLiteral("Den ganzen Tag"); }
    QString editorFrom() const override { return QStringLiteral("Von"); }
    QString editorUntil() const override { return QStringLiteral("Bis"); }
    QString editorDone() const override { return QStringLiteral("Erledigt"); }
    // Hiding and deleting are worded as two different actions. For hidden reminders
    // remindersRestoreHidden offers a way back; there is no such text for deleted ones.
    QString editorHide() const override { return QStringLiteral("Ausblenden"); }
    QString editorDelete() const override { return QStringLiteral("Löschen"); }
    QString editorPreview() const override { return QStringLiteral("Erinnerung anzeigen"); }
    QString editorSave() const override { return QStringLiteral("Speichern"); }
    // Wellness reminders: built-in titles and messages, the fallback title
    QString reminderPostureTitle() const override { return QStringLiteral("Haltung überprüfen"); }
    // activityPostureLine has the same sentence for the break screen. The copies are independent,
    // so both need an edit if the advice is to stay the same in the two places.
    QString reminderPostureMessage() const override { return QStringLiteral("Steh auf und streck deinen Rücken"); }
    QString reminderBlinkingTitle() const override { return QStringLiteral("Blinzeln Sie"); }
    QString reminderBlinkingMessage() const override { return QStringLiteral("Nehmen Sie sich einen Moment zum Blinzeln und zum Ausruhen der Augen"); }
    QString reminderDrinkingTitle() const override { return QStringLiteral("Ausreichend trinken"); }
    QString reminderDrinkingMessage() const override { return QStringLiteral("Zeit, etwas Wasser zu trinken"); }
    QString reminderStandingTitle() const override { return QStringLiteral("Aufstehen & Dehnen"); }
    QString reminderStandingMessage() const override { return QStringLiteral("Machen Sie eine kurze Pause und bewegen Sie sich"); }
    QString reminderFallbackTitle() const override { return QStringLiteral("Erinnerung"); }
    QString reminderPopupDone() const override { return QStringLiteral("Erledigt"); }
    QString reminderPopupClose() const override { return QStringLiteral("Schließen"); }
    // Main window shell: navigation rail (the theme tooltips are English in both languages)
    QString navTimer() const override { return QStringLiteral("Timer"); }
    QString navHealth() const override { return QStringLiteral("Gesundheit"); }
    QString navReminder() const override { return QStringLiteral("Reminder"); }
    QString navTimerSettings() const override { return QStringLiteral("Timer-Einstellungen"); }
    QString navSettings() const override { return QStringLiteral("Einstellungen"); }
    QString themeLightMode() const override { return QStringLiteral("Light Mode"); }
    QString themeDarkMode() const override { return QStringLiteral("Dark Mode"); }
    // Break screen: snooze prompt, break panel and break activities
    QString breakComingSoon() const override { return QStringLiteral("Pause kommt bald"); }
    QString breakTakeHealthyBreak() const override { return QStringLiteral("Machen Sie eine gesunde Pause"); }
    QString breakStartNow() const override { return QStringLiteral("Pause jetzt starten"); }
    // Has a space after the plus, unlike the label of the notification action: 5 gives "+ 5 min"
    // here and "+5 min" there.
    QString breakSnoozeBy(int minutes) const override { return QStringLiteral("+ %1 min").arg(minutes); }
    QString breakSkip() const override { return QStringLiteral("Pause überspringen"); }
    // The \n makes two lines, the first with the reason and the second saying that the break
    // starts by itself. The second is true only if the caller does start the break in that state.
    QString breakNoSkipsOrSnoozesLeft() const override { return QStringLiteral("Keine weiteren Übersprungungen oder Verschiebungen verfügbar.\nPause wird automatisch gestartet."); }
    QString breakTimeTitle() const override { return QStringLiteral("Pausenzeit!"); }
    QString breakRemaining() const override { return QStringLiteral("verbleibend"); }
    QString breakEnd() const override { return QStringLiteral("Pause beenden"); }
    // Close to breakTimeTitle but without the exclamation mark. bannerBreakTitle returns the same
    // word for the timer page.
    QString breakOverlayEnded() const override { return QStringLiteral("Pausenzeit"); }
    QString activityPostureTitle() const override { return QStringLiteral("Haltung überprüfen"); }
    QString activityPostureLine() const override { return QStringLiteral("Steh auf und streck deinen Rücken"); }
    QString activityEyesTitle() const override { return QStringLiteral("Augenübung"); }
    QString activityEyesLine() const override { return QStringLiteral("Langsam blinzeln und vom Bildschirm wegsehen"); }
    QString activityWaterTitle() const override { return QStringLiteral("Trinken nicht vergessen"); }
    QString activityWaterLine() const override { return QStringLiteral("Nimm einen Schluck Wasser"); }
    QString activityRuleTitle() const override { return QStringLiteral("20-20-20 Regel"); }
    // 20 feet are 20 × 0.3048 m = 6.096 m, which the text rounds to 6m. The three twenties are
    // written out, so the method needs no arguments.
    QString activityRuleLine() const override { return QStringLiteral("Alle 20 Minuten für 20 Sekunden auf etwas in 20 Fuß (6m) Entfernung schauen"); }
    // The unit alone. Put after a 20 each, this label and the next two repeat the rule in the line
    // above.
    QString activityRuleMinutes() const override { return QStringLiteral("Minuten"); }
    QString activityRuleFeetAway() const override { return QStringLiteral("Fuß entfernt"); }
    QString activityRuleSeconds() const override { return QStringLiteral("Sekunden"); }
    // Timer page: display, controls, stop dialogs and the status banner
    QString timerReady() const override { return QStringLiteral("Bereit"); }
    QString timerOutsideWorkingHours() const override { return QStringLiteral("Außerhalb der Arbeitszeit"); }
    QString timerOnHold() const override { return QStringLiteral("Nicht stören"); }
    QString timerAway() const override { return QStringLiteral("Abwesend"); }
    QString timerScreenTime() const override { return QStringLiteral("Bildschirmzeit"); }
    QString timerBreak() const override { return QStringLiteral("Pause"); }
    QString timerStartCaption() const override { return QStringLiteral("Starten Sie Ihre Lumivanta-Zeit"); }
    QString timerHoldUntil() const override { return QStringLiteral("bis"); }
    // The emoji lies outside the basic plane and takes two QChar units, so size() is one higher
    // than the number of visible characters.
    QString timerHoldCaption() const override { return QStringLiteral("Keine Pausen, keine Erinnerungen 😌"); }
    QString timerIdleDetected() const override { return QStringLiteral("Abwesendheit erkannt."); }
    QString timerSessionNumberToday(int n) const override { return QStringLiteral("Sitzung %1 heute").arg(n); }
    QString timerBreakNumberToday(int n) const override { return QStringLiteral("Pause %1 heute").arg(n); }
    // The time follows "um", so it has to be a clock time and not a length: "14:30" gives "Pause
    // um 14:30".
    QString timerBreakAt(const QString &time) const override { return QStringLiteral("Pause um %1").arg(time); }
    QString timerBackAt(const QString &time) const override { return QStringLiteral("Weiter um %1").arg(time); }
    // Leaves out the "um" of timerBackAt, so "14:30" gives "Weiter 14:30". An argument that needs
    // a preposition has to bring its own.
    QString timerWavesBack(const QString &time) const override { return QStringLiteral("Weiter %1").arg(time); }
    QString timerStartButton() const override { return QStringLiteral("Lumivanta starten"); }
    QString timerResumeButton() const override { return QStringLiteral("Jetzt fortsetzen"); }
    QString timerTakePauseNow() const override { return QStringLiteral("Jetzt eine Pause machen"); }
    QString timerStopSession() const override { return QStringLiteral("Sitzung beenden"); }
    QString timerEndBreak() const override { return QStringLiteral("Pause beenden"); }
    // Adds that the progress is saved, which timerStopSessionQuestion does not say. Show it only
    // where the progress really is kept.
    QString timerStopFocusQuestion() const override { return QStringLiteral("Möchten Sie die aktuelle Fokussitzung wirklich beenden? Ihr Fortschritt wird gespeichert."); }
    QString timerStopSessionQuestion() const override { return QStringLiteral("Möchten Sie die aktuelle Sitzung wirklich beenden?"); }
    // "Abbrechen" is meant for leaving the question, while "Stopp" confirms it. The word alone
    // could also be read as breaking off the session, so the two labels belong side by side.
    QString timerStopCancel() const override { return QStringLiteral("Abbrechen"); }
    QString timerStop() const override { return QStringLiteral("Stopp"); }
    QString bannerFocusTitle() const override { return QStringLiteral("Bildschirmzeitssitzung"); }
    QString bannerFocusSubtitle() const override { return QStringLiteral("Bleiben Sie auf Ihre Arbeit konzentriert"); }
    QString bannerBreakTitle() const override { return QStringLiteral("Pausenzeit"); }
    // The same sentence as breakTakeHealthyBreak, in a separate literal for the banner.
    QString bannerBreakSubtitle() const override { return QStringLiteral("Machen Sie eine gesunde Pause"); }
};

} // namespace lumivanta
