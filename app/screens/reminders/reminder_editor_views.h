#pragma once
// The editor's choosers and its preview: the grid of reminder icons, the four tone swatches and
// the card that shows the reminder as it will look.
#include "app/models/records.h"
#include "app/reminders/reminder_tone.h"
#include "app/widgets/tap_target.h"

#include <functional>

namespace lumivanta {

class ElidedLabel;
class ParagraphText;
class TintedIconTile;
class TonedPill;
class Tween;

// One icon tile: the selected one shows its glyph in the tone colour on a tinted fill with a
// border in that colour, the others the glyph in the muted colour; the change fades over 120 ms.
class IconChoice : public TapTarget
{
    Q_OBJECT
public:
    IconChoice(QString name, std::function<void()> onTap, QWidget *parent = nullptr);
    QString name() const { return _name; }
    void setState(bool selected, const QColor &tone);
    bool isSelected() const { return _selected; }
    QSize sizeHint() const override { return QSize(edge, edge); }

    static constexpr int edge = 44;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _name;
    bool _selected = false;
    QColor _tone;
    Tween *_amount;
};

// A disc of the tone's colour, ringed in it when selected (fading over 120 ms).
class ToneChoice : public TapTarget
{
    Q_OBJECT
public:
    ToneChoice(ReminderTone tone, std::function<void()> onTap, QWidget *parent = nullptr);
    ReminderTone tone() const { return _tone; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    QSize sizeHint() const override { return QSize(edge, edge); }

    static constexpr int edge = 40;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReminderTone _tone;
    bool _selected = false;
    Tween *_ring;
};

// The reminder as it will look: its tile, title and message, and a "Done" pill that does nothing.
class PreviewCard : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewCard(QWidget *parent = nullptr);
    void setDraft(const Reminder &draft, const QColor &tone);
    QString title() const;
    QString message() const;
    QColor tone() const { return _tone; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TintedIconTile *_tile;
    ElidedLabel *_title;
    ParagraphText *_message;
    TonedPill *_done;
    QColor _tone;
};

} // namespace lumivanta
