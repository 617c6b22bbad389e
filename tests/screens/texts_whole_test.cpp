// Every label of the prompt, the break panel and the navigation rail is shown whole in both
// languages at the sizes the screens have: a label that does not fit one line takes a second.
#include "app/l10n/locale_frame.h"
#include "app/screens/break_widget.h"
#include "app/screens/outlined_button.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/snooze_widget.h"
#include "app/utils/theme_style.h"
#include "app/widgets/app_navigation_bar.h"
#include "app/widgets/elided_label.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// The texts of `view` that are cut, as "text (class)".
QStringList cutTexts(const QWidget &view)
{
    // Works only on a view that is already shown: isVisible() is false before that, and the result
    // would then be empty for a cut text too.
    QStringList cut;
    // A label is cut in two ways: it ends in an ellipsis, or it wraps but got less height than
    // heightForWidth() asks for at its present width. The second leaves no ellipsis, so isElided()
    // alone would miss it.
    for (const ElidedLabel *label : view.findChildren<ElidedLabel *>())
        if (label->isVisible() && (label->isElided() || (label->hasHeightForWidth() && label->height() < label->heightForWidth(label->width()))))
            cut << label->text() + QStringLiteral(" (label)");
    for (const OutlinedButton *button : view.findChildren<OutlinedButton *>())
        if (button->isVisible() && (button->isLabelElided() || (button->hasHeightForWidth() && button->height() < button->heightForWidth(button->width()))))
            cut << button->label() + QStringLiteral(" (button)");
    for (const ParagraphText *text : view.findChildren<ParagraphText *>())
        if (text->isVisible() && text->isElided())
            cut << text->lines(text->width()).join(QStringLiteral(" / ")) + QStringLiteral(" (paragraph, %1 px)").arg(text->width());
    return cut;
}

void showAt(QWidget &view, QSize size)
{
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    // deleteLater() is not carried out by a plain processEvents() outside a running event loop, so
    // these events are sent by hand. Children replaced during layout would otherwise still be
    // found by findChildren(). The second pass then handles what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

TEST(TextsWhole, prompt_break_panel_and_rail_in_both_languages)
{
    applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()), AppTheme::lightTheme());
    // The frame outlives both passes, and the widgets are built anew after the language is set.
    LocaleFrame frame(LocaleFrame::mainLanguages);
    for (const char *language : {"en", "de"}) {
        frame.setLanguage(QString::fromLatin1(language));
        QCoreApplication::processEvents();
        struct Offer
        {
            bool snooze, skip;
        };
        // The buttons offered decide how much width a label gets, so the four combinations are
        // laid out separately, with a fresh prompt for each.
        for (const Offer offer : {Offer{true, true}, Offer{false, true}, Offer{true, false}, Offer{false, false}}) {
            SnoozeWidget prompt;
            prompt.setRemainingText(QStringLiteral("00:08"));
            prompt.setSnoozeMinutes(15);
            prompt.setCanSnooze(offer.snooze);
            prompt.setCanSkip(offer.skip);
            showAt(prompt, SnoozeWidget::panelSize);
            EXPECT_EQ(cutTexts(prompt).join(QStringLiteral(" | ")).toStdString(), "") << language << " prompt, snooze " << offer.snooze << ", skip " << offer.skip;
            // A label on two lines makes its button taller. cutTexts() accepts that, so this
            // checks that the button still ends inside the panel.
            for (const OutlinedButton *button : prompt.buttons())
                EXPECT_LE(button->geometry().bottom(), SnoozeWidget::panelSize.height()) << language << " " << button->label().toStdString();
        }
        BreakWidget panel;
        panel.setRemainingText(QStringLiteral("14:59"));
        showAt(panel, QSize(1000, 700));
        EXPECT_EQ(cutTexts(panel).join(QStringLiteral(" | ")).toStdString(), "") << language << " break panel";

        // The callbacks are empty because nothing is tapped here.
        AppNavigationBar rail(NavigationItem::settingsTimer, [](NavigationItem) {}, false, [] {});
        showAt(rail, QSize(AppNavigationBar::railWidth, 800));
        EXPECT_EQ(cutTexts(rail).join(QStringLiteral(" | ")).toStdString(), "") << language << " rail";
    }
}
