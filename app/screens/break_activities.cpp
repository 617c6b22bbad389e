/*
 * Builds a column of four break cards: three whose glyph moves in an endless loop and one for the
 * 20-20-20 rule, whose glyph stays still. Each animation writes its current value into a member of
 * the widget; the glyph holds a pointer to that member and, told to advance, repaints only if the
 * change would show. The cards must exist before the animations, which look up their glyphs in
 * `_parts`. Hiding the widget pauses the running loops and showing it resumes them.
 */
#include "app/screens/break_activities.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/glyph_frame_cache.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/underlay_cache.h"
#include "app/utils/lucide_icons.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/centred_text.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtMath>

namespace lumivanta {

namespace {

// A glyph drawn over its tile, moved, squeezed or turned about its centre.
class MovingGlyph : public QWidget
{
public:
    // The pointers are kept and read again on each advance, so their targets must already hold a
    // value here and must outlive the motion. A null pointer means the glyph lacks that motion and
    // keeps the neutral value: offset 0, scale 1 or turn 0.
    MovingGlyph(const QString &icon, qreal size, ThemeColour colour, const qreal *offset = nullptr,
                const qreal *scaleY = nullptr, const qreal *turn = nullptr)
        : _glyph(LucideIcons::glyph(icon), LucideIcons::font(qRound(size))), _size(size), _colour(std::move(colour)),
          _offset(offset), _scaleY(scaleY), _turn(turn), _shownOffset(offset ? *offset : 0),
          _shownScaleY(scaleY ? *scaleY : 1), _shownTurn(turn ? *turn : 0)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setAnimating(bool animating)
    {
        // The pixel ratio is taken before any step is computed from it. Pausing also arrives here
        // as not animating, which releases the rendered frames.
        _dpr = devicePixelRatioF();
        _animating = animating;
        if (!animating)
            _frames.clear();
        _underlay.setActive(animating);
    }
    const UnderlayCache &underlay() const { return _underlay; }

    // A new value of its motion. The glyph repaints when that moves it visibly: a glyph that is
    // only moved is drawn on whole device pixels, as the toolkit places text anyway; a squeeze
    // or a turn is drawn in steps that move its edge a quarter of a device pixel, each step
    // rendered once while it animates. Over its picture of what lies behind, only the part that
    // the glyph left and entered is painted.
    void advance()
    {
        bool moved = false;
        if (_offset) {
            // With a ratio of 1.5, an offset of 2.2 is 3.3 device pixels, rounds to 3 and is shown
            // as 2.0.
            const qreal shown = qRound(*_offset * _dpr) / _dpr;
            moved = shown != _shownOffset;
            _shownOffset = shown;
        }
        // The |= runs snap even when `moved` is already true; a short-circuiting || would leave
        // the shown value stale.
        if (_scaleY)
            moved |= snap(*_scaleY, squeezeStep(), _shownScaleY);
        if (_turn)
            moved |= snap(*_turn, turnStep(), _shownTurn);
        if (!moved)
            return;
        // The old bounds are joined to the new ones so that the glyph is also wiped from the place
        // it left.
        const QRect inked = inkBounds();
        if (_underlay.isOpaque())
            update(inked | _inked);
        else
            update(); // the picture is taken from a whole paint
        _inked = inked;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        // What lies behind goes down first, since the glyph is drawn over it.
        _underlay.paint(p, event->region());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(_colour(currentTheme()));
        if (_animating) {
            // Dividing the snapped value by its step gives back the whole step number, which
            // identifies the frame; a motion the glyph lacks counts as 0. The offset is not part
            // of this key and reaches the cache through the transform alone.
            const QPoint step(_scaleY ? qRound(_shownScaleY / squeezeStep()) : 0,
                              _turn ? qRound(_shownTurn / turnStep()) : 0);
            _frames.draw(p, step, shownTransform(), _glyph, glyphBox());
            return;
        }
        // The true flag combines this transform with the painter's current one instead of
        // replacing it.
        p.setTransform(shownTransform(), true);
        _glyph.draw(p, glyphBox());
    }

    void hideEvent(QHideEvent *event) override
    {
        _frames.clear();
        _underlay.setActive(false);
        QWidget::hideEvent(event);
    }

private:
    // The steps of a squeeze and of a turn: a quarter of a device pixel at the glyph's edge,
    // `_size / 2` from its centre.
    qreal squeezeStep() const { return 0.25 / (_size / 2 * _dpr); }
    // The turn value is a fraction of `drinkTurnRadians`, so the angle is divided by it. The
    // factor M_SQRT2 is there because a corner of the glyph's square lies that much farther from
    // the centre than an edge and moves farther. For a size of 24 at ratio 2, the squeeze step is
    // 0.25 / 24, or 1/96.
    qreal turnStep() const { return squeezeStep() / (BreakActivities::drinkTurnRadians * M_SQRT2); }
    // Sets `shown` to the step nearest `value`; whether that changed it.
    static bool snap(qreal value, qreal step, qreal &shown)
    {
        // With a step of 1/96, a value of 0.9 is 86.4 steps and becomes 86/96, about 0.896. The
        // exact comparison works because the same step number times the same step gives the same
        // double.
        const qreal snapped = qRound(value / step) * step;
        const bool changed = snapped != shown;
        shown = snapped;
        return changed;
    }

    // The glyph is drawn in this box about the origin, through this transform.
    QRectF glyphBox() const { return QRectF(-width() / 2.0, -height() / 2.0, width(), height()); }
    QTransform shownTransform() const
    {
        // QTransform applies the last added operation first: the box about the origin is squeezed,
        // then turned, then moved to the centre plus offset. Translating last instead would make
        // the glyph swing around the widget's corner.
        const QPointF centre = QRectF(rect()).center();
        QTransform t = QTransform::fromTranslate(centre.x(), centre.y() + _shownOffset);
        if (_turn)
            t.rotate(qRadiansToDegrees(_shownTurn * BreakActivities::drinkTurnRadians));
        if (_scaleY)
            t.scale(1, _shownScaleY);
        return t;
    }
    // Where the glyph shows now, with a margin for hinting and antialiasing.
    QRect inkBounds() const
    {
        // toAlignedRect rounds outwards, so partly covered pixels are included; the result is
        // clipped to the widget.
        return shownTransform().mapRect(_glyph.inkRect(glyphBox())).toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
    }

    CentredText _glyph;
    qreal _size;
    ThemeColour _colour;
    // Values owned by the creator of the glyph; null for a motion it does not have.
    const qreal *_offset;
    const qreal *_scaleY;
    const qreal *_turn;
    // The values it is drawn with.
    qreal _shownOffset;
    qreal _shownScaleY;
    qreal _shownTurn;
    qreal _dpr = 1; // of its screen, taken when it starts animating
    bool _animating = false;
    QRect _inked; // where the glyph was last drawn
    UnderlayCache _underlay{this};
    GlyphFrameCache _frames; // while it animates
};

QColor primaryColour(const AppTheme &theme) { return theme.colors.primary; }
// This colour and the next ignore the theme; they take it only to fit the signature that
// ThemeColour is built from.
QColor eyeColour(const AppTheme &) { return hexColor(0x17A184); }
QColor glassColour(const AppTheme &) { return hexColor(0x3D6FE5); }

// A tile of the 20-20-20 rule, tinted in the secondary colour.
class RuleTile : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The colour is looked up at each paint, so `restyle` does not have to set it.
        p.setBrush(withOpacity(balmColour(currentTheme()), 0.1));
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

GlassPanel *card(QWidget *content, bool border)
{
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(border);
    panel->setPadding(QMargins(16, 16, 16, 16));
    panel->setChild(content);
    return panel;
}

} // namespace

BreakActivities::BreakActivities(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(_buildActivityCard(posture, QStringLiteral("arrowUp")));
    column->addWidget(_buildActivityCard(eyes, QStringLiteral("eye")));
    column->addWidget(_buildActivityCard(water, QStringLiteral("glassWater")));
    column->addWidget(_build2020RuleCard());
    column->addStretch(1);
    // The builders leave the translated texts and the tile colours unset; these two calls fill
    // them in and need the labels and tiles in place.
    retranslate();
    restyle();
    _startAnimations();
}

BreakActivities::~BreakActivities()
{
    // The flag goes up before anything is torn down. Stopping an active loop signals its glyph,
    // which still exists because child widgets are deleted only after this body.
    disposed = true;
    for (QVariantAnimation *a : {_arrowController, _eyeController, _drinkController})
        a->stop();
}

// Makes one endless loop for the card's glyph and schedules its start. The card must already be
// built, and `value` must be the same member its glyph points to.
QVariantAnimation *BreakActivities::makeMotion(const Motion &motion, const QEasingCurve &curve, qreal *value,
                                               Card card)
{
    // One loop runs forward and back: the curve is applied to the time going up, then down.
    auto *animation = new QVariantAnimation(this);
    // The animation itself stays linear from 0 to 1, so its value is the share of the loop that
    // has passed. Setting the curve on it would shape the way out and back as one movement.
    animation->setDuration(2 * motion.lengthMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setLoopCount(-1);
    auto *glyph = static_cast<MovingGlyph *>(_parts[card].glyph);
    // A pause counts as not running, so a hidden widget's glyph also gives up its caches. The
    // glyph is the context object, so the connection ends with it.
    connect(animation, &QAbstractAnimation::stateChanged, glyph,
            [glyph](QAbstractAnimation::State state) { glyph->setAnimating(state == QAbstractAnimation::Running); });
    connect(animation, &QVariantAnimation::valueChanged, glyph, [motion, curve, value, glyph](const QVariant &v) {
        const qreal t = v.toReal();
        // A triangle wave: t of 0.25 and of 0.75 both give a phase of 0.5, so the way back mirrors
        // the way out and the loop closes without a jump.
        const qreal phase = t < 0.5 ? 2 * t : 2 - 2 * t;
        *value = motion.from + (motion.to - motion.from) * curve.valueForProgress(phase);
        // The value is written first because advance reads it through the glyph's pointer.
        glyph->advance();
    });
    // As the timer's context, the widget cancels the call if it is destroyed during the delay.
    QTimer::singleShot(motion.delayMs, this, [this, animation] {
        if (disposed)
            return;
        // A widget hidden when the delay ends still starts its loop and pauses it at once:
        // showEvent resumes only paused animations, and a stopped one cannot be paused.
        animation->start();
        if (!isVisible())
            animation->pause();
    });
    return animation;
}

void BreakActivities::_startAnimations()
{
    // These are the control points of the usual ease-in-out curve. The elastic curve of the drink
    // motion overshoots 1, so its value passes `to` before it settles.
    QEasingCurve easeInOut(QEasingCurve::BezierSpline);
    easeInOut.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    _arrowController = makeMotion(arrowMotion, easeInOut, &_arrowAnimation, posture);
    _eyeController = makeMotion(eyeMotion, easeInOut, &_eyeAnimation, eyes);
    _drinkController = makeMotion(drinkMotion, QEasingCurve(QEasingCurve::OutElastic), &_drinkAnimation, water);
}

// False during the start delays and while the widget is hidden, as paused loops do not count.
bool BreakActivities::isAnimating() const
{
    for (const QVariantAnimation *a : {_arrowController, _eyeController, _drinkController})
        if (a->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

bool BreakActivities::hasStarted(Card card) const
{
    // The rule card falls through to the drink animation here, and the next line rules it out. A
    // paused loop counts as started.
    const QVariantAnimation *a = card == posture ? _arrowController : card == eyes ? _eyeController : _drinkController;
    return card != rule && a->state() != QAbstractAnimation::Stopped;
}

QWidget *BreakActivities::_buildActivityCard(Card which, const QString &icon)
{
    Parts &parts = _parts[which];
    parts.tile = new TintedIconTile(QString(), QColor(), tileSize);
    const ThemeColour colour = which == posture ? ThemeColour(&primaryColour)
                               : which == eyes  ? ThemeColour(&eyeColour)
                                                : ThemeColour(&glassColour);
    // Each card passes one pointer: posture moves its glyph, eyes squeezes it and water turns it.
    parts.glyph = new MovingGlyph(icon, tileSize / 2, colour, which == posture ? &_arrowAnimation : nullptr,
                                  which == eyes ? &_eyeAnimation : nullptr, which == water ? &_drinkAnimation : nullptr);
    auto *tileLayout = new QVBoxLayout(parts.tile);
    // Without margins the glyph widget fills the whole tile, while the glyph is drawn at half the
    // tile's size; the rest is room for its motion.
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(parts.glyph);

    parts.title = new ElidedLabel(&TextTheme::titleMedium);
    parts.line = new ParagraphText(&TextTheme::bodyMedium);
    parts.line->setColour(&mutedColour);

    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(parts.tile, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(parts.title);
    texts->addWidget(parts.line);
    row->addLayout(texts, 1);
    return card(content, true);
}

// `index` runs from 0 to 2 and picks the slots for the number and its unit. The unit's text comes
// later, from `retranslate`.
QWidget *BreakActivities::_buildRuleItem(int index)
{
    auto *tile = new RuleTile;
    auto *number = new ElidedLabel(&TextTheme::displaySmall);
    _ruleNumbers[size_t(index)] = number;
    number->setText(QStringLiteral("20"));
    number->setAlignment(Qt::AlignCenter);
    number->setTabular(true);
    _ruleUnits[size_t(index)] = new ElidedLabel(&TextTheme::bodySmall);
    _ruleUnits[size_t(index)]->setColourRole(&ColorScheme::onSurfaceVariant);
    _ruleUnits[size_t(index)]->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(2);
    column->addWidget(number);
    column->addWidget(_ruleUnits[size_t(index)]);
    return tile;
}

QWidget *BreakActivities::_build2020RuleCard()
{
    Parts &parts = _parts[rule];
    // Given no motion pointers and no animation, this glyph is drawn directly at each paint. It
    // has no tile around it, hence the fixed size.
    parts.glyph = new MovingGlyph(QStringLiteral("eye"), 20, &balmColour);
    parts.glyph->setFixedSize(20, 20);
    parts.title = new ElidedLabel(&TextTheme::titleMedium);
    parts.line = new ParagraphText(&TextTheme::bodyMedium);
    parts.line->setColour(&mutedColour);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    header->addWidget(parts.glyph);
    header->addWidget(parts.title, 1);
    column->addLayout(header);
    column->addWidget(parts.line);
    auto *tiles = new QHBoxLayout;
    tiles->setContentsMargins(0, 4, 0, 0);
    tiles->setSpacing(12);
    for (int i = 0; i < 3; ++i) {
        QWidget *tile = _buildRuleItem(i);
        // Ignoring the width hint and giving equal stretch makes the three tiles equally wide,
        // however long a translated unit is.
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tiles->addWidget(tile, 1);
    }
    column->addLayout(tiles);
    return card(content, false);
}

QString BreakActivities::cardTitle(Card card) const
{
    return _parts[card].title->text();
}

QString BreakActivities::cardLine(Card card) const
{
    return _parts[card].line->text();
}

QStringList BreakActivities::ruleUnits() const
{
    QStringList out;
    for (const ElidedLabel *unit : _ruleUnits)
        out << unit->text();
    return out;
}

void BreakActivities::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The entries are applied by position, so their order must match the values of Card.
    const std::array<std::pair<QString, QString>, 4> texts{{
        {l10n.activityPostureTitle(), l10n.activityPostureLine()},
        {l10n.activityEyesTitle(), l10n.activityEyesLine()},
        {l10n.activityWaterTitle(), l10n.activityWaterLine()},
        {l10n.activityRuleTitle(), l10n.activityRuleLine()},
    }};
    for (size_t i = 0; i < texts.size(); ++i) {
        _parts[i].title->setText(texts[i].first);
        _parts[i].line->setText(texts[i].second);
    }
    _ruleUnits[0]->setText(l10n.activityRuleMinutes());
    _ruleUnits[1]->setText(l10n.activityRuleFeetAway());
    _ruleUnits[2]->setText(l10n.activityRuleSeconds());
}

void BreakActivities::restyle()
{
    const QColor balm = balmColour(currentTheme());
    // The rule card has no tile, so the loop stops before it and its title takes the colour
    // instead. The glyphs look up their colours when they paint.
    for (size_t i = 0; i < 3; ++i)
        _parts[i].tile->setColour(balm);
    _parts[rule].title->setColour(balm);
    for (ElidedLabel *number : _ruleNumbers)
        number->setColour(balm);
}

void BreakActivities::showEvent(QShowEvent *event)
{
    // A loop still waiting for its delay is stopped, not paused, and is left to its timer. The
    // others go on from where they were.
    for (QVariantAnimation *a : {_arrowController, _eyeController, _drinkController})
        if (a->state() == QAbstractAnimation::Paused)
            a->resume();
    QWidget::showEvent(event);
}

void BreakActivities::hideEvent(QHideEvent *event)
{
    // Only running loops are paused; one whose delay ends while the widget is hidden is paused by
    // the timer's own check.
    for (QVariantAnimation *a : {_arrowController, _eyeController, _drinkController})
        if (a->state() == QAbstractAnimation::Running)
            a->pause();
    QWidget::hideEvent(event);
}

void BreakActivities::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        restyle();
    QWidget::changeEvent(event);
}

} // namespace lumivanta
