// The reminder page and the editor over the real reminder service and session store: the list,
// its subtitles, counts and switches, hiding and restoring, and creating, editing, previewing and
// removing a reminder, each step checked in the reminders table.
#include "app/screens/reminders/reminder_editor_sheet.h"
#include "app/screens/reminders/reminder_editor_views.h"
#include "app/screens/reminders/reminder_screen.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/modal_barrier.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/text_button.h"
#include "app/widgets/toned_pill.h"
#include "app/widgets/value_stepper.h"
#include "tests/support/history_fixture.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Fixture for the page and its editor sheet. Both live inside the one window, which is shown and
// settled before a test body runs. Tests act through the widgets and then read the table with SQL,
// so a change that only reached the screen is noticed.
class ReminderPages : public HistoryTest
{
protected:
    ReminderPages()
    {
        window.resize(1100, 900);
        window.show();
        settle();
    }
    // The page is a child of the window, which deletes it, so callers keep a plain pointer for the
    // length of the test. A child added to a window that is already visible stays hidden until
    // show() is called, and no layout sizes it, hence the explicit resize.
    ReminderScreen *openPage()
    {
        auto *page = new ReminderScreen(reminders, &window);
        page->resize(window.size());
        page->show();
        settle();
        return page;
    }
    // Looks the sheet up afresh on each call by way of the barrier over the window. The result is
    // nullptr when no barrier is open and also when its panel is some other widget, so the tests
    // use nullptr as the sign that the editor has closed.
    ReminderEditorSheet *editor() const
    {
        ModalBarrier *overlay = ModalBarrier::openOver(&window);
        return overlay ? qobject_cast<ReminderEditorSheet *>(overlay->panel()) : nullptr;
    }
    ReminderEditorSheet *edit(ReminderScreen *page, const QString &id)
    {
        tap(page->rowOf(id));
        return editor();
    }
    // Gives the chosen columns of one reminder as a single string, in the order asked for, joined
    // by '|' and with NULL spelled out. One comparison therefore covers the whole row and tells
    // NULL from 0.
    QString row(const QString &id, const char *columns = "enabled, hidden, title, message, icon_name, tone, interval_minutes,"
                                                         " active_from_minute, active_until_minute")
    {
        return queryRows(dbPath(), QStringLiteral("SELECT %1 FROM reminders WHERE id = '%2'").arg(QLatin1String(columns), id));
    }
    // The cast is unchecked and relies on rowOf() returning a GroupedRow for a listed id.
    static QString subtitle(ReminderScreen *page, const QString &id)
    {
        return static_cast<GroupedRow *>(page->rowOf(id))->subtitleLabel()->text();
    }
    // Sends real key events, so the text is added to what the field already holds and passes
    // through its own input limits. Use setText() or clear() to replace the contents.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
        settle();
    }

    QWidget window;
};

} // namespace

TEST_F(ReminderPages, a_fresh_installation_lists_the_four_built_ins_switched_off)
{
    ReminderScreen *page = openPage();
    EXPECT_EQ(page->shownIds(), (QStringList{"posture", "blinking", "drinking", "standing"}));
    EXPECT_EQ(subtitle(page, QStringLiteral("posture")), QStringLiteral("Every 12 min"));
    for (const QString &id : page->shownIds())
        EXPECT_FALSE(page->rowOf(id)->findChild<QCheckBox *>()->isChecked()) << id.toStdString();
    EXPECT_EQ(page->restoreButton(), nullptr);
    // The page stays open while the language changes, so this checks that existing rows are
    // redrawn, not just that new ones are built in German.
    language("de");
    EXPECT_EQ(subtitle(page, QStringLiteral("posture")), QStringLiteral("Alle 12 Min."));
}

TEST_F(ReminderPages, subtitles_show_a_window_only_with_both_ends_and_the_pill_counts_today)
{
    // The built-in rows must be in the table before the UPDATE below, which would otherwise match
    // nothing and pass unnoticed.
    test::wait(reminders.initialize());
    // 1320 is 22 × 60 and 360 is 6 × 60, a window from 22:00 to 06:00 across midnight. The posture
    // reminder gets a start of 10:00 but no end, which must read as all day.
    execSql(dbPath(), QStringLiteral("UPDATE reminders SET active_from_minute = 1320, active_until_minute = 360 WHERE id = 'drinking';"
                                     " UPDATE reminders SET active_from_minute = 600 WHERE id = 'posture'"));
    for (int i = 0; i < 3; ++i)
        completion(QStringLiteral("blinking"), QDateTime(QDate(2026, 3, 2), QTime(8, i)));
    // The SQL above went past the service, whose list in memory would still hold the old windows.
    // This reminder is off already, so the call serves only to trigger the reload.
    test::wait(reminders.setReminderEnabled(QStringLiteral("standing"), false)); // reloads the list
    ReminderScreen *page = openPage();
    EXPECT_EQ(subtitle(page, QStringLiteral("drinking")), QStringLiteral("Every 20 min · 22:00–06:00"));
    EXPECT_EQ(subtitle(page, QStringLiteral("posture")), QStringLiteral("Every 12 min"));
    const TonedPill *pill = page->rowOf(QStringLiteral("blinking"))->findChild<TonedPill *>(QStringLiteral("doneToday"));
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->label(), QStringLiteral("3"));
    EXPECT_EQ(pill->toolTip(), QStringLiteral("Done 3× today"));
    // With no completions there is no pill at all, instead of one that shows 0.
    EXPECT_EQ(page->rowOf(QStringLiteral("posture"))->findChild<TonedPill *>(QStringLiteral("doneToday")), nullptr);
}

TEST_F(ReminderPages, a_switch_turns_a_reminder_on_and_hidden_built_ins_come_back_switched_off)
{
    ReminderScreen *page = openPage();
    page->rowOf(QStringLiteral("blinking"))->findChild<QCheckBox *>()->click();
    settle();
    // Switching on starts the countdown from nothing: no accumulated seconds and no earlier
    // trigger.
    EXPECT_EQ(row(QStringLiteral("blinking"), "enabled, accumulated_seconds, last_triggered_at"), QStringLiteral("1|0|NULL"));
    EXPECT_FALSE(static_cast<GroupedRow *>(page->rowOf(QStringLiteral("blinking")))->isDisabled());

    // Hides the built-ins one by one through the editor. The row is looked up by id on each round,
    // since the list shrinks after each Hide and a row pointer kept from before could be stale.
    for (const char *id : {"posture", "blinking", "drinking", "standing"}) {
        ReminderEditorSheet *sheet = edit(page, QString::fromLatin1(id));
        ASSERT_NE(sheet, nullptr) << id;
        ASSERT_NE(sheet->removeButton(), nullptr);
        EXPECT_EQ(sheet->removeButton()->label(), QStringLiteral("Hide"));
        tap(sheet->removeButton());
        EXPECT_EQ(editor(), nullptr) << id;
    }
    EXPECT_TRUE(page->shownIds().isEmpty());
    EXPECT_NE(page->findChild<ElidedLabel *>(QStringLiteral("emptyState")), nullptr);
    // In SQLite || joins strings, so "01" means enabled 0 and hidden 1, and DISTINCT gives a
    // single line only if the four rows agree. The blinking reminder was switched on above, so
    // this also shows that hiding turns a reminder off.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT DISTINCT enabled || hidden FROM reminders")), QStringLiteral("01"));
    ASSERT_NE(page->restoreButton(), nullptr);
    EXPECT_EQ(page->restoreButton()->label(), QStringLiteral("Restore hidden reminders (4)"));
    tap(page->restoreButton());
    EXPECT_EQ(page->shownIds().size(), 4);
    // Restoring clears hidden but does not bring back the earlier state: the blinking reminder was
    // on before it was hidden and now stays off.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT DISTINCT enabled || hidden FROM reminders")), QStringLiteral("00"));
}

TEST_F(ReminderPages, a_new_reminder_needs_a_title_and_is_saved_with_its_window)
{
    ReminderScreen *page = openPage();
    tap(page->newButton());
    ReminderEditorSheet *sheet = editor();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->removeButton(), nullptr); // neither Hide nor Delete for a new one
    EXPECT_FALSE(sheet->canSave());
    // Spaces alone do not count as a title, and the preview falls back to its default heading.
    type(sheet->titleField(), QStringLiteral("   "));
    EXPECT_FALSE(sheet->canSave());
    EXPECT_FALSE(sheet->saveButton()->isTappable());
    EXPECT_EQ(sheet->previewTitle(), QStringLiteral("Reminder"));
    type(sheet->titleField(), QStringLiteral("Roll "));
    EXPECT_TRUE(sheet->canSave());
    // The field already holds three spaces and "Roll ", eight characters, so only 32 of these 40
    // fit.
    type(sheet->titleField(), QString(40, QLatin1Char('x')));
    EXPECT_EQ(sheet->titleField()->text().size(), 40); // the 41st character is not taken
    // Replaces the overlong text with a padded title; the stored value below is "Roll", so saving
    // trims both ends.
    sheet->titleField()->setText(QStringLiteral("  Roll "));
    sheet->limitSwitch()->click();
    settle();
    // Switching the limit on proposes 08:00 to 18:00, and saving without touching the steppers
    // stores just that.
    EXPECT_EQ(sheet->fromStepper()->label()->text(), QStringLiteral("08:00"));
    EXPECT_EQ(sheet->untilStepper()->label()->text(), QStringLiteral("18:00"));
    tap(sheet->saveButton());
    EXPECT_EQ(editor(), nullptr);
    // The id is generated, so the row is found by its prefix. An untouched message is stored as
    // NULL, 480 and 1080 are the proposed 08:00 and 18:00 in minutes, and a new reminder starts
    // switched on, unlike the built-ins.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT enabled, hidden, title, message, icon_name, tone, interval_minutes,"
                                                 " active_from_minute, active_until_minute, color_value FROM reminders"
                                                 " WHERE id LIKE 'custom_%'")),
              QStringLiteral("1|0|Roll|NULL|leaf|balm|30|480|1080|0"));
    EXPECT_EQ(page->shownIds().size(), 5);
}

TEST_F(ReminderPages, editing_a_built_in_changes_and_clears_its_texts_and_window)
{
    ReminderScreen *page = openPage();
    ReminderEditorSheet *sheet = edit(page, QStringLiteral("posture"));
    EXPECT_TRUE(sheet->canSave()); // empty fields keep the default texts
    EXPECT_EQ(sheet->titleField()->placeholderText(), QStringLiteral("Check Your Posture"));
    type(sheet->titleField(), QStringLiteral("Sit tall"));
    sheet->limitSwitch()->click();
    settle();
    tap(sheet->saveButton());
    EXPECT_EQ(row(QStringLiteral("posture"), "title, active_from_minute, active_until_minute"), QStringLiteral("Sit tall|480|1080"));
    EXPECT_EQ(static_cast<GroupedRow *>(page->rowOf(QStringLiteral("posture")))->titleLabel()->text(), QStringLiteral("Sit tall"));

    // Saving closed the first sheet, so a new one has to be fetched; the old pointer must not be
    // used again.
    sheet = edit(page, QStringLiteral("posture"));
    sheet->titleField()->clear();
    // The stored window makes the switch start on this time, so the same click now turns the limit
    // off.
    sheet->limitSwitch()->click();
    settle();
    tap(sheet->saveButton());
    // Cleared fields are written as NULL: the default title and all-day again.
    EXPECT_EQ(row(QStringLiteral("posture"), "title, active_from_minute, active_until_minute"), QStringLiteral("NULL|NULL|NULL"));
    EXPECT_EQ(static_cast<GroupedRow *>(page->rowOf(QStringLiteral("posture")))->titleLabel()->text(), QStringLiteral("Check Your Posture"));
}

TEST_F(ReminderPages, steppers_keep_an_off_list_interval_and_a_window_across_midnight)
{
    test::wait(reminders.initialize());
    // A custom reminder with an interval the editor does not normally offer, and with 100 seconds
    // already counted towards it.
    execSql(dbPath(), QStringLiteral("INSERT INTO reminders (id, enabled, interval_minutes, accumulated_seconds, icon_name, color_value, title)"
                                     " VALUES ('custom_1', 1, 7, 100, 'eye', 0, 'Look away')"));
    test::wait(reminders.setReminderEnabled(QStringLiteral("standing"), false)); // reloads the list
    ReminderScreen *page = openPage();
    ReminderEditorSheet *sheet = edit(page, QStringLiteral("custom_1"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->removeButton()->label(), QStringLiteral("Delete"));
    // The stored value is sorted in among the regular choices, so opening the editor does not
    // silently round 7 to 5 or 8.
    EXPECT_EQ(ReminderEditorSheet::intervalChoices(7), (QList<std::int64_t>{5, 7, 8, 10, 12, 15, 20, 25, 30, 45, 60, 90, 120}));
    // Half-hour steps over a day give 48 choices. Both 480 and 1080 lie on that grid, while 485,
    // which is 08:05, does not and gets an entry of its own, making 49.
    EXPECT_EQ(ReminderEditorSheet::minuteChoices(480, 1080).size(), 48);
    EXPECT_EQ(ReminderEditorSheet::minuteChoices(485, 1080).size(), 49);
    EXPECT_EQ(sheet->intervalStepper()->label()->text(), QStringLiteral("7 min"));
    tap(sheet->intervalStepper()->minusButton());
    EXPECT_EQ(sheet->intervalStepper()->label()->text(), QStringLiteral("5 min"));
    sheet->limitSwitch()->click();
    settle();
    // Twelve hours are 24 half-hour steps. On the way the end passes the start at 08:00 and goes
    // below it, which these steppers allow because a window may run across midnight.
    for (int i = 0; i < 24; ++i) // 18:00 back to 06:00
        tap(sheet->untilStepper()->minusButton());
    for (int i = 0; i < 28; ++i) // 08:00 on to 22:00
        tap(sheet->fromStepper()->plusButton());
    tap(sheet->saveButton());
    // The window is stored as 22:00 to 06:00 with the start greater than the end, and the 100
    // seconds counted so far are back to 0 after the save with a new interval.
    EXPECT_EQ(row(QStringLiteral("custom_1"), "interval_minutes, accumulated_seconds, active_from_minute, active_until_minute"),
              QStringLiteral("5|0|1320|360"));
    EXPECT_EQ(subtitle(page, QStringLiteral("custom_1")), QStringLiteral("Every 5 min · 22:00–06:00"));

    sheet = edit(page, QStringLiteral("custom_1"));
    // More taps than there are steps from 5 to 120, so the surplus ones must leave the value at
    // the top of the list.
    for (int i = 0; i < 20; ++i)
        tap(sheet->intervalStepper()->plusButton());
    EXPECT_EQ(sheet->intervalStepper()->label()->text(), QStringLiteral("120 min"));
    EXPECT_FALSE(sheet->intervalStepper()->plusButton()->isTappable());

    // Delete takes the reminder and its completions.
    completion(QStringLiteral("custom_1"), QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    tap(sheet->removeButton());
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders WHERE id = 'custom_1'")), 0);
    // The completion added above is the sole one in this test, so counting the whole table is
    // enough.
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminder_completions")), 0);
    EXPECT_FALSE(page->shownIds().contains(QStringLiteral("custom_1")));
}

TEST_F(ReminderPages, the_tone_recolours_at_once_and_the_preview_opens_an_unsaved_popup)
{
    ReminderScreen *page = openPage();
    tap(page->newButton());
    ReminderEditorSheet *sheet = editor();
    type(sheet->titleField(), QStringLiteral("Roll your shoulders"));
    // Nothing is saved here: the button and the preview card must take the new colour from the
    // sheet's unsaved choice.
    sheet->selectTone(ReminderTone::rose);
    const QColor rose = ReminderTone(ReminderTone::rose).on(Brightness::light);
    EXPECT_EQ(sheet->saveButton()->colour(), rose);
    EXPECT_EQ(static_cast<PreviewCard *>(sheet->previewCard())->tone(), rose);
    const IconChoice *leaf = sheet->findChild<IconChoice *>(QStringLiteral("icon-leaf"));
    EXPECT_TRUE(leaf->isSelected());

    tap(sheet->previewButton());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0].second);
    // The popup is filled from the typed values under an id that belongs to no stored reminder.
    EXPECT_EQ(popups[0].first.id, QStringLiteral("preview"));
    EXPECT_EQ(popups[0].first.title, QStringLiteral("Roll your shoulders"));
    EXPECT_EQ(popups[0].first.tone, QStringLiteral("rose"));
    EXPECT_EQ(editor(), sheet); // stays open; nothing written
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 4);

    tap(sheet->findChild<GlyphButton *>(QStringLiteral("closeEditor")));
    EXPECT_EQ(editor(), nullptr);
    // Closing with the button must discard the draft, so the table still holds just the four
    // built-ins.
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 4);
}

TEST_F(ReminderPages, a_failed_save_keeps_the_typed_values_and_save_enabled)
{
    ReminderScreen *page = openPage();
    tap(page->newButton());
    ReminderEditorSheet *sheet = editor();
    type(sheet->titleField(), QStringLiteral("Stretch"));
    // Makes the save fail with a genuine database error. This has to come after the editor is
    // open, because the page reads the same table.
    execSql(dbPath(), QStringLiteral("ALTER TABLE reminders RENAME TO reminders_gone"));
    tap(sheet->saveButton());
    ASSERT_EQ(uncaught.size(), 1);
    EXPECT_TRUE(uncaught[0].contains(QStringLiteral("no such table"))) << uncaught[0].toStdString();
    uncaught.clear();
    // The same pointer as before shows that the sheet stayed open, not that a new one replaced it.
    EXPECT_EQ(editor(), sheet);
    EXPECT_EQ(sheet->titleField()->text(), QStringLiteral("Stretch"));
    // The saving state must end after an error as well, so that the user can press Save again.
    EXPECT_FALSE(sheet->isSaving());
    EXPECT_TRUE(sheet->saveButton()->isTappable());
}

// The editor is modal: Tab goes round its own controls, and Escape or a tap beside it closes it
// without saving.
TEST_F(ReminderPages, the_editor_keeps_tab_inside_and_closes_on_escape_or_a_tap_beside_it)
{
    ReminderScreen *page = openPage();
    ReminderEditorSheet *sheet = edit(page, QStringLiteral("posture"));
    ASSERT_NE(sheet, nullptr);
    // The focus widget is asked for anew each time because Tab has moved it. ASSERT ends the test
    // as soon as focus leaves the sheet, since further keys would go to some other widget.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << "after " << i + 1 << " tabs";
    }
    // The key goes to the focused control, so it must work from there and not only when the sheet
    // itself has focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(editor(), nullptr) << "Escape closes";

    ASSERT_NE(edit(page, QStringLiteral("posture")), nullptr);
    // The point is in the barrier's own coordinates, close to its top left corner and outside the
    // panel. The ASSERT above guarantees that the barrier exists.
    QTest::mouseClick(ModalBarrier::openOver(&window), Qt::LeftButton, {}, QPoint(4, 4));
    settle();
    EXPECT_EQ(editor(), nullptr) << "a tap beside it closes";
}
