/*
 * Supplies the English wording for the app's pages, tray menu, notifications and reminders by
 * overriding the text methods of AppLocalizations. A call arrives through that base type and lands
 * in one method here, which returns a finished QString; numbers, times and names that vary are
 * passed in by the caller and are not looked up. Fixed texts come straight from a literal, texts
 * with values fill numbered markers through QString::arg, and three counted texts go through
 * plural together with localeName(). The class holds no data, so its methods can be called in any
 * order and no result depends on an earlier call.
 */
#pragma once
#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"

namespace lumivanta {

// The members are const and defined inside the class body, which makes them implicitly inline, so
// several source files can include this header without duplicate definitions. With override the
// compiler rejects a method whose name, parameters or constness no longer match a virtual in the
// base, so a changed signature has to be changed there too. Several literals hold non-ASCII
// characters such as “–”, “×”, “…” and emoji; the compiler must read the file as UTF-8, or these
// come out garbled on screen.
class AppLocalizationsEn : public AppLocalizations
{
public:
    // Besides naming the language, this value is the first argument of the plural() calls in
    // timerSettingsTimes, hoursCount and sessionsToday, so changing it also changes what those
    // calls ask for. The method is virtual: a class derived from this one that overrides it passes
    // its own locale to the inherited plural texts.
    QString localeName() const override { return QStringLiteral("en"); }

    // Texts of each area follow, one block per area, one member per line.

    // Notification actions (English in both languages)
    QString notificationSkipBreak() const override { return QStringLiteral("Skip Break"); }
    // A fixed text with the number written into it. It equals what notificationSnoozeMinutes(2)
    // returns, so a change to the style of one label needs the same change in the other to keep
    // them alike.
    QString notificationSnoozeTwoMinutes() const override { return QStringLiteral("+2 min"); }
    // arg() replaces the lowest numbered marker with the value and returns a new string: 5 gives
    // "+5 min". The plus sign belongs to the literal and the number is not checked, so the caller
    // is expected to pass a positive count; 0 would read "+0 min". Marker and arg() call must stay
    // paired, because without a marker Qt logs a warning and the value does not appear.
    QString notificationSnoozeMinutes(int minutes) const override { return QStringLiteral("+%1 min").arg(minutes); }
    // Settings page
    QString settingsTitle() const override { return QStringLiteral("Settings"); }
    QString settingsGeneral() const override { return QStringLiteral("General"); }
    QString settingsLanguage() const override { return QStringLiteral("Language"); }
    QString settingsLanguageSubtitle() const override { return QStringLiteral("Select your preferred language"); }
    // The language names are written in their own language, here and in settingsLanguageGerman, so
    // a user who cannot read the current interface language can still find the right entry. They
    // are therefore not translated like the other texts.
    QString settingsLanguageEnglish() const override { return QStringLiteral("English"); }
    QString settingsLanguageGerman() const override { return QStringLiteral("Deutsch"); }
    QString settingsAllDisplays() const override { return QStringLiteral("Show break reminders on all displays"); }
    // The last sentence states a default that is set elsewhere, not in this class. The text does
    // not follow that setting, so a changed default needs this wording changed by hand.
    QString settingsAllDisplaysSubtitle() const override { return QStringLiteral("Use reminder windows on every monitor (uses more resources). Default is primary only."); }
    QString settingsAbout() const override { return QStringLiteral("About"); }
    QString settingsProductSubtitle() const override { return QStringLiteral("Health-focused productivity app ♥️ made in Europe"); }
    // The "v" is added here, so version should come without one: "1.4" gives "v1.4", while "v1.4"
    // would give "vv1.4". An empty string leaves a lone "v".
    QString settingsVersion(const QString &version) const override { return QStringLiteral("v%1").arg(version); }
    QString settingsWebsite() const override { return QStringLiteral("Website"); }
    QString settingsWebsiteSubtitle() const override { return QStringLiteral("Visit our homepage"); }
    QString settingsTerms() const override { return QStringLiteral("Terms of Service"); }
    QString settingsTermsSubtitle() const override { return QStringLiteral("Read our terms and conditions"); }
    QString settingsPrivacy() const override { return QStringLiteral("Privacy Policy"); }
    QString settingsPrivacySubtitle() const override { return QStringLiteral("Learn how we protect your data"); }
    QString settingsSupport() const override { return QStringLiteral("Support"); }
    QString settingsSupportSubtitle() const override { return QStringLiteral("Get help and contact us"); }
    // target is placed at the start of the sentence exactly as given, so the caller supplies it
    // already worded for display and with a capital letter: "Link" gives "Link copied to
    // clipboard".
    QString settingsCopiedToClipboard(const QString &target) const override { return QStringLiteral("%1 copied to clipboard").arg(target); }
    // Timer settings page (the minutes badge is the same in both languages)
    QString timerSettingsTitle() const override { return QStringLiteral("Timer Settings"); }
    // The unit is part of the text, so the value has to be in whole minutes already: 25 gives "25
    // min". The abbreviation reads the same for one and for many, which is why no plural form is
    // chosen here.
    QString timerSettingsMinutes(int minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    // The member name says focus while the displayed text says screen; the two words stand for the
    // same kind of session across the timer texts. Search for both when changing the term, since
    // texts such as timerSettingsLongBreakIntervalSubtitle and timerSettingsAutoStartSubtitle show
    // "focus" to the user.
    QString timerSettingsFocusDuration() const override { return QStringLiteral("Screen Duration"); }
    QString timerSettingsFocusDurationSubtitle() const override { return QStringLiteral("How long each screen session lasts"); }
    QString timerSettingsBreakDuration() const override { return QStringLiteral("Break Duration"); }
    QString timerSettingsBreakDurationSubtitle() const override { return QStringLiteral("How long each break lasts"); }
    QString timerSettingsLongBreakSection() const override { return QStringLiteral("Long Break Settings"); }
    QString timerSettingsEnableLongBreaks() const override { return QStringLiteral("Enable Long Breaks"); }
    QString timerSettingsEnableLongBreaksSubtitle() const override { return QStringLiteral("Take a longer break after a set number of sessions"); }
    QString timerSettingsLongBreakDuration() const override { return QStringLiteral("Long Break Duration"); }
    QString timerSettingsLongBreakDurationSubtitle() const override { return QStringLiteral("Duration of the long break"); }
    QString timerSettingsLongBreakInterval() const override { return QStringLiteral("Long Break Interval"); }
    QString timerSettingsLongBreakIntervalSubtitle() const override { return QStringLiteral("Number of focus sessions before a long break"); }
    // The number of sessions goes into the middle of the phrase: 4 gives "Every 4 sessions".
    // onboardingEverySessions builds the same phrase from its own literal, so rewording one leaves
    // the other as it was.
    QString timerSettingsEverySessions(int sessions) const override { return QStringLiteral("Every %1 sessions").arg(sessions); }
    QString timerSettingsAdvancedSection() const override { return QStringLiteral("Advanced Break Management"); }
    QString timerSettingsAllowSkip() const override { return QStringLiteral("Allow Skip Breaks"); }
    QString timerSettingsAllowSkipSubtitle() const override { return QStringLiteral("Enable the option to skip break sessions"); }
    QString timerSettingsSkipLimit() const override { return QStringLiteral("Skip Limit"); }
    QString timerSettingsSkipLimitSubtitle() const override { return QStringLiteral("Maximum number of skips allowed per session"); }
    QString timerSettingsAllowSnooze() const override { return QStringLiteral("Allow Snooze Breaks"); }
    QString timerSettingsAllowSnoozeSubtitle() const override { return QStringLiteral("Enable the option to snooze break sessions"); }
    QString timerSettingsSnoozeDuration() const override { return QStringLiteral("Snooze Duration"); }
    QString timerSettingsSnoozeDurationSubtitle() const override { return QStringLiteral("How long to delay the break when snoozed"); }
    QString timerSettingsSnoozeLimit() const override { return QStringLiteral("Snooze Limit"); }
    QString timerSettingsSnoozeLimitSubtitle() const override { return QStringLiteral("Maximum number of snoozes allowed per session"); }
    // A separate text for the unlimited choice. timerSettingsTimes has no special value for it and
    // would word whatever number it gets as a count, so the caller has to pick this method before
    // formatting a number.
    QString timerSettingsNoLimit() const override { return QStringLiteral("No limit"); }
    // Both forms are handed to plural with the count and the locale. The placeholder is "{n}", not
    // "%1", because QString::arg is not involved here and would not recognise it; keep that
    // spelling when editing the plural form. The singular has its number written out as "1 time".
    QString timerSettingsTimes(int n) const override { return plural(localeName(), n, QStringLiteral("1 time"), QStringLiteral("{n} times")); }
    QString timerSettingsBehaviorSection() const override { return QStringLiteral("Behavior"); }
    QString timerSettingsAutoStart() const override { return QStringLiteral("Auto-start Timer"); }
    QString timerSettingsAutoStartSubtitle() const override { return QStringLiteral("Automatically start focus session when app opens"); }
    QString timerSettingsLaunchAtLogin() const override { return QStringLiteral("Start App on Launch"); }
    QString timerSettingsLaunchAtLoginSubtitle() const override { return QStringLiteral("Automatically start app when your system boots"); }
    // Idle-detection settings
    QString idleSettingsHeading() const override { return QStringLiteral("Smart Idle Detection"); }
    QString idleSettingsDescription() const override { return QStringLiteral("Automatically detects when you don't use your computer and counts it as break time."); }
    QString idleSettingsEnable() const override { return QStringLiteral("Enable Idle Detection"); }
    // This subtitle and idleSettingsDisabledSubtitle describe the two positions of one switch.
    // Neither takes the state as a parameter, so the caller chooses between them and has to ask
    // again for the other text once the switch changes.
    QString idleSettingsEnabledSubtitle() const override { return QStringLiteral("System will detect when you naturally take breaks"); }
    QString idleSettingsDisabledSubtitle() const override { return QStringLiteral("Manual break timing only"); }
    QString idleSettingsThreshold() const override { return QStringLiteral("Idle Threshold"); }
    QString idleSettingsNotification() const override { return QStringLiteral("Show notification on idle reset"); }
    // Paired with idleSettingsNotificationOffSubtitle in the same way: one text for each state of
    // the notification switch, with the choice left to the caller.
    QString idleSettingsNotificationOnSubtitle() const override { return QStringLiteral("You get a notification if the timer resets, because you were idle"); }
    QString idleSettingsNotificationOffSubtitle() const override { return QStringLiteral("There will be no notification on reset"); }
    // The check mark here and the cross in idleSettingsDisabledMessage are characters of the text,
    // not separate icons. A place that shows these messages next to an icon of its own would
    // display two symbols.
    QString idleSettingsEnabledMessage() const override { return QStringLiteral("✅ Idle detection enabled"); }
    QString idleSettingsDisabledMessage() const override { return QStringLiteral("❌ Idle detection disabled"); }
    // Working-hours settings
    QString workingHoursHeading() const override { return QStringLiteral("Working hours"); }
    QString workingHoursFooter() const override { return QStringLiteral("Outside these hours Lumivanta rests by itself — no breaks, no reminders, no points lost."); }
    QString workingHoursOnly() const override { return QStringLiteral("Only during working hours"); }
    // The first arg() fills %1 and the second fills the lowest marker still left, %2: "09:00" and
    // "17:00" give "09:00–17:00". The second call scans the result of the first, so start must not
    // itself contain a percent sign followed by a digit, or end would land inside it. Both times
    // arrive as formatted text, which leaves the choice of a 12 or 24 hour clock to the caller. An
    // empty start leaves "–17:00".
    QString workingHoursSpan(const QString &start, const QString &end) const override { return QStringLiteral("%1–%2").arg(start).arg(end); }
    QString workingHoursAroundTheClock() const override { return QStringLiteral("Lumivanta is active around the clock"); }
    QString workingHoursStarts() const override { return QStringLiteral("Starts"); }
    QString workingHoursEnds() const override { return QStringLiteral("Ends"); }
    // On-hold sheet
    QString holdSheetTitle() const override { return QStringLiteral("On hold"); }
    QString holdSheetSubtitle() const override { return QStringLiteral("No breaks and no reminders until you're back."); }
    // The durations on this sheet are complete literals rather than numbers passed to a formatter.
    // Offering another length therefore takes a new text, and changing the wording alone does not
    // change how long a hold lasts.
    QString holdSheetThirtyMinutes() const override { return QStringLiteral("30 minutes"); }
    QString holdSheetOneHour() const override { return QStringLiteral("1 hour"); }
    QString holdSheetTwoHours() const override { return QStringLiteral("2 hours"); }
    QString holdSheetRestOfDay() const override { return QStringLiteral("For the rest of the day"); }
    // Lower case because it is a fragment meant to stand beside a time, not a sentence of its own.
    // No marker is included, so the time has to be shown separately; trayOnHoldUntil is the
    // variant that puts the time into the text.
    QString holdSheetUntil() const override { return QStringLiteral("until"); }
    // Meant for spans below an hour, with holdSheetInHours as the counterpart for longer ones. The
    // switch between them is the caller's, as nothing is converted here: 90 would read "in 90
    // min".
    QString holdSheetInMinutes(int minutes) const override { return QStringLiteral("in %1 min").arg(minutes); }
    // The extra arguments set a width of 2, base 10 and "0" as the fill character, so 1 and 5 give
    // "in 1:05 h" instead of "in 1:5 h". Hours are not padded. The caller must split the time
    // first and keep minutes between 0 and 59, because an excess is not carried over: 1 and 75
    // would read "in 1:75 h". The colon also keeps the digits of the hours apart from the second
    // marker.
    QString holdSheetInHours(int hours, int minutes) const override { return QStringLiteral("in %1:%2 h").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')); }
    // Shown for a hold that costs nothing, whereas holdSheetCostNote is the text for a later hold
    // on the same day. No count is taken here, so the caller has to know whether a hold was
    // already used today.
    QString holdSheetFreeNote() const override { return QStringLiteral("Your first on hold today is free — your score stays as it is."); }
    // The 4 is plain text and is not read from the scoring rules. If the cost of a hold changes,
    // this sentence has to be edited along with it.
    QString holdSheetCostNote() const override { return QStringLiteral("You've already been on hold today — this one costs 4 points."); }
    QString holdSheetCancel() const override { return QStringLiteral("Cancel"); }
    QString holdSheetConfirm() const override { return QStringLiteral("Hold"); }
    // Core: window title and counts
    QString appTitle() const override { return QStringLiteral("Lumivanta"); }
    // As in timerSettingsTimes, the count replaces "{n}" inside plural and the singular is a full
    // literal. For 3 the intended English result is "3 hours", for 1 it is "1 hour".
    QString hoursCount(int n) const override { return plural(localeName(), n, QStringLiteral("1 hour"), QStringLiteral("{n} hours")); }
    // The whole phrase is given in both forms, not just the noun, so "today" stays in the right
    // place and no text has to be joined on afterwards.
    QString sessionsToday(int n) const override { return plural(localeName(), n, QStringLiteral("1 session today"), QStringLiteral("{n} sessions today")); }
    // Onboarding
    QString onboardingBack() const override { return QStringLiteral("Back"); }
    QString onboardingNext() const override { return QStringLiteral("Next"); }
    QString onboardingGetStarted() const override { return QStringLiteral("Get Started"); }
    // The app name is written out again here and in texts such as trayOpenApp, healthScoreTitle
    // and timerStartButton instead of being taken from appTitle(). A rename has to reach each of
    // those literals.
    QString onboardingWelcomeTitle() const override { return QStringLiteral("Welcome to Lumivanta"); }
    QString onboardingWelcomeSubtitle() const override { return QStringLiteral("Your personal productivity companion designed to keep you healthy and on track."); }
    QString onboardingSmartTimerTitle() const override { return QStringLiteral("Smart Timer"); }
    QString onboardingSmartTimerDescription() const override { return QStringLiteral("Customizable Screen Time sessions and breaks"); }
    QString onboardingHealthFirstTitle() const override { return QStringLiteral("Health First"); }
    QString onboardingHealthFirstDescription() const override { return QStringLiteral("Reminders to stretch and rest your eyes"); }
    QString onboardingDesktopTitle() const override { return QStringLiteral("Desktop Integration"); }
    QString onboardingDesktopDescription() const override { return QStringLiteral("Seamless multi-window support"); }
    QString onboardingLanguageEnglish() const override { return QStringLiteral("English"); }
    QString onboardingLanguageGerman() const override { return QStringLiteral("Deutsch"); }
    // Many onboarding texts repeat the wording of the settings page, this one that of
    // timerSettingsTitle, yet each is an independent literal. Rewording a setting in one place
    // leaves the other unchanged, so compare the two blocks when editing either.
    QString onboardingTimerTitle() const override { return QStringLiteral("Timer Settings"); }
    QString onboardingTimerSubtitle() const override { return QStringLiteral("Customize your work rhythm"); }
    QString onboardingScreenDuration() const override { return QStringLiteral("Screen Duration"); }
    QString onboardingBreakDuration() const override { return QStringLiteral("Break Duration"); }
    // Gives the same result as timerSettingsMinutes, for example "20 min" for 20, but through its
    // own literal, so the two pages stay alike only while both are edited together.
    QString onboardingMinutes(int minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    QString onboardingLongBreakTitle() const override { return QStringLiteral("Long Break Settings"); }
    QString onboardingLongBreakSubtitle() const override { return QStringLiteral("Take a longer break after a set number of sessions"); }
    QString onboardingEnableLongBreaks() const override { return QStringLiteral("Enable Long Breaks"); }
    QString onboardingLongBreakDuration() const override { return QStringLiteral("Long Break Duration"); }
    QString onboardingLongBreakInterval() const override { return QStringLiteral("Long Break Interval"); }
    QString onboardingEverySessions(int sessions) const override { return QStringLiteral("Every %1 sessions").arg(sessions); }
    QString onboardingBreakBehaviorTitle() const override { return QStringLiteral("Advanced Break Management"); }
    QString onboardingBreakBehaviorSubtitle() const override { return QStringLiteral("How strict should we be?"); }
    QString onboardingAllowSkip() const override { return QStringLiteral("Allow Skip Breaks"); }
    QString onboardingAllowSkipDescription() const override { return QStringLiteral("Enable the option to skip break sessions"); }
    QString onboardingSkipLimit() const override { return QStringLiteral("Skip Limit"); }
    QString onboardingAllowSnooze() const override { return QStringLiteral("Allow Snooze Breaks"); }
    QString onboardingAllowSnoozeDescription() const override { return QStringLiteral("Enable the option to snooze break sessions"); }
    QString onboardingSnoozeLimit() const override { return QStringLiteral("Snooze Limit"); }
    QString onboardingNoLimit() const override { return QStringLiteral("No limit"); }
    // Picks the form itself instead of calling plural: exactly 1 returns the literal "1 time", and
    // any other value goes into "%1 times", so 0 gives "0 times" and 3 gives "3 times". Since
    // arg() does the filling, the marker is "%1" here and not the "{n}" of timerSettingsTimes; the
    // two literals cannot be swapped. Unlimited is not handled here either, that is what
    // onboardingNoLimit is for.
    QString onboardingTimes(int n) const override { return n == 1 ? QStringLiteral("1 time") : QStringLiteral("%1 times").arg(n); }
    QString onboardingRemindersTitle() const override { return QStringLiteral("Screen Time reminders"); }
    QString onboardingRemindersSubtitle() const override { return QStringLiteral("Pick the reminders you want during Screen Time sessions."); }
    QString onboardingRemindersFootnote() const override { return QStringLiteral("You can change these anytime in Settings."); }
    // Takes a qint64, as remindersEvery and editorIntervalMinutes do, so a 64-bit interval is not
    // cut down to int on its way into the text. The unit is spelled out: 30 gives "Every 30
    // minutes", while remindersEvery shortens it to "Every 30 min".
    QString onboardingEveryMinutes(qint64 minutes) const override { return QStringLiteral("Every %1 minutes").arg(minutes); }
    QString onboardingAppBehaviorTitle() const override { return QStringLiteral("App Behavior"); }
    QString onboardingAppBehaviorSubtitle() const override { return QStringLiteral("Final touches"); }
    QString onboardingAutoStart() const override { return QStringLiteral("Auto-start Timer"); }
    QString onboardingAutoStartDescription() const override { return QStringLiteral("Start Screen Time session automatically when app opens"); }
    QString onboardingLaunchOnStart() const override { return QStringLiteral("Start App on Launch"); }
    QString onboardingLaunchOnStartDescription() const override { return QStringLiteral("Automatically start app when your system boots"); }
    // Menu-bar icon and menu
    QString trayToolTip() const override { return QStringLiteral("Lumivanta - Health & Wellness Tool"); }
    // until is a time already turned into text, for example "08:00", giving "Outside working hours
    // · until 08:00". An empty value would leave the sentence ending in "until", so call this only
    // when an end time is known.
    QString trayOutsideWorkingHours(const QString &until) const override { return QStringLiteral("Outside working hours · until %1").arg(until); }
    QString trayOnHoldUntil(const QString &until) const override { return QStringLiteral("On hold until %1").arg(until); }
    // Expects whole minutes, so any rounding happens before the call, and it decides what the user
    // sees near the end: 40 seconds rounded down would show "Next break in 0 min", rounded up
    // "Next break in 1 min". The text is a snapshot and has to be requested again as time passes.
    QString trayNextBreakIn(int minutes) const override { return QStringLiteral("Next break in %1 min").arg(minutes); }
    // Counts down the running break, whereas trayNextBreakIn counts down to the next one. Both
    // take a bare number of minutes, so mixing them up compiles without complaint and shows a
    // wrong statement.
    QString trayBreakMinutesLeft(int minutes) const override { return QStringLiteral("Break · %1 min left").arg(minutes); }
    QString trayReady() const override { return QStringLiteral("Ready when you are"); }
    QString trayOpenApp() const override { return QStringLiteral("Open Lumivanta"); }
    QString trayTakePauseNow() const override { return QStringLiteral("Take Pause Now"); }
    QString trayOnHold() const override { return QStringLiteral("On hold"); }
    QString trayThirtyMinutes() const override { return QStringLiteral("30 minutes"); }
    QString trayRestOfDay() const override { return QStringLiteral("For the rest of the day"); }
    // The ellipsis is the single character “…”, the usual sign in menus that an entry asks for
    // more input before it acts. trayThirtyMinutes and trayRestOfDay have none, as they already
    // name a complete duration.
    QString trayHoldCustom() const override { return QStringLiteral("Custom…"); }
    QString trayResumeNow() const override { return QStringLiteral("Resume now"); }
    QString traySettings() const override { return QStringLiteral("Settings"); }
    QString trayQuit() const override { return QStringLiteral("Quit"); }
    // Health score: metric titles and descriptions
    QString healthNaturalBreaksTitle() const override { return QStringLiteral("Natural Breaks"); }
    // The count is a qint64 and "%1" prints it without digit grouping, so 1200 appears as "1200";
    // a marker written "%L1" would apply the default locale's separators instead.
    QString healthNaturalBreaksDescription(qint64 count) const override { return QStringLiteral("System detected %1 natural breaks via idle detection").arg(count); }
    QString healthCompletingBreaksTitle() const override { return QStringLiteral("Completing Breaks"); }
    QString healthCompletingBreaksDescription(qint64 count) const override { return QStringLiteral("Get Points by completing %1 breaks").arg(count); }
    QString healthDangerousScreenTitle() const override { return QStringLiteral("Dangerous Screen Exposure"); }
    // hours is text rather than a number, so the caller decides on decimals and the decimal sign.
    // The "h" follows directly: "12.5" gives "12.5h poses serious health risks". Pass the value
    // without a unit, or it appears twice. The same holds for the other three screen time
    // descriptions that take hours.
    QString healthDangerousScreenDescription(const QString &hours) const override { return QStringLiteral("%1h poses serious health risks").arg(hours); }
    QString healthExcessiveScreenTitle() const override { return QStringLiteral("Excessive Screen Time"); }
    // These screen time texts differ in severity only by their wording; the limits that select one
    // are not part of this class. Title and description come from two separate calls, so the
    // caller must take both from the same level or the card contradicts itself.
    QString healthExcessiveScreenDescription(const QString &hours) const override { return QStringLiteral("%1h exceeds healthy limits").arg(hours); }
    QString healthHighScreenExposureTitle() const override { return QStringLiteral("High Screen Exposure"); }
    QString healthHighScreenExposureDescription(const QString &hours) const override { return QStringLiteral("%1h - consider reducing screen time").arg(hours); }
    QString healthHighScreenTimeTitle() const override { return QStringLiteral("High Screen Time"); }
    QString healthHighScreenTimeDescription(const QString &hours) const override { return QStringLiteral("%1h - consider more breaks").arg(hours); }
    QString healthNoBreakComplianceTitle() const override { return QStringLiteral("No Break Compliance"); }
    // Here and in healthPoorBreakHabitsDescription the "m" stands for minutes and the value is not
    // split into hours: 150 gives "No breaks in 150m increases RSI and eye strain risk".
    QString healthNoBreakComplianceDescription(qint64 minutes) const override { return QStringLiteral("No breaks in %1m increases RSI and eye strain risk").arg(minutes); }
    QString healthPoorBreakHabitsTitle() const override { return QStringLiteral("Poor Break Habits"); }
    QString healthPoorBreakHabitsDescription(qint64 minutes) const override { return QStringLiteral("Missing breaks after %1m of screen time").arg(minutes); }
    QString healthLongSessionsTitle() const override { return QStringLiteral("Long Work Sessions"); }
    QString healthLongSessionsDescription() const override { return QStringLiteral("Extended sessions without breaks increase injury risk"); }
    QString healthPerfectComplianceTitle() const override { return QStringLiteral("Perfect Break Compliance"); }
    // The sentence claims that no break was skipped or snoozed, so it fits only when both counts
    // are zero. Nothing is passed in that could be checked here; the condition has to hold at the
    // call.
    QString healthPerfectComplianceDescription() const override { return QStringLiteral("Never skipped or snoozed any breaks - excellent for health!"); }
    QString healthBreakAvoidanceTitle() const override { return QStringLiteral("Break Avoidance"); }
    // Snoozed, skipped and early-ended breaks each have their own count and sentence, in this
    // method, healthBreakSkippingDescription and healthBreaksEndedEarlyDescription. The three
    // share one signature, so the compiler does not notice a count passed to the wrong one.
    QString healthBreakAvoidanceDescription(qint64 count) const override { return QStringLiteral("Snoozed %1 breaks - your body and mind needs regular rest").arg(count); }
    QString healthBreakSkippingTitle() const override { return QStringLiteral("Break Skipping"); }
    QString healthBreakSkippingDescription(qint64 count) const override { return QStringLiteral("Skipped %1 breaks - try to maintain regular break schedule").arg(count); }
    QString healthBreaksEndedEarlyTitle() const override { return QStringLiteral("Breaks Ended Early"); }
    QString healthBreaksEndedEarlyDescription(qint64 count) const override { return QStringLiteral("Ended %1 breaks early - give yourself the whole break").arg(count); }
    QString healthOnHoldTitle() const override { return QStringLiteral("On hold"); }
    // The number is followed by a multiplication sign, so 2 gives "On hold 2× today". It is the
    // total for the day including the free hold that the second half mentions, not the number of
    // holds that cost points.
    QString healthOnHoldDescription(qint64 holds) const override { return QStringLiteral("On hold %1× today — the first one each day is free").arg(holds); }
    // Timer side panel
    QString sidePanelScoreTitle() const override { return QStringLiteral("Lumivanta Score"); }
    QString sidePanelHealthButton() const override { return QStringLiteral("Health"); }
    // The 14 is written into this text and again into sidePanelDaysWithData. A panel that covers
    // another number of days needs both literals changed.
    QString sidePanelLastDays() const override { return QStringLiteral("Last 14 days"); }
    // k is the number of days that have data, so 5 gives "5 / 14". It should lie between 0 and 14,
    // as the value is not limited here. Keep a non-digit right after the marker: Qt reads up to
    // two digits there, so "%114" would be taken as marker 11 followed by a 4.
    QString sidePanelDaysWithData(int k) const override { return QStringLiteral("%1 / 14").arg(k); }
    QString sidePanelRhythmTitle() const override { return QStringLiteral("Today's rhythm"); }
    QString sidePanelScreenTime() const override { return QStringLiteral("Screen Time"); }
    QString sidePanelBreak() const override { return QStringLiteral("Break"); }
    QString sidePanelNoSessionYet() const override { return QStringLiteral("No session yet today — your rhythm shows up once you start."); }
    // Lower case, as a label for a point in time rather than a sentence; sidePanelNow follows the
    // same style. The time comes in formatted: "09:15" gives "since 09:15".
    QString sidePanelSince(const QString &time) const override { return QStringLiteral("since %1").arg(time); }
    QString sidePanelNow() const override { return QStringLiteral("now"); }
    QString sidePanelToday() const override { return QStringLiteral("Today"); }
    QString sidePanelBreaksTaken() const override { return QStringLiteral("Breaks taken"); }
    QString sidePanelSnoozed() const override { return QStringLiteral("Snoozed"); }
    QString sidePanelSkipped() const override { return QStringLiteral("Skipped"); }
    QString sidePanelEndedEarly() const override { return QStringLiteral("Ended early"); }
    QString sidePanelOnHold() const override { return QStringLiteral("On hold"); }
    // For values without an hour part, with sidePanelHoursMinutes for the rest. The caller
    // chooses, and the unit is "m" with a space here, not the "min" of the timer settings.
    QString sidePanelMinutes(int minutes) const override { return QStringLiteral("%1 m").arg(minutes); }
    // Unlike holdSheetInHours the minutes are not padded, since each number carries its own unit:
    // 1 and 5 give "1 h 5 m". Minutes are expected to be the remainder after full hours, so 65
    // minutes must be passed as 1 and 5.
    QString sidePanelHoursMinutes(int hours, int minutes) const override { return QStringLiteral("%1 h %2 m").arg(hours).arg(minutes); }
    // A dash marks a missing value, which is different from a real zero; sidePanelMinutes(0) gives
    // "0 m". Keep the two cases apart when choosing a text.
    QString sidePanelNoData() const override { return QStringLiteral("—"); }
    // Health page: score card, analysis and heatmap
    QString healthScoreTitle() const override { return QStringLiteral("Lumivanta Score"); }
    // The seven band names run from best to worst and each has a matching description further
    // down. Names are stored in capitals, so no case conversion is needed for display. The score
    // ranges behind them are not defined here; a new band needs a name and a description as well
    // as a range.
    QString healthBandPerfect() const override { return QStringLiteral("PERFECT"); }
    QString healthBandExcellent() const override { return QStringLiteral("EXCELLENT"); }
    QString healthBandGood() const override { return QStringLiteral("GOOD"); }
    QString healthBandDecent() const override { return QStringLiteral("DECENT"); }
    QString healthBandNeedsWork() const override { return QStringLiteral("NEEDS WORK"); }
    QString healthBandPoor() const override { return QStringLiteral("POOR"); }
    QString healthBandCritical() const override { return QStringLiteral("CRITICAL"); }
    QString healthBandPerfectDescription() const override { return QStringLiteral("Perfect healthy work habits!"); }
    QString healthBandExcellentDescription() const override { return QStringLiteral("Excellent work-life balance!"); }
    QString healthBandGoodDescription() const override { return QStringLiteral("Good balance between work and breaks"); }
    QString healthBandDecentDescription() const override { return QStringLiteral("Decent habits with room for improvement"); }
    QString healthBandNeedsWorkDescription() const override { return QStringLiteral("Consider taking more regular breaks"); }
    QString healthBandPoorDescription() const override { return QStringLiteral("Work habits need significant improvement"); }
    QString healthBandCriticalDescription() const override { return QStringLiteral("Focus on building healthier work patterns"); }
    // One literal holds the whole explanation: "\n" ends a line and "\n\n" leaves an empty line
    // between paragraphs, with bullets and emoji as ordinary characters. It needs a view that
    // keeps line breaks; one that treats it as HTML would run the lines together. The 100 points
    // and the 20-45 minutes are prose, not values taken from the scoring, so they must be updated
    // by hand when the rules change.
    QString healthScoreExplanation() const override { return QStringLiteral("How Your Health Score Works:\n\n🎯 Perfect Start: Begin each day with 100 points\n\n✅ Earn Points For:\n• Taking regular breaks (every 20-45 min)\n• Maintaining good work-rest balance\n• Perfect break compliance\n\n⚠️ Lose Points For:\n• Skipping or snoozing breaks\n• Long sessions without breaks\n\n📊 Score updates automatically as you work"); }
    QString healthTodaysAnalysis() const override { return QStringLiteral("Today's Analysis"); }
    // n is the total number of factors, not the number still hidden: with 8 factors of which 3 are
    // visible, pass 8 to get "View all 8 factors".
    QString healthViewAllFactors(int n) const override { return QStringLiteral("View all %1 factors").arg(n); }
    QString healthDetailedAnalysis() const override { return QStringLiteral("Detailed Lumivanta Analysis"); }
    QString healthClose() const override { return QStringLiteral("Close"); }
    QString heatmapTitle() const override { return QStringLiteral("Lumivanta Score History"); }
    // Labels exist for Monday, Wednesday and Friday alone, so a heatmap with seven weekday rows
    // has no text here for the other four.
    QString heatmapMonday() const override { return QStringLiteral("Mon"); }
    QString heatmapWednesday() const override { return QStringLiteral("Wed"); }
    QString heatmapFriday() const override { return QStringLiteral("Fri"); }
    // The score is filled in first and the date second: 85 and "3 March" give "Score: 85 on 3
    // March". A number can never bring in a marker of its own, and the date is inserted last and
    // not scanned again, so this order works for any date text.
    QString heatmapScoreOn(int score, const QString &date) const override { return QStringLiteral("Score: %1 on %2").arg(score).arg(date); }
    // For a day without a score. It is a separate text because heatmapScoreOn(0, date) would
    // report a score of 0, which says something different from no activity.
    QString heatmapNoActivity(const QString &date) const override { return QStringLiteral("No activity on %1").arg(date); }
    QString heatmapLess() const override { return QStringLiteral("Less"); }
    QString heatmapMore() const override { return QStringLiteral("More"); }
    // Reminder page and the completion card
    QString remindersTitle() const override { return QStringLiteral("Wellness Reminders"); }
    QString remindersSubtitle() const override { return QStringLiteral("These reminders run only during Screen Time and pause during breaks."); }
    QString remindersNew() const override { return QStringLiteral("New reminder"); }
    QString remindersLoading() const override { return QStringLiteral("Loading reminders..."); }
    // Quotes the label “Done”, which is the text of reminderPopupDone, and doneCardHint quotes it
    // as well. If the button is renamed, both sentences must change too, or they point to a button
    // that does not exist.
    QString remindersFooter() const override { return QStringLiteral("Right before a break a reminder stays quiet — the break takes over. Tap “Done” on a reminder to keep count."); }
    QString remindersEvery(qint64 minutes) const override { return QStringLiteral("Every %1 min").arg(minutes); }
    // The multiplication sign avoids separate forms for one and many: 1 gives "Done 1× today" and
    // 3 gives "Done 3× today".
    QString remindersDoneToday(int count) const override { return QStringLiteral("Done %1× today").arg(count); }
    QString remindersEmpty() const override { return QStringLiteral("No reminders yet — add your first one."); }
    // The count stands in brackets after the phrase, so the words stay the same for any number: 2
    // gives "Restore hidden reminders (2)".
    QString remindersRestoreHidden(int count) const override { return QStringLiteral("Restore hidden reminders (%1)").arg(count); }
    QString doneCardTitle() const override { return QStringLiteral("Done"); }
    QString doneCardSubtitle() const override { return QStringLiteral("How often you followed a reminder"); }
    QString doneCardToday() const override { return QStringLiteral("Today"); }
    QString doneCardWeek() const override { return QStringLiteral("Week"); }
    QString doneCardMonth() const override { return QStringLiteral("Month"); }
    QString doneCardHint() const override { return QStringLiteral("Tap “Done” on a reminder and it is counted here."); }
    // Reminder editor
    QString editorNewTitle() const override { return QStringLiteral("New reminder"); }
    QString editorEditTitle() const override { return QStringLiteral("Edit reminder"); }
    QString editorClose() const override { return QStringLiteral("Close"); }
    QString editorTextLabel() const override { return QStringLiteral("Text"); }
    QString editorTitleHint() const override { return QStringLiteral("e.g. Roll your shoulders"); }
    QString editorMessageHint() const override { return QStringLiteral("A short, friendly nudge"); }
    // Promises that an empty field falls back to the default text. This applies to reminders that
    // have one, such as the built-in titles and messages below, so code that saves an edited
    // reminder must treat empty input as "keep the default" and not as an empty title.
    QString editorKeepDefaultText() const override { return QStringLiteral("Leave empty to keep the default text."); }
    QString editorIconLabel() const override { return QStringLiteral("Icon"); }
    QString editorColorLabel() const override { return QStringLiteral("Color"); }
    QString editorRhythmLabel() const override { return QStringLiteral("Rhythm"); }
    QString editorRemindEvery() const override { return QStringLiteral("Remind me every"); }
    // The bare interval, "30 min" for 30, because editorRemindEvery already supplies the words
    // before it. remindersEvery includes "Every" and would double the phrase here.
    QString editorIntervalMinutes(qint64 minutes) const override { return QStringLiteral("%1 min").arg(minutes); }
    QString editorOnlyAtCertainTimes() const override { return QStringLiteral("Only at certain times"); }
    QString editorAllDayLong() const override { return QStringLiteral("All day long"); }
    QString editorFrom() const override { return QStringLiteral("From"); }
    QString editorUntil() const override { return QStringLiteral("Until"); }
    QString editorDone() const override { return QStringLiteral("Done"); }
    // Hiding and deleting are separate actions with separate labels; a hidden reminder can be
    // brought back through the entry worded by remindersRestoreHidden, so the two labels should
    // not be exchanged.
    QString editorHide() const override { return QStringLiteral("Hide"); }
    QString editorDelete() const override { return QStringLiteral("Delete"); }
    QString editorPreview() const override { return QStringLiteral("Preview reminder"); }
    QString editorSave() const override { return QStringLiteral("Save"); }
    // Wellness reminders: built-in titles and messages, the fallback title
    QString reminderPostureTitle() const override { return QStringLiteral("Check Your Posture"); }
    // Title and message of a built-in reminder are fetched by two calls and belong together by
    // name. activityPostureTitle and activityPostureLine on the break screen currently use the
    // same words, but from their own literals.
    QString reminderPostureMessage() const override { return QStringLiteral("Stand up and straighten your back"); }
    QString reminderBlinkingTitle() const override { return QStringLiteral("Blink Your Eyes"); }
    QString reminderBlinkingMessage() const override { return QStringLiteral("Take a moment to blink and rest your eyes"); }
    QString reminderDrinkingTitle() const override { return QStringLiteral("Stay Hydrated"); }
    QString reminderDrinkingMessage() const override { return QStringLiteral("Time to drink some water"); }
    QString reminderStandingTitle() const override { return QStringLiteral("Stand Up & Stretch"); }
    QString reminderStandingMessage() const override { return QStringLiteral("Take a short break and move around"); }
    // A neutral title for a reminder that has none of its own. It keeps the heading from being
    // blank and names no activity, so it fits any message.
    QString reminderFallbackTitle() const override { return QStringLiteral("Reminder"); }
    QString reminderPopupDone() const override { return QStringLiteral("Done"); }
    QString reminderPopupClose() const override { return QStringLiteral("Close"); }
    // Main window shell: navigation rail (the theme tooltips are English in both languages)
    QString navTimer() const override { return QStringLiteral("Timer"); }
    QString navHealth() const override { return QStringLiteral("Health"); }
    QString navReminder() const override { return QStringLiteral("Reminder"); }
    QString navTimerSettings() const override { return QStringLiteral("Timer Settings"); }
    QString navSettings() const override { return QStringLiteral("Settings"); }
    QString themeLightMode() const override { return QStringLiteral("Light Mode"); }
    QString themeDarkMode() const override { return QStringLiteral("Dark Mode"); }
    // Break screen: snooze prompt, break panel and break activities
    QString breakComingSoon() const override { return QStringLiteral("Break Coming Soon"); }
    QString breakTakeHealthyBreak() const override { return QStringLiteral("Take a healthy break"); }
    QString breakStartNow() const override { return QStringLiteral("Start break now"); }
    // Has a space after the plus sign, "+ 5 min" for 5, which notificationSnoozeMinutes leaves
    // out. The two labels are therefore not interchangeable where texts are compared or aligned.
    QString breakSnoozeBy(int minutes) const override { return QStringLiteral("+ %1 min").arg(minutes); }
    QString breakSkip() const override { return QStringLiteral("Skip Break"); }
    // The "\n" splits the text into two lines, so the place that shows it needs room for both. It
    // states that neither skips nor snoozes remain; with one of them still available the sentence
    // would be wrong.
    QString breakNoSkipsOrSnoozesLeft() const override { return QStringLiteral("No more skips or snoozes available.\nBreak will start automatically."); }
    QString breakTimeTitle() const override { return QStringLiteral("Break Time!"); }
    QString breakRemaining() const override { return QStringLiteral("remaining"); }
    QString breakEnd() const override { return QStringLiteral("End Break"); }
    // Same words as breakTimeTitle but without the exclamation mark. They are two texts for
    // different moments of the break screen, so check which one is meant before merging or
    // rewording them.
    QString breakOverlayEnded() const override { return QStringLiteral("Break Time"); }
    QString activityPostureTitle() const override { return QStringLiteral("Check Your Posture"); }
    QString activityPostureLine() const override { return QStringLiteral("Stand up and straighten your back"); }
    QString activityEyesTitle() const override { return QStringLiteral("Eye Exercise"); }
    QString activityEyesLine() const override { return QStringLiteral("Blink slowly and look away from screen"); }
    QString activityWaterTitle() const override { return QStringLiteral("Stay Hydrated"); }
    QString activityWaterLine() const override { return QStringLiteral("Take a sip of water"); }
    QString activityRuleTitle() const override { return QStringLiteral("20-20-20 Rule"); }
    // This line holds the rule as a full sentence, while activityRuleMinutes, activityRuleFeetAway
    // and activityRuleSeconds are bare captions without the number 20. A display built from the
    // captions has to draw the numbers itself.
    QString activityRuleLine() const override { return QStringLiteral("Every 20 minutes, look at something 20 feet away for 20 seconds"); }
    QString activityRuleMinutes() const override { return QStringLiteral("minutes"); }
    QString activityRuleFeetAway() const override { return QStringLiteral("feet away"); }
    QString activityRuleSeconds() const override { return QStringLiteral("seconds"); }
    // Timer page: display, controls, stop dialogs and the status banner
    QString timerReady() const override { return QStringLiteral("Ready"); }
    QString timerOutsideWorkingHours() const override { return QStringLiteral("Outside working hours"); }
    QString timerOnHold() const override { return QStringLiteral("On hold"); }
    QString timerAway() const override { return QStringLiteral("Away"); }
    QString timerScreenTime() const override { return QStringLiteral("Screen Time"); }
    QString timerBreak() const override { return QStringLiteral("Break"); }
    QString timerStartCaption() const override { return QStringLiteral("Start your Lumivanta Time"); }
    QString timerHoldUntil() const override { return QStringLiteral("until"); }
    QString timerHoldCaption() const override { return QStringLiteral("No breaks, no reminders 😌"); }
    QString timerIdleDetected() const override { return QStringLiteral("Idle detected."); }
    // n is the position of the session within the day, counted from 1: the third session gives
    // "Session 3 today". It is not a total, which is what sessionsToday words.
    QString timerSessionNumberToday(int n) const override { return QStringLiteral("Session %1 today").arg(n); }
    QString timerBreakNumberToday(int n) const override { return QStringLiteral("Break %1 today").arg(n); }
    QString timerBreakAt(const QString &time) const override { return QStringLiteral("Break at %1").arg(time); }
    QString timerBackAt(const QString &time) const override { return QStringLiteral("Back at %1").arg(time); }
    // A shorter form of timerBackAt without "at": "14:30" gives "Back 14:30" here and "Back at
    // 14:30" there. Both take the time as finished text.
    QString timerWavesBack(const QString &time) const override { return QStringLiteral("Back %1").arg(time); }
    QString timerStartButton() const override { return QStringLiteral("Start Lumivanta"); }
    QString timerResumeButton() const override { return QStringLiteral("Resume now"); }
    QString timerTakePauseNow() const override { return QStringLiteral("Take Pause Now"); }
    QString timerStopSession() const override { return QStringLiteral("Stop Session"); }
    QString timerEndBreak() const override { return QStringLiteral("End Break"); }
    // Adds the promise that progress is saved, which timerStopSessionQuestion leaves out. Use it
    // for a focus session, where that statement applies, and the other for stopping a session
    // without it.
    QString timerStopFocusQuestion() const override { return QStringLiteral("Are you sure you want to stop the current focus session? Your progress will be saved."); }
    QString timerStopSessionQuestion() const override { return QStringLiteral("Are you sure you want to stop the current session?"); }
    QString timerStopCancel() const override { return QStringLiteral("Cancel"); }
    QString timerStop() const override { return QStringLiteral("Stop"); }
    QString bannerFocusTitle() const override { return QStringLiteral("Screen Time Session"); }
    QString bannerFocusSubtitle() const override { return QStringLiteral("Stay focused on your work"); }
    QString bannerBreakTitle() const override { return QStringLiteral("Break Time"); }
    QString bannerBreakSubtitle() const override { return QStringLiteral("Take a healthy break"); }
};

} // namespace lumivanta
