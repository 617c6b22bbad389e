/*
 * Lays out the heading and the sections in one centred column of limited width that scrolls as a
 * whole. Derived pages fill it through `addToColumn` and call `redraw` themselves at the end of
 * their constructors, since it is still pure virtual while this one runs.
 */
#include "app/screens/settings/settings_page.h"

#include "app/screens/settings/setting_rows.h"
#include "app/widgets/transparent_scroll.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivanta {

SettingsPage::SettingsPage(QWidget *parent)
    : QWidget(parent), _heading(settingsLabel()), _scroll(new QScrollArea(this)), _column(new QVBoxLayout)
{
    auto *content = new QWidget;
    content->setMaximumWidth(maxColumnWidth);
    _column->setContentsMargins(32, 56, 32, 32);
    _column->setSpacing(24);
    _column->addWidget(_heading);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(_column);
    outer->addStretch(1);

    _scroll->setWidget(content);
    makeTransparentScroll(*_scroll);
    // `QScrollArea::setWidget` turns background filling on for its widget, so it can only be
    // switched off after that call.
    content->setAutoFillBackground(false);
    _scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);
}

void SettingsPage::addToColumn(QWidget *view) { _column->addWidget(view); }

void SettingsPage::setHeadingText(const QString &text)
{
    styleLabel(_heading, &TextTheme::headlineMedium, &ColorScheme::onSurface, 600);
    _heading->setText(text);
}

void SettingsPage::changeEvent(QEvent *event)
{
    // `redraw` sets palettes on child widgets, not on the page, so it does not trigger itself
    // here.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        redraw();
    QWidget::changeEvent(event);
}

} // namespace lumivanta
