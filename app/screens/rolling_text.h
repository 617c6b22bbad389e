#pragma once
// A short text, such as a countdown, with each character in its own slot: when a character
// changes, the new one slides up from half its height below while fading in (the old one leaves
// the same way in reverse), so only the characters that change roll. Slots are matched from the
// right, so a text that grows or shrinks keeps its last characters in place. The roll runs only
// while the widget is visible.
#include "app/screens/theme_colour.h"
#include "app/screens/underlay_cache.h"
#include "app/widgets/centred_text.h"

#include <QFont>
#include <QWidget>
#include <unordered_map>
#include <vector>

class QVariantAnimation;

namespace lumivanta {

class RollingText : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rollMs = 320;

    explicit RollingText(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setTextFont(const QFont &font);
    void setColour(ThemeColour colour);

    // Positions (from the left) of the characters rolling now.
    QList<int> rollingSlots() const;
    bool isRolling() const;
    // The slots' left edges and widths, from the left.
    QList<QRectF> slotBoxes() const;

    QSize sizeHint() const override;
    const UnderlayCache &underlay() const { return _underlay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Slot
    {
        QChar shown;
        QChar leaving; // null when the slot does not roll
    };

    void finishRoll();
    void updateRollingSlots();
    // Each character laid out once for the font.
    const CentredText &character(QChar c);

    QFont _font;
    ThemeColour _colour;
    std::vector<Slot> _slots;
    std::unordered_map<char16_t, CentredText> _characters;
    QVariantAnimation *_roll;
    qreal _progress = 1;
    UnderlayCache _underlay{this};
};

} // namespace lumivanta
