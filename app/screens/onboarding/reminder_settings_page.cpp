/*
 * Shows one switch card per reminder and follows the service's list through a notifier. Flipping a
 * switch calls the service; when the list changes, redraw() matches the number of cards to it and
 * refills them by position. Icons and titles are chosen from fixed sets of known names and ids,
 * with a general fallback for the rest.
 */
#include "app/l10n/app_localizations.h"
#include "app/models/records.h"
#include "app/reminders/reminder_display.h"
#include "app/screens/onboarding/onboarding_pages.h"
#include "app/services/reminder_service.h"
#include "app/utils/theme_style.h"
#include "core/detach.h"

#include <QVBoxLayout>
#include <array>

namespace lumivanta {

ReminderSettingsPage::ReminderSettingsPage(SettingsService &settings, ReminderService &reminders, QWidget *parent)
    : OnboardingPage(settings, false, parent), _reminders(reminders), _list(new QWidget)
{
    auto *column = new QVBoxLayout(_list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    addChild(_list);
    // The subscription lasts only as long as the returned handle, so it is kept in a member.
    // Adding a notifier does not call it, hence the explicit first redraw().
    _listEffect = _reminders.reminders.addNotifier([this] { redraw(); });
    redraw();
}

QString ReminderSettingsPage::iconFor(const Reminder &reminder)
{
    static const std::array<QLatin1String, 4> known{QLatin1String("arrowBigUpDash"), QLatin1String("eye"),
                                                    QLatin1String("glassWater"), QLatin1String("personStanding")};
    // Only these names are passed on to the card; another or an empty icon name gives the bell.
    for (const QLatin1String &name : known) {
        if (reminder.iconName == name)
            return reminder.iconName;
    }
    return QStringLiteral("bell");
}

QString ReminderSettingsPage::titleFor(const Reminder &reminder, const AppLocalizations &t)
{
    if (reminder.id == QLatin1String("posture"))
        return t.reminderPostureTitle();
    if (reminder.id == QLatin1String("blinking"))
        return t.reminderBlinkingTitle();
    if (reminder.id == QLatin1String("drinking"))
        return t.reminderDrinkingTitle();
    if (reminder.id == QLatin1String("standing"))
        return t.reminderStandingTitle();
    return t.reminderFallbackTitle();
}

void ReminderSettingsPage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    setTexts(t.onboardingRemindersTitle(), t.onboardingRemindersSubtitle(), t.onboardingRemindersFootnote());
    const std::vector<Reminder> &list = _reminders.reminders.value();
    auto *column = static_cast<QVBoxLayout *>(_list->layout());
    // Cards are reused, and only the difference is removed or added at the end: five cards for
    // three reminders lose the last two. Deleting a card also takes it out of the layout.
    while (_cards.size() > list.size()) {
        delete _cards.back();
        _cards.pop_back();
    }
    while (_cards.size() < list.size()) {
        const size_t index = _cards.size();
        // The card remembers its position, not a reminder, because a later redraw may put another
        // reminder there. The id is looked up at the moment of the press, and a position past the
        // end of the list is ignored.
        auto *card = new SwitchCard([this, index](bool on) {
            const std::vector<Reminder> &shown = _reminders.reminders.value();
            if (index < shown.size())
                detach(_reminders.setReminderEnabled(shown[index].id, on));
        });
        column->addWidget(card);
        _cards.push_back(card);
    }
    const Brightness brightness = currentTheme().brightness;
    for (size_t i = 0; i < list.size(); ++i) {
        const Reminder &reminder = list[i];
        _cards[i]->setIcon(iconFor(reminder));
        _cards[i]->show(ReminderDisplay::reminderTone(reminder).on(brightness), titleFor(reminder, t),
                        t.onboardingEveryMinutes(reminder.intervalMinutes), reminder.enabled);
    }
}

} // namespace lumivanta
