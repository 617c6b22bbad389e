/*
 * Defines the contract between code that shows text and the classes that hold the wording of one
 * language. A caller names a language through lookupAppLocalizations or the delegate, or takes the
 * current one from AppLocalizations::of, and then asks the returned object for texts. Values go in
 * as parameters and come back inside the string, so word order and units stay with the language.
 * The objects are handed out as const references, and callers do not own them.
 */
#pragma once
// Every user-visible text, one pure virtual member per text, so a language that lacks a text
// does not compile. Each area keeps its texts in a block of its own, one member per line.
#include <QString>

// A forward declaration is enough because of() takes just a pointer. This header therefore
// includes no widget header itself.
class QWidget;

namespace lumivanta {

// Declares no data members; a text depends on the language class and the arguments. To add a text,
// declare it here and override it in each language class: lookupAppLocalizations creates an object
// of both, and a missing override stops the build there. Parameter types must match exactly. An
// int where this class says qint64 does not override anything, and the override keyword turns that
// into a compile error.
class AppLocalizations
{
public:
    // Virtual so that a language object can be destroyed through a pointer to this base. The
    // objects from lookupAppLocalizations are static, so callers must not delete them.
    virtual ~AppLocalizations() = default;

    // The language code, "en" or "de"; it selects the plural rules and date formats.
    virtual QString localeName() const = 0;

    // For code that builds a sentence differently per language.
    bool isEnglish() const { return localeName() == QLatin1String("en"); }

    // The texts of the language frame that the widget is shown in (one frame per runtime).
    static const AppLocalizations &of(const QWidget *context);

    // Texts of each area follow, one block per area.

    // Notification actions (English in both languages)
    virtual QString notificationSkipBreak() const = 0;
    // Takes no parameter, so the length is part of the wording and the text suits only a snooze of
    // exactly two minutes.
    virtual QString notificationSnoozeTwoMinutes() const = 0;
    // Expects whole minutes; a length kept in seconds has to be converted before the call.
    virtual QString notificationSnoozeMinutes(int minutes) const = 0;
    // Settings page
    virtual QString settingsTitle() const = 0;
    virtual QString settingsGeneral() const = 0;
    virtual QString settingsLanguage() const = 0;
    virtual QString settingsLanguageSubtitle() const = 0;
    // The onboarding block has its own pair of language names, which lets the two places differ:
    // German returns "English" here and "Englisch" from onboardingLanguageEnglish.
    virtual QString settingsLanguageEnglish() const = 0;
    virtual QString settingsLanguageGerman() const = 0;
    virtual QString settingsAllDisplays() const = 0;
    virtual QString settingsAllDisplaysSubtitle() const = 0;
    virtual QString settingsAbout() const = 0;
    virtual QString settingsProductSubtitle() const = 0;
    // The version is text and not a number, so one with several dots passes through unchanged.
    virtual QString settingsVersion(const QString &version) const = 0;
    virtual QString settingsWebsite() const = 0;
    virtual QString settingsWebsiteSubtitle() const = 0;
    virtual QString settingsTerms() const = 0;
    virtual QString settingsTermsSubtitle() const = 0;
    virtual QString settingsPrivacy() const = 0;
    virtual QString settingsPrivacySubtitle() const = 0;
    virtual QString settingsSupport() const = 0;
    virtual QString settingsSupportSubtitle() const = 0;
    // The target becomes part of a sentence, so it has to be readable text in the shown language.
    // Passing the result of another method of the same object keeps the two languages from mixing.
    virtual QString settingsCopiedToClipboard(const QString &target) const = 0;
    // Timer settings page (the minutes badge is the same in both languages)
    virtual QString timerSettingsTitle() const = 0;
    // onboardingMinutes and editorIntervalMinutes are the matching methods for other pages. Each
    // has its own override, so a change to one leaves the others alone.
    virtual QString timerSettingsMinutes(int minutes) const = 0;
    virtual QString timerSettingsFocusDuration() const = 0;
    virtual QString timerSettingsFocusDurationSubtitle() const = 0;
    virtual QString timerSettingsBreakDuration() const = 0;
    virtual QString timerSettingsBreakDurationSubtitle() const = 0;
    virtual QString timerSettingsLongBreakSection() const = 0;
    virtual QString timerSettingsEnableLongBreaks() const = 0;
    virtual QString timerSettingsEnableLongBreaksSubtitle() const = 0;
    virtual QString timerSettingsLongBreakDuration() const = 0;
    virtual QString timerSettingsLongBreakDurationSubtitle() const = 0;
    virtual QString timerSettingsLongBreakInterval() const = 0;
    virtual QString timerSettingsLongBreakIntervalSubtitle() const = 0;
    // The interval is counted in sessions, not in minutes. A language that needs another form for
    // a single session has to choose it inside its override.
    virtual QString timerSettingsEverySessions(int sessions) const = 0;
    virtual QString timerSettingsAdvancedSection() const = 0;
    virtual QString timerSettingsAllowSkip() const = 0;
    virtual QString timerSettingsAllowSkipSubtitle() const = 0;
    virtual QString timerSettingsSkipLimit() const = 0;
    virtual QString timerSettingsSkipLimitSubtitle() const = 0;
    virtual QString timerSettingsAllowSnooze() const = 0;
    virtual QString timerSettingsAllowSnoozeSubtitle() const = 0;
    virtual QString timerSettingsSnoozeDuration() const = 0;
    virtual QString timerSettingsSnoozeDurationSubtitle() const = 0;
    virtual QString timerSettingsSnoozeLimit() const = 0;
    virtual QString timerSettingsSnoozeLimitSubtitle() const = 0;
    // The unlimited case has a text of its own. The German timerSettingsTimes gives no number a
    // special meaning, so a caller has to test for the unlimited case before it picks one of the
    // two.
    virtual QString timerSettingsNoLimit() const = 0;
    virtual QString timerSettingsTimes(int n) const = 0;
    virtual QString timerSettingsBehaviorSection() const = 0;
    virtual QString timerSettingsAutoStart() const = 0;
    virtual QString timerSettingsAutoStartSubtitle() const = 0;
    virtual QString timerSettingsLaunchAtLogin() const = 0;
    virtual QString timerSettingsLaunchAtLoginSubtitle() const = 0;
    // Idle-detection settings
    virtual QString idleSettingsHeading() const = 0;
    virtual QString idleSettingsDescription() const = 0;
    virtual QString idleSettingsEnable() const = 0;
    // This and the next subtitle are alternatives for the switch being on or off. The object knows
    // no settings, so the caller has to pick. The notification subtitles and the two messages
    // further down work the same way.
    virtual QString idleSettingsEnabledSubtitle() const = 0;
    virtual QString idleSettingsDisabledSubtitle() const = 0;
    virtual QString idleSettingsThreshold() const = 0;
    virtual QString idleSettingsNotification() const = 0;
    virtual QString idleSettingsNotificationOnSubtitle() const = 0;
    virtual QString idleSettingsNotificationOffSubtitle() const = 0;
    virtual QString idleSettingsEnabledMessage() const = 0;
    virtual QString idleSettingsDisabledMessage() const = 0;
    // Working-hours settings
    virtual QString workingHoursHeading() const = 0;
    virtual QString workingHoursFooter() const = 0;
    virtual QString workingHoursOnly() const = 0;
    // Both times arrive as text, already formatted by the caller. German does not compare them, so
    // a span over midnight needs no special case: "22:00" and "06:00" simply keep their order.
    virtual QString workingHoursSpan(const QString &start, const QString &end) const = 0;
    virtual QString workingHoursAroundTheClock() const = 0;
    virtual QString workingHoursStarts() const = 0;
    virtual QString workingHoursEnds() const = 0;
    // On-hold sheet
    virtual QString holdSheetTitle() const = 0;
    virtual QString holdSheetSubtitle() const = 0;
    virtual QString holdSheetThirtyMinutes() const = 0;
    virtual QString holdSheetOneHour() const = 0;
    virtual QString holdSheetTwoHours() const = 0;
    virtual QString holdSheetRestOfDay() const = 0;
    virtual QString holdSheetUntil() const = 0;
    virtual QString holdSheetInMinutes(int minutes) const = 0;
    // The two arguments are parts of one length: 90 minutes are passed as 1 and 30, and 135 as 2
    // and 15. The caller does the division and keeps minutes between 0 and 59.
    virtual QString holdSheetInHours(int hours, int minutes) const = 0;
    // Belongs with holdSheetCostNote: one is for a hold that is free, the other for a hold that
    // costs points. Counting the holds of a day is up to the caller, and asking for the text does
    // not use up the free one.
    virtual QString holdSheetFreeNote() const = 0;
    virtual QString holdSheetCostNote() const = 0;
    virtual QString holdSheetCancel() const = 0;
    virtual QString holdSheetConfirm() const = 0;
    // Core: window title and counts
    virtual QString appTitle() const = 0;
    // The count serves twice, as the printed number and as the choice of the grammatical form.
    // Pass the real count, since a rounded one could select the wrong form.
    virtual QString hoursCount(int n) const = 0;
    virtual QString sessionsToday(int n) const = 0;
    // Onboarding (the reminder titles and the all-displays texts are those of the reminders and
    // the settings page)
    virtual QString onboardingBack() const = 0;
    virtual QString onboardingNext() const = 0;
    virtual QString onboardingGetStarted() const = 0;
    virtual QString onboardingWelcomeTitle() const = 0;
    virtual QString onboardingWelcomeSubtitle() const = 0;
    virtual QString onboardingSmartTimerTitle() const = 0;
    virtual QString onboardingSmartTimerDescription() const = 0;
    virtual QString onboardingHealthFirstTitle() const = 0;
    virtual QString onboardingHealthFirstDescription() const = 0;
    virtual QString onboardingDesktopTitle() const = 0;
    virtual QString onboardingDesktopDescription() const = 0;
    virtual QString onboardingLanguageEnglish() const = 0;
    virtual QString onboardingLanguageGerman() const = 0;
    virtual QString onboardingTimerTitle() const = 0;
    virtual QString onboardingTimerSubtitle() const = 0;
    virtual QString onboardingScreenDuration() const = 0;
    virtual QString onboardingBreakDuration() const = 0;
    virtual QString onboardingMinutes(int minutes) const = 0;
    virtual QString onboardingLongBreakTitle() const = 0;
    virtual QString onboardingLongBreakSubtitle() const = 0;
    virtual QString onboardingEnableLongBreaks() const = 0;
    virtual QString onboardingLongBreakDuration() const = 0;
    virtual QString onboardingLongBreakInterval() const = 0;
    virtual QString onboardingEverySessions(int sessions) const = 0;
    virtual QString onboardingBreakBehaviorTitle() const = 0;
    virtual QString onboardingBreakBehaviorSubtitle() const = 0;
    virtual QString onboardingAllowSkip() const = 0;
    virtual QString onboardingAllowSkipDescription() const = 0;
    virtual QString onboardingSkipLimit() const = 0;
    virtual QString onboardingAllowSnooze() const = 0;
    virtual QString onboardingAllowSnoozeDescription() const = 0;
    virtual QString onboardingSnoozeLimit() const = 0;
    virtual QString onboardingNoLimit() const = 0;
    virtual QString onboardingTimes(int n) const = 0;
    virtual QString onboardingRemindersTitle() const = 0;
    virtual QString onboardingRemindersSubtitle() const = 0;
    virtual QString onboardingRemindersFootnote() const = 0;
    // Reminder intervals are qint64 here and in remindersEvery and editorIntervalMinutes, while
    // the timer durations above are int. A caller that holds an int can pass it, as the conversion
    // to qint64 loses nothing.
    virtual QString onboardingEveryMinutes(qint64 minutes) const = 0;
    virtual QString onboardingAppBehaviorTitle() const = 0;
    virtual QString onboardingAppBehaviorSubtitle() const = 0;
    virtual QString onboardingAutoStart() const = 0;
    virtual QString onboardingAutoStartDescription() const = 0;
    virtual QString onboardingLaunchOnStart() const = 0;
    virtual QString onboardingLaunchOnStartDescription() const = 0;
    // Menu-bar icon and menu
    virtual QString trayToolTip() const = 0;
    // Expects the moment at which the quiet time ends, as text. trayNextBreakIn and
    // trayBreakMinutesLeft instead take the minutes that remain.
    virtual QString trayOutsideWorkingHours(const QString &until) const = 0;
    virtual QString trayOnHoldUntil(const QString &until) const = 0;
    virtual QString trayNextBreakIn(int minutes) const = 0;
    // Only whole minutes can be shown, so the caller decides how to round: 90 seconds left become
    // either 1 or 2.
    virtual QString trayBreakMinutesLeft(int minutes) const = 0;
    virtual QString trayReady() const = 0;
    virtual QString trayOpenApp() const = 0;
    virtual QString trayTakePauseNow() const = 0;
    virtual QString trayOnHold() const = 0;
    virtual QString trayThirtyMinutes() const = 0;
    virtual QString trayRestOfDay() const = 0;
    virtual QString trayHoldCustom() const = 0;
    virtual QString trayResumeNow() const = 0;
    virtual QString traySettings() const = 0;
    virtual QString trayQuit() const = 0;
    // Health score: metric titles and descriptions
    virtual QString healthNaturalBreaksTitle() const = 0;
    // Where a metric has a value, it goes into the description. The titles take no argument, so a
    // title shown alone stays right when the value changes.
    virtual QString healthNaturalBreaksDescription(qint64 count) const = 0;
    virtual QString healthCompletingBreaksTitle() const = 0;
    virtual QString healthCompletingBreaksDescription(qint64 count) const = 0;
    virtual QString healthDangerousScreenTitle() const = 0;
    // The hours are text so that the caller settles the number of decimals and the decimal mark;
    // QString::arg with a double and a plain %1 marker would write a point in German too. The four
    // screen-time descriptions share this form, and the thresholds between them are the caller's.
    virtual QString healthDangerousScreenDescription(const QString &hours) const = 0;
    virtual QString healthExcessiveScreenTitle() const = 0;
    virtual QString healthExcessiveScreenDescription(const QString &hours) const = 0;
    virtual QString healthHighScreenExposureTitle() const = 0;
    virtual QString healthHighScreenExposureDescription(const QString &hours) const = 0;
    virtual QString healthHighScreenTimeTitle() const = 0;
    virtual QString healthHighScreenTimeDescription(const QString &hours) const = 0;
    virtual QString healthNoBreakComplianceTitle() const = 0;
    virtual QString healthNoBreakComplianceDescription(qint64 minutes) const = 0;
    virtual QString healthPoorBreakHabitsTitle() const = 0;
    virtual QString healthPoorBreakHabitsDescription(qint64 minutes) const = 0;
    virtual QString healthLongSessionsTitle() const = 0;
    virtual QString healthLongSessionsDescription() const = 0;
    virtual QString healthPerfectComplianceTitle() const = 0;
    virtual QString healthPerfectComplianceDescription() const = 0;
    virtual QString healthBreakAvoidanceTitle() const = 0;
    virtual QString healthBreakAvoidanceDescription(qint64 count) const = 0;
    virtual QString healthBreakSkippingTitle() const = 0;
    virtual QString healthBreakSkippingDescription(qint64 count) const = 0;
    virtual QString healthBreaksEndedEarlyTitle() const = 0;
    virtual QString healthBreaksEndedEarlyDescription(qint64 count) const = 0;
    virtual QString healthOnHoldTitle() const = 0;
    virtual QString healthOnHoldDescription(qint64 holds) const = 0;
    // Timer side panel
    virtual QString sidePanelScoreTitle() const = 0;
    virtual QString sidePanelHealthButton() const = 0;
    virtual QString sidePanelLastDays() const = 0;
    // Counts days inside the window that sidePanelLastDays names, so the value must not exceed the
    // length of that window.
    virtual QString sidePanelDaysWithData(int k) const = 0;
    virtual QString sidePanelRhythmTitle() const = 0;
    virtual QString sidePanelScreenTime() const = 0;
    virtual QString sidePanelBreak() const = 0;
    virtual QString sidePanelNoSessionYet() const = 0;
    virtual QString sidePanelSince(const QString &time) const = 0;
    virtual QString sidePanelNow() const = 0;
    virtual QString sidePanelToday() const = 0;
    virtual QString sidePanelBreaksTaken() const = 0;
    virtual QString sidePanelSnoozed() const = 0;
    virtual QString sidePanelSkipped() const = 0;
    virtual QString sidePanelEndedEarly() const = 0;
    virtual QString sidePanelOnHold() const = 0;
    virtual QString sidePanelMinutes(int minutes) const = 0;
    // The caller splits the total: 65 minutes go in as 1 and 5. Below one hour sidePanelMinutes
    // avoids a leading zero hour.
    virtual QString sidePanelHoursMinutes(int hours, int minutes) const = 0;
    // Stands for a value that is not known, which differs from a measured zero;
    // sidePanelMinutes(0) states a result.
    virtual QString sidePanelNoData() const = 0;
    // Health page: score card, analysis and heatmap
    virtual QString healthScoreTitle() const = 0;
    // The seven band names and the seven band descriptions follow in the same order. A caller has
    // to take both from the same band, and the score limits between bands are not part of the
    // texts.
    virtual QString healthBandPerfect() const = 0;
    virtual QString healthBandExcellent() const = 0;
    virtual QString healthBandGood() const = 0;
    virtual QString healthBandDecent() const = 0;
    virtual QString healthBandNeedsWork() const = 0;
    virtual QString healthBandPoor() const = 0;
    virtual QString healthBandCritical() const = 0;
    virtual QString healthBandPerfectDescription() const = 0;
    virtual QString healthBandExcellentDescription() const = 0;
    virtual QString healthBandGoodDescription() const = 0;
    virtual QString healthBandDecentDescription() const = 0;
    virtual QString healthBandNeedsWorkDescription() const = 0;
    virtual QString healthBandPoorDescription() const = 0;
    virtual QString healthBandCriticalDescription() const = 0;
    virtual QString healthScoreExplanation() const = 0;
    virtual QString healthTodaysAnalysis() const = 0;
    virtual QString healthViewAllFactors(int n) const = 0;
    virtual QString healthDetailedAnalysis() const = 0;
    virtual QString healthClose() const = 0;
    virtual QString heatmapTitle() const = 0;
    virtual QString heatmapMonday() const = 0;
    virtual QString heatmapWednesday() const = 0;
    virtual QString heatmapFriday() const = 0;
    // The argument order is fixed by meaning, score first, and need not be the order in the
    // sentence. QString::arg fills the lowest marker number first, not the leftmost place, so a
    // language can write %2 before %1.
    virtual QString heatmapScoreOn(int score, const QString &date) const = 0;
    virtual QString heatmapNoActivity(const QString &date) const = 0;
    virtual QString heatmapLess() const = 0;
    virtual QString heatmapMore() const = 0;
    // Reminder page and the completion card
    virtual QString remindersTitle() const = 0;
    virtual QString remindersSubtitle() const = 0;
    virtual QString remindersNew() const = 0;
    virtual QString remindersLoading() const = 0;
    virtual QString remindersFooter() const = 0;
    virtual QString remindersEvery(qint64 minutes) const = 0;
    virtual QString remindersDoneToday(int count) const = 0;
    virtual QString remindersEmpty() const = 0;
    virtual QString remindersRestoreHidden(int count) const = 0;
    virtual QString doneCardTitle() const = 0;
    virtual QString doneCardSubtitle() const = 0;
    virtual QString doneCardToday() const = 0;
    virtual QString doneCardWeek() const = 0;
    virtual QString doneCardMonth() const = 0;
    virtual QString doneCardHint() const = 0;
    // Reminder editor
    virtual QString editorNewTitle() const = 0;
    virtual QString editorEditTitle() const = 0;
    virtual QString editorClose() const = 0;
    virtual QString editorTextLabel() const = 0;
    virtual QString editorTitleHint() const = 0;
    virtual QString editorMessageHint() const = 0;
    virtual QString editorKeepDefaultText() const = 0;
    virtual QString editorIconLabel() const = 0;
    virtual QString editorColorLabel() const = 0;
    virtual QString editorRhythmLabel() const = 0;
    virtual QString editorRemindEvery() const = 0;
    virtual QString editorIntervalMinutes(qint64 minutes) const = 0;
    virtual QString editorOnlyAtCertainTimes() const = 0;
    virtual QString editorAllDayLong() const = 0;
    virtual QString editorFrom() const = 0;
    virtual QString editorUntil() const = 0;
    virtual QString editorDone() const = 0;
    virtual QString editorHide() const = 0;
    virtual QString editorDelete() const = 0;
    virtual QString editorPreview() const = 0;
    virtual QString editorSave() const = 0;
    // Wellness reminders: built-in titles and messages, the fallback title
    virtual QString reminderPostureTitle() const = 0;
    virtual QString reminderPostureMessage() const = 0;
    virtual QString reminderBlinkingTitle() const = 0;
    virtual QString reminderBlinkingMessage() const = 0;
    virtual QString reminderDrinkingTitle() const = 0;
    virtual QString reminderDrinkingMessage() const = 0;
    virtual QString reminderStandingTitle() const = 0;
    virtual QString reminderStandingMessage() const = 0;
    virtual QString reminderFallbackTitle() const = 0;
    // Reminder popup
    virtual QString reminderPopupDone() const = 0;
    virtual QString reminderPopupClose() const = 0;
    // Main window shell: navigation rail (the theme tooltips are English in both languages)
    virtual QString navTimer() const = 0;
    virtual QString navHealth() const = 0;
    virtual QString navReminder() const = 0;
    virtual QString navTimerSettings() const = 0;
    virtual QString navSettings() const = 0;
    virtual QString themeLightMode() const = 0;
    virtual QString themeDarkMode() const = 0;
    // Break screen: snooze prompt, break panel and break activities
    virtual QString breakComingSoon() const = 0;
    virtual QString breakTakeHealthyBreak() const = 0;
    virtual QString breakStartNow() const = 0;
    virtual QString breakSnoozeBy(int minutes) const = 0;
    virtual QString breakSkip() const = 0;
    virtual QString breakNoSkipsOrSnoozesLeft() const = 0;
    virtual QString breakTimeTitle() const = 0;
    virtual QString breakRemaining() const = 0;
    virtual QString breakEnd() const = 0;
    // A break overlay's ring text after its "End Break"
    virtual QString breakOverlayEnded() const = 0;
    virtual QString activityPostureTitle() const = 0;
    virtual QString activityPostureLine() const = 0;
    virtual QString activityEyesTitle() const = 0;
    virtual QString activityEyesLine() const = 0;
    virtual QString activityWaterTitle() const = 0;
    virtual QString activityWaterLine() const = 0;
    virtual QString activityRuleTitle() const = 0;
    virtual QString activityRuleLine() const = 0;
    // In German the three unit labels come without their numbers. The caller has to supply the
    // numbers and keep them in line with activityRuleLine.
    virtual QString activityRuleMinutes() const = 0;
    virtual QString activityRuleFeetAway() const = 0;
    virtual QString activityRuleSeconds() const = 0;
    // Timer page: display, controls, stop dialogs and the status banner
    virtual QString timerReady() const = 0;
    virtual QString timerOutsideWorkingHours() const = 0;
    virtual QString timerOnHold() const = 0;
    virtual QString timerAway() const = 0;
    virtual QString timerScreenTime() const = 0;
    virtual QString timerBreak() const = 0;
    virtual QString timerStartCaption() const = 0;
    virtual QString timerHoldUntil() const = 0;
    virtual QString timerHoldCaption() const = 0;
    virtual QString timerIdleDetected() const = 0;
    // Expects the position within the day, where the first session is 1. For a total,
    // sessionsToday has the wording.
    virtual QString timerSessionNumberToday(int n) const = 0;
    virtual QString timerBreakNumberToday(int n) const = 0;
    virtual QString timerBreakAt(const QString &time) const = 0;
    virtual QString timerBackAt(const QString &time) const = 0;
    virtual QString timerWavesBack(const QString &time) const = 0;
    virtual QString timerStartButton() const = 0;
    virtual QString timerResumeButton() const = 0;
    virtual QString timerTakePauseNow() const = 0;
    virtual QString timerStopSession() const = 0;
    virtual QString timerEndBreak() const = 0;
    virtual QString timerStopFocusQuestion() const = 0;
    virtual QString timerStopSessionQuestion() const = 0;
    virtual QString timerStopCancel() const = 0;
    virtual QString timerStop() const = 0;
    virtual QString bannerFocusTitle() const = 0;
    virtual QString bannerFocusSubtitle() const = 0;
    virtual QString bannerBreakTitle() const = 0;
    virtual QString bannerBreakSubtitle() const = 0;
};

// The texts of a language; only its language code counts ("de_AT" is German). Any code other
// than "en" or "de" throws AppError.
const AppLocalizations &lookupAppLocalizations(const QString &language);

// The application's localization delegate, shared by every runtime.
struct AppLocalizationsDelegate
{
    // Answers beforehand what load would answer with an exception: false here means that load
    // throws AppError for the same name. Call it first where an unknown language is an expected
    // case, such as a saved setting or the system locale.
    static bool isSupported(const QString &language);
    // The texts at once; throws like lookupAppLocalizations.
    static const AppLocalizations &load(const QString &language);
};

// The language code of a language name: "de_AT" and "de-AT" give "de".
QString languageCode(const QString &language);

} // namespace lumivanta
