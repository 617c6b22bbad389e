/*
 * Keeps a text as a row of character slots and animates the ones whose character changed.
 * setText() compares the new text with the old, marks changed slots through their leaving
 * character and starts one animation that all of them share. Its frames repaint just the marked
 * boxes if the underlay is opaque, and the whole widget otherwise. finishRoll() removes the marks
 * and returns to rest, whether the roll ran out, another text came or the widget was hidden.
 */
#include "app/screens/rolling_text.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>
#include <QtMath>

namespace lumivanta {

RollingText::RollingText(QWidget *parent) : QWidget(parent), _colour(&textColour), _roll(new QVariantAnimation(this))
{
    _roll->setDuration(rollMs);
    _roll->setStartValue(0.0);
    _roll->setEndValue(1.0);
    connect(_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _progress = v.toReal();
        updateRollingSlots();
    });
    connect(_roll, &QVariantAnimation::finished, this, &RollingText::finishRoll);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RollingText::setText(const QString &text)
{
    if (text == this->text())
        return;
    // start() does nothing on a running animation, so the old roll is ended first and the new one
    // begins at 0.
    if (isRolling())
        finishRoll();
    const bool sameLength = qsizetype(_slots.size()) == text.size();
    std::vector<Slot> next(size_t(text.size()));
    bool rolls = false;
    // Matched from the right.
    for (qsizetype i = 1; i <= text.size(); ++i) {
        Slot &slot = next[size_t(text.size() - i)];
        slot.shown = text.at(text.size() - i);
        // Going from "9:59" to "10:00", the last two digits and the hour's 0 differ and roll,
        // while the colon meets the old colon and stays still. For the leading 1 the index is 4 -
        // 5 = -1: there is no old character, and before stays null.
        const qsizetype old = qsizetype(_slots.size()) - i;
        const QChar before = old >= 0 ? _slots[size_t(old)].shown : QChar();
        // With no slots yet there is nothing to roll from, so a first text simply appears.
        if (!_slots.empty() && before != slot.shown) {
            // A null leaving character means that the slot is still, so a space stands in where
            // the old text had no character.
            slot.leaving = before.isNull() ? QChar(QChar::Space) : before;
            rolls = true;
        }
    }
    _slots = std::move(next);
    // A countdown that ticks on at the same length causes no new layout pass.
    if (!sameLength)
        updateGeometry();
    if (rolls && isVisible()) {
        // Progress and underlay are set before the start, because starting can already deliver a
        // value through valueChanged.
        _progress = 0;
        _underlay.setActive(true);
        _roll->start();
    } else {
        // Also drops the marks set above when the widget is not visible; otherwise paintEvent()
        // would treat those slots as rolling.
        finishRoll();
    }
    update();
}

QString RollingText::text() const
{
    QString s;
    s.reserve(qsizetype(_slots.size()));
    for (const Slot &slot : _slots)
        s += slot.shown;
    return s;
}

void RollingText::setTextFont(const QFont &font)
{
    _font = font;
    // The cached characters were laid out in the old font.
    _characters.clear();
    updateGeometry();
    update();
}

void RollingText::setColour(ThemeColour colour)
{
    _colour = std::move(colour);
    update();
}

// References into an unordered_map survive later insertions, so the result holds until
// setTextFont() clears the cache.
const CentredText &RollingText::character(QChar c)
{
    auto found = _characters.find(c.unicode());
    if (found == _characters.end())
        found = _characters.try_emplace(c.unicode(), QString(c), _font).first;
    return found->second;
}

// Also called by the animation's own finished signal; stop() then finds it stopped already and
// does nothing.
void RollingText::finishRoll()
{
    _roll->stop();
    _underlay.setActive(false);
    _progress = 1;
    for (Slot &slot : _slots)
        slot.leaving = QChar();
    update();
}

// A frame of the roll changes only the rolling slots, each clipped to its box. Its first frame
// comes from the whole paint that the new text asked for.
void RollingText::updateRollingSlots()
{
    if (!_underlay.isOpaque()) {
        update();
        return;
    }
    const QList<QRectF> boxes = slotBoxes();
    // toAlignedRect() rounds outwards: a box from 10.4 to 17.7 is repainted from 10 to 18, so no
    // edge pixel keeps an old frame.
    QRegion rolling;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (!_slots[i].leaving.isNull())
            rolling += boxes[qsizetype(i)].toAlignedRect();
    update(rolling);
}

bool RollingText::isRolling() const
{
    return _roll->state() == QAbstractAnimation::Running;
}

QList<int> RollingText::rollingSlots() const
{
    QList<int> out;
    if (!isRolling())
        return out;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (!_slots[i].leaving.isNull())
            out << int(i);
    return out;
}

// One box per slot in the same order, so an index fits both lists. The row is centred: widths 10,
// 4 and 10 in a widget 100 wide start at 38, 48 and 52. A text wider than the widget starts at a
// negative x and overhangs both sides equally.
QList<QRectF> RollingText::slotBoxes() const
{
    const QFontMetricsF fm(_font);
    qreal total = 0;
    for (const Slot &slot : _slots)
        total += fm.horizontalAdvance(slot.shown);
    qreal x = (width() - total) / 2;
    QList<QRectF> out;
    for (const Slot &slot : _slots) {
        const qreal w = fm.horizontalAdvance(slot.shown);
        out << QRectF(x, 0, w, height());
        x += w;
    }
    return out;
}

QSize RollingText::sizeHint() const
{
    const QFontMetricsF fm(_font);
    qreal total = 0;
    for (const Slot &slot : _slots)
        total += fm.horizontalAdvance(slot.shown);
    // Rounded up so that a fractional width is not cut: 23.4 asks for 24.
    return QSize(qCeil(total), qCeil(fm.height()));
}

void RollingText::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    _underlay.paint(p, event->region());
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor colour = _colour(currentTheme());
    const QList<QRectF> boxes = slotBoxes();
    const qreal half = QFontMetricsF(_font).height() / 2;
    const qreal t = _progress;
    const QRect dirty = event->rect();
    // A fading character is drawn in a translucent pen rather than at a painter opacity, which
    // the raster engine blends span by span on its thread pool.
    const auto draw = [&](const QRectF &box, QChar c, qreal opacity, qreal dy) {
        if (opacity <= 0)
            return;
        p.setPen(withOpacity(colour, opacity));
        character(c).draw(p, box.translated(0, dy));
    };
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot &slot = _slots[i];
        if (slot.leaving.isNull()) {
            // A still character is drawn where its ink reaches into the paint.
            const QRectF &box = boxes[qsizetype(i)];
            // Ink can reach outside its slot's box, so a repaint of a rolling neighbour may wipe
            // part of a still character. The ink box, widened by a pixel, decides whether to draw
            // it again.
            if (character(slot.shown).inkRect(box).toAlignedRect().adjusted(-1, -1, 1, 1).intersects(dirty))
                draw(box, slot.shown, 1, 0);
            continue;
        }
        // Only the new character moves: it rises from half its height below into its slot while
        // it fades in. The old one is gone at once, so the two never overlap.
        p.save();
        // The clip keeps the moving character inside the area that updateRollingSlots() repaints.
        // With a height of 40 and t = 0.25 it is drawn 20 * 0.75 = 15 below its place at a quarter
        // of its opacity.
        p.setClipRect(boxes[qsizetype(i)]);
        draw(boxes[qsizetype(i)], slot.shown, t, half * (1 - t));
        p.restore();
    }
}

void RollingText::hideEvent(QHideEvent *event)
{
    // The slots already hold the new text, so ending the roll early loses nothing.
    if (isRolling())
        finishRoll();
    _underlay.setActive(false);
    QWidget::hideEvent(event);
}

void RollingText::changeEvent(QEvent *event)
{
    // The colour is looked up from the theme at paint time, so a repaint is enough.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace lumivanta
