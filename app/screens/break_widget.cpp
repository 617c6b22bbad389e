/*
 * Lays out the break panel and passes values between its owner and the child views. The time and
 * the progress go straight to the countdown ring, which also answers the getters, so the panel
 * keeps no copy of them. Texts are set in one place, at the end of construction and again on a
 * language change. The end button calls a callback that the owner can set at any time.
 */
#include "app/screens/break_widget.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/break_activities.h"
#include "app/screens/countdown_ring.h"
#include "app/screens/outlined_button.h"
#include "app/screens/rolling_text.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/transparent_scroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// A thin line from top to bottom in the theme's divider colour.
class VerticalDivider : public QWidget
{
public:
    VerticalDivider()
    {
        setFixedWidth(1);
        // The height follows the row; the width stays at one pixel whatever space is left over.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), currentTheme().divider);
    }
};

} // namespace

BreakWidget::BreakWidget(QWidget *parent)
    : GlassPanel(GlassLevel::panel, parent),
      _title(new ElidedLabel(&TextTheme::displayLarge)),
      _ring(new CountdownRing),
      _activities(new BreakActivities),
      _scroll(new QScrollArea),
      _end(new OutlinedButton(QString(), &balmColour, false, [this] { if (_onEndBreak) _onEndBreak(); }))
{
    setBorderRadius(CornerRadii::all(cornerRadius));
    setShowBorder(true);
    // A limit rather than a fixed size: the panel can shrink in a smaller window but does not grow
    // past its design size.
    setMaximumSize(panelSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    _title->setWeight(700);
    _title->setAlignment(Qt::AlignCenter);

    _scroll->setWidget(_activities);
    makeTransparentScroll(*_scroll);
    // QScrollArea::setWidget turns this property on for its widget, so it has to be switched off
    // afterwards, or the column would cover the glass with a solid background.
    _activities->setAutoFillBackground(false);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(40, 36, 40, 36);
    column->setSpacing(24);
    column->addWidget(_title);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(32);
    auto *left = new QWidget;
    // With the width hints of both sides ignored, the stretch factors 4 and 5 alone divide the
    // row. For content 1000 wide, 920 remain inside the margins and 855 after the spacing and the
    // divider, which makes 380 for the ring and 475 for the activities.
    left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(_ring, 0, Qt::AlignCenter);
    _scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(left, 4);
    row->addWidget(new VerticalDivider);
    row->addWidget(_scroll, 5);
    column->addLayout(row, 1);
    column->addWidget(_end, 0, Qt::AlignHCenter);
    setChild(content);

    retranslate();
}

void BreakWidget::setRemainingText(const QString &text)
{
    _ring->setTimeText(text);
}

void BreakWidget::setProgress(qreal progress)
{
    // Passed on unclamped; the ring limits only what it draws, so progress() returns the value as
    // given.
    _ring->setProgress(progress);
}

void BreakWidget::setOnEndBreak(std::function<void()> onEndBreak)
{
    _onEndBreak = std::move(onEndBreak);
}

QString BreakWidget::remainingText() const
{
    return _ring->time()->text();
}

qreal BreakWidget::progress() const
{
    return _ring->progress();
}

void BreakWidget::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    _title->setText(l10n.breakTimeTitle());
    _end->setLabel(l10n.breakEnd());
}

void BreakWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    GlassPanel::changeEvent(event);
}

} // namespace lumivanta
