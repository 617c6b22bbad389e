/*
 * Builds the pieces that settings pages are assembled from, and keeps what the user does apart
 * from what the page shows. A user's action leaves a control through a callback; once the page has
 * stored it, the page passes the stored state back through `showSwitch` or `show`, which block
 * signals so that the update is not taken for a new action. Label fonts and colours are copied
 * from the theme when texts are set, so a theme change needs the texts set again.
 * `MinuteSliderItem` joins a row, a badge and a bubble slider into one such control.
 */
#include "app/screens/settings/setting_rows.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

// The label has no parent yet; adding it to a layout that belongs to a widget gives it one.
QLabel *settingsLabel(bool wrap)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

// The member pointers pick the text style and the colour out of the theme that is current at the
// time of the call. A weight of 0 keeps the weight of the text style.
void styleLabel(QLabel *label, TextStyle TextTheme::*style, QColor ColorScheme::*colour, int weight)
{
    const AppTheme &theme = currentTheme();
    QFont font = (theme.textTheme.*style).font();
    if (weight > 0)
        font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.colors.*colour);
    label->setPalette(palette);
}

// --- section ---

namespace {
// A hairline between two rows of a card, 16 px in from either side.
class SectionLine : public QWidget
{
public:
    SectionLine()
    {
        setObjectName(QStringLiteral("divider"));
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // At a width of 300 the line starts at 16 and is 268 wide, which leaves 16 px free on the
        // right as well.
        p.fillRect(QRect(16, 0, width() - 32, 1), AppColor::hairlineSoft(currentTheme().brightness));
    }
};
} // namespace

SettingsSection::SettingsSection(QWidget *parent)
    : QWidget(parent), _heading(settingsLabel()), _card(new GlassPanel(GlassLevel::card)), _rows(new QVBoxLayout)
{
    auto *column = new QWidget;
    column->setLayout(_rows);
    _rows->setContentsMargins(0, 4, 0, 4);
    _rows->setSpacing(0);
    _card->setShowBorder(true);
    _card->setChild(column);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(_heading);
    layout->addWidget(_card);
    _heading->setContentsMargins(4, 0, 0, 0);
    // An empty heading keeps its line.
    _heading->setMinimumHeight(_heading->fontMetrics().height());
}

void SettingsSection::setHeading(const QString &heading)
{
    // The style goes first because the minimum height below is measured with the label's new font.
    styleLabel(_heading, &TextTheme::titleMedium, &ColorScheme::onSurface, 600);
    _heading->setMinimumHeight(_heading->fontMetrics().height());
    _heading->setText(heading);
}

void SettingsSection::addRow(QWidget *row) { _rows->addWidget(row); }

void SettingsSection::addDivider() { _rows->addWidget(new SectionLine); }

// --- icon tile ---

SettingIconTile::SettingIconTile(QString icon, QColor colour, QWidget *parent)
    : QWidget(parent), _icon(std::move(icon)), _colour(colour)
{
    setFixedSize(edge, edge);
}

void SettingIconTile::setColour(const QColor &colour)
{
    // Pages set the colour on every redraw, so an unchanged one must not cost a repaint.
    if (colour == _colour)
        return;
    _colour = colour;
    update();
}

void SettingIconTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(shape, _colour);
    drawGlyph(p, QRectF(rect()), _icon, 20, Qt::white);
}

// --- row ---

SettingItem::SettingItem(QString icon, QColor colour, QWidget *control, QWidget *parent)
    : TapTarget(parent),
      _tile(new SettingIconTile(std::move(icon), colour)),
      _title(settingsLabel(true)),
      _subtitle(settingsLabel(true)),
      _control(control),
      _column(new QVBoxLayout(this))
{
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_tile, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    // Without a control the texts, which have the only stretch in the row, take the whole
    // remaining width.
    if (control)
        row->addWidget(control, 0, Qt::AlignVCenter);

    _column->setContentsMargins(16, 12, 16, 12);
    _column->setSpacing(8);
    _column->addLayout(row);
}

void SettingItem::setTexts(const QString &title, const QString &subtitle)
{
    styleLabel(_title, &TextTheme::titleSmall, &ColorScheme::onSurface);
    styleLabel(_subtitle, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
    _title->setText(title);
    _subtitle->setText(subtitle);
    // Hiding an empty subtitle also drops the spacing above it, so the title alone is centred
    // against the tile.
    _subtitle->setVisible(!subtitle.isEmpty());
}

void SettingItem::setBelow(QWidget *view) { _column->addWidget(view); }

void SettingItem::paintEvent(QPaintEvent *)
{
    // Rows without a tap action paint nothing of their own; the card behind them shows through.
    if (!isTappable())
        return;
    QPainter p(this);
    QPainterPath all;
    all.addRect(rect());
    paintInk(p, all, currentTheme().colors.onSurface);
}

// --- switch ---

QCheckBox *makeSettingSwitch(QWidget *context, std::function<void(bool)> onToggled)
{
    auto *box = new QCheckBox(context);
    box->setCursor(Qt::PointingHandCursor);
    // `clicked` arrives after the box has already flipped, so the handler flips it back before
    // reporting. A click on a box that is off gives wanted = true: the box shows off again,
    // `onToggled(true)` runs, and the page turns it on with `showSwitch` after storing.
    // `setChecked` never emits `clicked`, so this cannot loop.
    QObject::connect(box, &QCheckBox::clicked, context, [box, onToggled = std::move(onToggled)](bool wanted) {
        showSwitch(box, !wanted); // the page shows the state once it is stored
        onToggled(wanted);
    });
    return box;
}

void showSwitch(QCheckBox *box, bool on)
{
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// --- dropdown ---

SettingDropdown::SettingDropdown(std::function<void(int)> onChosen, QWidget *parent) : QComboBox(parent)
{
    setFrame(false);
    setCursor(Qt::PointingHandCursor);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // `activated` is sent for the user's choices only, also when the current entry is chosen
    // again; `setCurrentIndex` does not send it.
    connect(this, &QComboBox::activated, this, [this, onChosen = std::move(onChosen)](int index) {
        if (index >= 0)
            onChosen(itemData(index).toInt());
    });
}

// This name hides `QWidget::show()` for calls made through a `SettingDropdown` pointer.
void SettingDropdown::show(const QList<std::pair<int, QString>> &choices, int value)
{
    const QSignalBlocker quiet(this);
    // Comparing the counts first keeps the loop from reading past the end of `choices`. The
    // entries are rebuilt only when a value or a label differs, for example after a language
    // change.
    bool same = count() == choices.size();
    for (int i = 0; same && i < count(); ++i)
        same = itemData(i).toInt() == choices[i].first && itemText(i) == choices[i].second;
    if (!same) {
        clear();
        for (const auto &[v, label] : choices)
            addItem(label, v);
    }
    // `findData` gives -1 for a value that is not offered, and index -1 clears the selection;
    // `selectedValue` then returns nothing.
    setCurrentIndex(findData(value));
}

std::optional<int> SettingDropdown::selectedValue() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return itemData(currentIndex()).toInt();
}

// --- slider ---

namespace {
// The bubble is a child of the window, so the slider's own bounds do not clip it, and it lets the
// mouse through so that it cannot disturb the drag.
class Bubble : public QWidget
{
public:
    explicit Bubble(QWidget *window) : QWidget(window) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void setText(const QString &text, std::optional<QColor> colour)
    {
        _text = text;
        _colour = colour;
        const QFontMetrics metrics(currentTheme().textTheme.labelMedium.font());
        resize(metrics.horizontalAdvance(text) + 20, metrics.height() + 10);
        // A new text of the same size causes no resize, so the repaint has to be asked for.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = currentTheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.fillPath(shape, _colour.value_or(theme.colors.primary));
        p.setPen(_colour ? QColor(Qt::white) : theme.colors.onPrimary);
        p.setFont(theme.textTheme.labelMedium.font());
        p.drawText(rect(), Qt::AlignCenter, _text);
    }

private:
    QString _text;
    std::optional<QColor> _colour;
};
} // namespace

BubbleSlider::BubbleSlider(std::function<QString(int)> bubbleText, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), _bubbleText(std::move(bubbleText))
{
    setCursor(Qt::PointingHandCursor);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QSlider::sliderPressed, this, [this] { placeBubble(); });
    // Keys and the wheel change the value without holding the handle, so they bring up no bubble.
    connect(this, &QSlider::valueChanged, this, [this] {
        if (isSliderDown())
            placeBubble();
    });
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (_bubble)
            _bubble->hide();
    });
}

// The window owns the bubble as its child, so it would stay behind when only the slider is
// deleted.
BubbleSlider::~BubbleSlider() { delete _bubble; }

void BubbleSlider::showValue(int value)
{
    const QSignalBlocker quiet(this);
    setValue(value);
}

void BubbleSlider::setColour(std::optional<QColor> colour)
{
    // The bubble gets this optional colour as it is, while the palette needs a concrete one. With
    // no colour given, the primary colour of the moment is copied, so this has to be called again
    // after a theme change.
    _colour = colour;
    QPalette palette = this->palette();
    if (colour)
        palette.setColor(QPalette::Highlight, *colour);
    else
        palette.setColor(QPalette::Highlight, currentTheme().colors.primary);
    setPalette(palette);
}

void BubbleSlider::placeBubble()
{
    // Created on first use: in the constructor the slider may not be in its window yet, and
    // `window()` would return the wrong widget.
    if (!_bubble)
        _bubble = new Bubble(window());
    auto *bubble = static_cast<Bubble *>(_bubble);
    // The text comes first because it sets the bubble's size, which the position depends on. With
    // the handle's centre at x 200 and its top at y 100 in the window, a bubble of 60 by 26 lands
    // at (170, 68), centred and 6 px above the handle.
    bubble->setText(_bubbleText(sliderPosition()), _colour);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint top = mapTo(window(), QPoint(handle.center().x(), handle.top()));
    bubble->move(top.x() - bubble->width() / 2, top.y() - bubble->height() - 6);
    bubble->show();
    bubble->raise();
}

void BubbleSlider::hideEvent(QHideEvent *event)
{
    // The bubble is not a child of the slider, so it does not vanish with it when the page is
    // hidden in the middle of a drag.
    if (_bubble)
        _bubble->hide();
    QSlider::hideEvent(event);
}

// --- badge ---

ValueBadge::ValueBadge(QWidget *parent) : QWidget(parent) {}

void ValueBadge::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    // `sizeHint` depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void ValueBadge::setColour(std::optional<QColor> colour)
{
    if (colour == _colour)
        return;
    _colour = colour;
    update();
}

// Resolved on each call, so a badge without its own colour follows the theme at its next paint.
QColor ValueBadge::colour() const { return _colour.value_or(currentTheme().colors.primary); }

QSize ValueBadge::sizeHint() const
{
    const QFontMetrics metrics(currentTheme().textTheme.labelLarge.font());
    return {metrics.horizontalAdvance(_text) + 24, metrics.height() + 8};
}

void ValueBadge::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    p.fillPath(shape, withOpacity(colour(), 0.12));
    p.setPen(colour());
    QFont font = theme.textTheme.labelLarge.tabularFont();
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.drawText(rect(), Qt::AlignCenter, _text);
}

// --- slider row ---

MinuteSliderItem::MinuteSliderItem(QString icon, QColor colour, int minimum, int maximum,
                                   std::function<void(int)> onMinutes, QWidget *parent)
    : SettingItem(std::move(icon), colour, new ValueBadge, parent)
{
    // The cast holds because the constructor itself passes a `ValueBadge` to the base class as the
    // control.
    _badge = static_cast<ValueBadge *>(control());
    _slider = new BubbleSlider([this](int v) { return _badgeText ? _badgeText(v) : QString::number(v); });
    // The range is set before the signal is connected: a minimum above 0 moves the slider's
    // initial value and emits `valueChanged`, which would otherwise be reported as the user's
    // choice.
    _slider->setRange(minimum, maximum);
    setBelow(_slider);
    connect(_slider, &QSlider::valueChanged, this, [this, onMinutes = std::move(onMinutes)](int minutes) {
        if (minutes != _stored)
            onMinutes(minutes);
    });
}

void MinuteSliderItem::show(int stored, std::function<QString(int)> badgeText)
{
    // The unclamped value is kept for the comparison in the handler. With a range of 2 to 60 and
    // 90 stored, slider and badge show 60 and nothing is written; a move to 59 differs from 90 and
    // is reported.
    _stored = stored;
    _badgeText = std::move(badgeText);
    const int shown = std::clamp(stored, _slider->minimum(), _slider->maximum());
    _slider->showValue(shown);
    _badge->setText(_badgeText(shown));
}

} // namespace lumivanta
