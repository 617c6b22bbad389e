/*
 * Draws the editor's choosers and preview card from state that is pushed into them. The choosers
 * report a tap through their callback and do not select themselves; the owner answers with
 * setState or setSelected, which sets the target of a fade between 0 and 1 that paintEvent reads.
 * The preview card gets a whole draft at a time and passes it on to its child widgets.
 */
#include "app/screens/reminders/reminder_editor_views.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_display.h"
#include "app/reminders/reminder_icon_name.h"
#include "app/screens/paragraph_text.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/toned_pill.h"
#include "app/widgets/tween.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
// Blends each channel, alpha included, in a straight line: red 0.2 and 0.6 at t = 0.5 give 0.4.
// Keep t between 0 and 1, or channels can leave their valid range.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
} // namespace

IconChoice::IconChoice(QString name, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent), _name(std::move(name)), _amount(new Tween(this, quickFadeMs, QEasingCurve::OutCubic, 0.0))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(std::move(onTap));
}

void IconChoice::setState(bool selected, const QColor &tone)
{
    _selected = selected;
    _tone = tone;
    _amount->setTarget(selected ? 1.0 : 0.0);
    // The tone can change while the selection stays the same. The fade target does not move then,
    // so the repaint is asked for here.
    update();
}

void IconChoice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One fade value drives border, fill and glyph together. At 0 the border and fill are fully
    // transparent; at 0.5 the fill has an opacity of 0.06 and the glyph is halfway to the tone.
    const qreal t = _amount->toReal();
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    p.setPen(QPen(withOpacity(_tone, t), 1.5));
    p.setBrush(withOpacity(_tone, 0.12 * t));
    p.drawPath(shape);
    paintInk(p, shape, withOpacity(currentTheme().colors.onSurface, 0.06));
    drawGlyph(p, box, _name, 20, mix(currentTheme().colors.onSurfaceVariant, _tone, t));
}

ToneChoice::ToneChoice(ReminderTone tone, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent), _tone(tone), _ring(new Tween(this, quickFadeMs, QEasingCurve::OutCubic, 0.0))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(std::move(onTap));
}

void ToneChoice::setSelected(bool selected)
{
    _selected = selected;
    _ring->setTarget(selected ? 1.0 : 0.0);
}

void ToneChoice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = _tone.on(currentTheme().brightness);
    const QRectF box(rect());
    p.setPen(QPen(withOpacity(colour, _ring->toReal()), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(box.adjusted(7, 7, -7, -7));
}

PreviewCard::PreviewCard(QWidget *parent)
    : QWidget(parent),
      _tile(new TintedIconTile(QString(), QColor(), 44)),
      _title(new ElidedLabel(&TextTheme::titleMedium)),
      _message(new ParagraphText(&TextTheme::bodySmall)),
      _done(new TonedPill(QStringLiteral("check"), QString(), QColor()))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    row->addWidget(_tile, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    _message->setMaxLines(2);
    _message->setColour([](const AppTheme &t) { return t.colors.onSurfaceVariant; });
    texts->addWidget(_title);
    texts->addWidget(_message);
    // Adding the inner layout makes this card the parent of the title and message, which have none
    // until now.
    row->addLayout(texts, 1);
    row->addWidget(_done, 0, Qt::AlignVCenter);
}

// Must be called before the card has anything to show, as the constructor leaves texts and colours
// empty.
void PreviewCard::setDraft(const Reminder &draft, const QColor &tone)
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    _tone = tone;
    _tile->setIcon(reminderIconName(draft));
    _tile->setColour(tone);
    _title->setText(ReminderDisplay::displayTitle(draft, texts));
    _message->setText(ReminderDisplay::displayMessage(draft, texts));
    // A hidden label takes no room in the layout, so a title without a message sits centred beside
    // the tile.
    _message->setVisible(!_message->text().isEmpty());
    _done->setLabel(texts.editorDone());
    _done->setColour(tone);
    // The children have their new values, but the card's own border and background also use the
    // tone.
    update();
}

QString PreviewCard::title() const { return _title->text(); }
QString PreviewCard::message() const { return _message->text(); }

void PreviewCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withOpacity(_tone, 0.35), 1));
    p.setBrush(withOpacity(_tone, 0.08));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

} // namespace lumivanta
