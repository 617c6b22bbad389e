#pragma once
// Suggestions for a break, in a column of four cards: posture (an arrow that lifts), eyes (an eye
// that blinks), water (a glass that tilts with an elastic swing) and the 20-20-20 rule. The three
// motions start after 0.5, 2 and 4 s and run forward and back for as long as the view lives,
// paused while it is hidden.
#include <QEasingCurve>
#include <QWidget>
#include <array>

class QVariantAnimation;

namespace lumivanta {

class ElidedLabel;
class ParagraphText;
class TintedIconTile;

class BreakActivities : public QWidget
{
    Q_OBJECT
public:
    enum Card { posture, eyes, water, rule };

    struct Motion
    {
        int lengthMs;
        int delayMs;
        qreal from, to;
    };
    static constexpr Motion arrowMotion{2000, 500, 0, -10};
    static constexpr Motion eyeMotion{800, 2000, 1.0, 0.1};
    static constexpr Motion drinkMotion{1000, 4000, 0, 1};
    static constexpr qreal drinkTurnRadians = 0.3;
    static constexpr qreal tileSize = 48;

    explicit BreakActivities(QWidget *parent = nullptr);
    ~BreakActivities() override;

    // Texts as shown.
    QString cardTitle(Card card) const;
    QString cardLine(Card card) const;
    // The rule card's three tiles: "20" over its unit.
    QStringList ruleUnits() const;

    // The values the icons are drawn with now.
    qreal arrowOffset() const { return _arrowAnimation; }
    qreal eyeScale() const { return _eyeAnimation; }
    qreal drinkTurn() const { return _drinkAnimation * drinkTurnRadians; }
    bool isAnimating() const;
    bool hasStarted(Card card) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Parts
    {
        TintedIconTile *tile = nullptr;
        QWidget *glyph = nullptr;
        ElidedLabel *title = nullptr;
        ParagraphText *line = nullptr;
    };

    void _startAnimations();
    QWidget *_buildActivityCard(Card card, const QString &icon);
    QWidget *_build2020RuleCard();
    QWidget *_buildRuleItem(int index);
    QVariantAnimation *makeMotion(const Motion &motion, const QEasingCurve &curve, qreal *value, Card card);
    void retranslate();
    void restyle();

    qreal _arrowAnimation = arrowMotion.from;
    qreal _eyeAnimation = eyeMotion.from;
    qreal _drinkAnimation = drinkMotion.from;
    QVariantAnimation *_arrowController = nullptr;
    QVariantAnimation *_eyeController = nullptr;
    QVariantAnimation *_drinkController = nullptr;
    bool disposed = false;
    std::array<Parts, 4> _parts{};
    std::array<ElidedLabel *, 3> _ruleNumbers{};
    std::array<ElidedLabel *, 3> _ruleUnits{};
};

} // namespace lumivanta
