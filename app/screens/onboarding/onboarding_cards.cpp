/*
 * Builds the page frame and the cards in two stages: the constructors create widgets and layouts
 * without texts or colours, and the later `show` or `setTexts` calls fill them in. Those calls can
 * be repeated, which is how a page refreshes its cards after a stored value, the language or the
 * theme changes. User input travels the other way, through the callback given to a card's
 * constructor. The cards keep no copy of the setting they display, so they depend on their owner
 * to call `show` again with the value read back.
 */
#include "app/screens/onboarding/onboarding_cards.h"

#include "app/screens/settings/setting_rows.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace lumivanta {

namespace {
constexpr QMargins kCardPadding{16, 14, 16, 14};

// Title in title small, description in body small on-surface-variant.
void styleTexts(QLabel *title, QLabel *description)
{
    styleLabel(title, &TextTheme::titleSmall, &ColorScheme::onSurface, 600);
    if (description)
        styleLabel(description, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
}

// Hiding the label, rather than leaving it blank, also removes its row and the spacing around it
// from the layout.
void setShownText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}
} // namespace

QLabel *onboardingLabel(bool wrap) { return settingsLabel(wrap); }

// --- card ---

OnboardingCard::OnboardingCard(QWidget *content, QWidget *parent) : GlassPanel(GlassLevel::card, parent)
{
    setShowBorder(true);
    setPadding(kCardPadding);
    setChild(content);
}

// --- page frame ---

OnboardingPageShell::OnboardingPageShell(bool centred, QWidget *parent)
    : QWidget(parent),
      _scroll(new QScrollArea(this)),
      _content(new QWidget),
      _column(new QVBoxLayout),
      _title(onboardingLabel()),
      _subtitle(onboardingLabel()),
      _footnote(onboardingLabel())
{
    _content->setMaximumWidth(maxContentWidth);
    _column->setContentsMargins(24, 40, 24, 32);
    // The column is nested in an outer layout so that `addChild` can keep appending to it while
    // the stretch below stays last.
    _column->setSpacing(16);
    const Qt::Alignment texts = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    // The three labels go in first, so the footnote too stands above whatever `addChild` appends.
    // They stay hidden until `setTexts` supplies a text.
    for (QLabel *label : {_title, _subtitle, _footnote}) {
        label->setAlignment(texts);
        label->hide();
        _column->addWidget(label);
    }
    _column->addSpacing(8);

    auto *outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    if (centred)
        outer->addStretch(1);
    outer->addLayout(_column);
    // With a stretch on both sides the column floats in the middle of a tall page; with this one
    // alone it is held at the top.
    outer->addStretch(1);

    _scroll->setWidget(_content);
    _content->setAutoFillBackground(false); // after setWidget, which turns it on
    // The content follows the viewport's width up to its maximum. In a viewport 1000 px wide it
    // stays at 620, and the alignment set below leaves 190 px free on either side.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setAutoFillBackground(false);
    // The viewport is a widget of its own and paints its own background, so clearing the flag on
    // the scroll area alone would not let what is behind the page show through.
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setAlignment(Qt::AlignHCenter | (centred ? Qt::AlignVCenter : Qt::AlignTop));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);
}

void OnboardingPageShell::setTexts(const QString &title, const QString &subtitle, const QString &footnote)
{
    // Styling happens on each call and not in the constructor, so that a redraw after a theme
    // change restyles the labels as well.
    styleLabel(_title, &TextTheme::headlineSmall, &ColorScheme::onSurface, 700);
    styleLabel(_subtitle, &TextTheme::bodyLarge, &ColorScheme::onSurfaceVariant);
    styleLabel(_footnote, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
    setShownText(_title, title);
    setShownText(_subtitle, subtitle);
    setShownText(_footnote, footnote);
}

void OnboardingPageShell::addChild(QWidget *child, Qt::Alignment alignment) { _column->addWidget(child, 0, alignment); }

// --- feature card ---

FeatureCard::FeatureCard(QString icon, QWidget *parent)
    : OnboardingCard(new QWidget, parent),
      _tile(new TintedIconTile(std::move(icon), QColor(), 40)),
      _title(onboardingLabel()),
      _description(onboardingLabel())
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_description);
    // The layout is installed on the bare widget handed to the base class, which thereby becomes
    // the parent of the tile and the labels created without one.
    auto *row = new QHBoxLayout(child());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(_tile, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
}

// This `show` hides the one without arguments from QWidget, so the visibility of a card is changed
// through `setVisible`. The same holds for the other cards.
void FeatureCard::show(const QColor &colour, const QString &title, const QString &description)
{
    setColour(colour);
    _tile->setColour(colour);
    styleTexts(_title, _description);
    _title->setText(title);
    _description->setText(description);
}

// --- switch card ---

SwitchCard::SwitchCard(std::function<void(bool)> onToggled, QWidget *parent)
    : OnboardingCard(new QWidget, parent),
      _tile(new TintedIconTile(QString(), QColor(), 36)),
      _title(onboardingLabel()),
      _description(onboardingLabel())
{
    _switch = makeSettingSwitch(this, std::move(onToggled));
    // An explicitly hidden child stays hidden when its parent is shown, so the tile takes no room
    // until `setIcon` is called.
    _tile->hide();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_description);
    auto *row = new QHBoxLayout(child());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_tile, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(_switch, 0, Qt::AlignVCenter);
}

void SwitchCard::setIcon(const QString &icon)
{
    _tile->setIcon(icon);
    _tile->show();
}

void SwitchCard::show(const QColor &colour, const QString &title, const QString &description, bool on)
{
    setColour(colour);
    _tile->setColour(colour);
    styleTexts(_title, _description);
    _title->setText(title);
    setShownText(_description, description);
    showSwitch(_switch, on);
}

// --- slider card ---

SliderCard::SliderCard(int minimum, int maximum, int divisions, std::function<void(int)> onChanged, QWidget *parent)
    : OnboardingCard(new QWidget, parent),
      _minimum(minimum),
      _step((maximum - minimum) / divisions),
      _title(new ElidedLabel(&TextTheme::titleSmall)),
      _badge(new ValueBadge)
{
    // `_text` is empty until the first `show`, and calling an empty std::function throws, hence
    // the test.
    _slider = new BubbleSlider([this](int position) { return _text ? _text(valueAt(position)) : QString(); });
    // The slider counts steps, not values; `valueAt` translates. The step is an integer division,
    // so `divisions` must not be 0 and should divide the range evenly, or the last position falls
    // short of `maximum`.
    _slider->setRange(0, divisions);
    _title->setColourRole(&ColorScheme::onSurface);
    _title->setWeight(600);
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    line->addWidget(_title, 1);
    line->addWidget(_badge);
    auto *column = new QVBoxLayout(child());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(line);
    column->addWidget(_slider);
    connect(_slider, &QSlider::valueChanged, this, [this, onChanged = std::move(onChanged)](int position) {
        onChanged(valueAt(position));
    });
}

// For 5 to 60 in 11 divisions the step is 5, so position 4 stands for 25 and position 11 for 60.
int SliderCard::valueAt(int position) const { return _minimum + position * _step; }

void SliderCard::show(const QColor &colour, const QString &title, int stored, std::function<QString(int)> text)
{
    // Stored before anything else because the badge text below is made with it; it must not be
    // empty. The slider's bubble goes on using it after this call.
    _text = std::move(text);
    setColour(colour);
    _title->setText(title);
    _badge->setColour(colour);
    _badge->setText(_text(stored));
    _slider->setColour(colour);
    // Dividing as double makes this round to the nearest step instead of cutting off. With a
    // minimum of 5 and a step of 5, a stored 29 gives 4.8 and so position 5, which stands for 30,
    // while the badge still reads 29. A stored 90 gives 17 and is clamped to the last position.
    const int nearest = int(std::lround(double(stored - _minimum) / _step));
    _slider->showValue(std::clamp(nearest, _slider->minimum(), _slider->maximum()));
}

// --- dropdown card ---

DropdownCard::DropdownCard(std::function<void(int)> onChosen, QWidget *parent)
    : OnboardingCard(new QWidget, parent),
      _title(new ElidedLabel(&TextTheme::titleSmall)),
      _dropdown(new SettingDropdown(std::move(onChosen)))
{
    _title->setColourRole(&ColorScheme::onSurface);
    _title->setWeight(600);
    _pill = new TintedPill(_dropdown);
    auto *row = new QHBoxLayout(child());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_title, 1);
    row->addWidget(_pill, 0, Qt::AlignVCenter);
}

void DropdownCard::show(const QColor &colour, const QString &title, const QList<std::pair<int, QString>> &choices,
                        int value)
{
    setColour(colour);
    // The member is a plain QWidget pointer; the downcast holds because the constructor assigns
    // nothing but a TintedPill to it.
    static_cast<TintedPill *>(_pill)->setColour(colour);
    _title->setText(title);
    _dropdown->show(choices, value);
}

// --- pill ---

TintedPill::TintedPill(QWidget *child, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 2, 8, 2);
    layout->addWidget(child);
}

void TintedPill::setColour(const QColor &colour)
{
    if (colour == _colour)
        return;
    _colour = colour;
    update();
}

void TintedPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A pen 1 px wide is centred on its path, so the inset of half a pixel keeps the outline
    // inside the widget and on whole pixels. A pill 30 px high gets a box of 29 and a radius of
    // 14.5, which makes its ends half circles.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    p.fillPath(shape, withOpacity(_colour, 0.12));
    p.setPen(QPen(withOpacity(_colour, 0.3), 1));
    p.drawPath(shape);
}

} // namespace lumivanta
