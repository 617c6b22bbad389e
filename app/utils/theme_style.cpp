/*
 * Draws the application's widgets from an AppTheme and leaves everything it does not handle to
 * Fusion. applyTheme() installs a single ThemeStyle on its first call and afterwards only hands
 * that style the new theme; currentTheme() reads the copy stored at the same time. Button kinds
 * and field errors travel as dynamic properties on the widgets, which the paint and size methods
 * read back. Sizes, content rectangles and painting take their paddings and shadow margins from
 * the same theme values, so a change to one of them must be carried through the others.
 */
#include "app/utils/theme_style.h"

#include "app/utils/shadow_painter.h"
#include "app/utils/theme_palette.h"
#include "platform/compositing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace lumivanta {

namespace {

// Dynamic property names. Storing the state on the widget lets plain Qt buttons and fields carry
// it without a subclass.
const char *const kindProperty = "lumivantaButtonKind";
const char *const errorProperty = "lumivantaFieldError";

// Starts with the light theme, so currentTheme() is valid even before applyTheme() has run.
AppTheme &appliedTheme()
{
    static AppTheme theme = AppTheme::lightTheme();
    return theme;
}

// Switch geometry: a 52 × 32 track, the thumb 16 px off, 24 px on, 28 px pressed.
constexpr int switchWidth = 52;
constexpr int switchHeight = 32;
// Smallest push button.
constexpr QSize minButton(64, 40);
// QLineEdit keeps 2 px left and right and 1 px above and below its text on its own.
constexpr QMargins lineEditOwnMargins(2, 1, 2, 1);

// QTipLabel is a private class of Qt without a public header, so it can only be recognised by
// name.
bool isTipLabel(const QObject *o)
{
    return o && o->inherits("QTipLabel");
}

// Compares the exact class: QLabel and the scroll areas also derive from QFrame and must not be
// treated as dividers or cards.
bool isPlainFrame(const QWidget *w)
{
    return w && w->metaObject() == &QFrame::staticMetaObject;
}

// A line edit that draws its own frame, not the editor inside a spin box or combo box.
bool isTextField(const QWidget *w, const QStyleOption *option)
{
    const auto *edit = qobject_cast<const QLineEdit *>(w);
    if (!edit || !edit->hasFrame())
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<const QComboBox *>(w->parentWidget()))
        return false;
    // Without a frame option the checks above decide; with one, a line width of 0 means that no
    // frame is wanted.
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    return !frame || frame->lineWidth > 0;
}

// Opacity of the state layer over a control: pressed, keyboard focus, hover.
qreal stateLayer(const QStyleOption *option)
{
    if (!(option->state & QStyle::State_Enabled))
        return 0;
    // The first match wins and layers do not add up: a button both pressed and hovered gets 0.10,
    // not 0.18.
    if (option->state & QStyle::State_Sunken)
        return 0.10;
    // Both flags are needed, so focus gained by a mouse click shows no layer.
    if ((option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange))
        return 0.10;
    if (option->state & QStyle::State_MouseOver)
        return 0.08;
    return 0;
}

QPainterPath roundedPath(const QRectF &r, qreal radius)
{
    // Half the shorter side is the largest radius that fits: a 120 × 40 box asked for 999 gets 20
    // and becomes a pill.
    radius = std::min(radius, std::min(r.width(), r.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Fills a rounded box and strokes its border inside the box.
void paintBox(QPainter *p, const QRectF &r, qreal radius, const QColor &fill, const BorderSide &border)
{
    p->fillPath(roundedPath(r, radius), fill);
    if (border.width > 0 && border.color.alpha() > 0) {
        // A pen is centred on its path. Insetting by half the width keeps the stroke inside the
        // box: a 2 px border runs 1 px in, with a radius 1 px smaller.
        const qreal half = border.width / 2.0;
        p->strokePath(roundedPath(r.adjusted(half, half, -half, -half), radius - half),
                      QPen(border.color, border.width));
    }
}

} // namespace

void setButtonKind(QAbstractButton *button, ButtonKind kind)
{
    button->setProperty(kindProperty, int(kind));
    // The kind selects the padding as well as the colours, so the layout must ask for the size
    // again; setting a property triggers neither that nor a repaint.
    button->updateGeometry();
    button->update();
}

ButtonKind buttonKind(const QWidget *button)
{
    const QVariant kind = button ? button->property(kindProperty) : QVariant();
    if (kind.isValid())
        return ButtonKind(kind.toInt());
    // Without an explicit kind, a flat push button counts as a text button. Everything else,
    // including a null pointer, counts as filled.
    const auto *push = qobject_cast<const QPushButton *>(button);
    return push && push->isFlat() ? ButtonKind::text : ButtonKind::filled;
}

void setFieldError(QWidget *field, bool error)
{
    field->setProperty(errorProperty, error);
    // A repaint is enough, because the error state changes the border and not the field's size.
    field->update();
}

bool hasFieldError(const QWidget *field)
{
    return field && field->property(errorProperty).toBool();
}

// The proxy style takes ownership of the Fusion style it wraps.
ThemeStyle::ThemeStyle(const AppTheme &theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), _theme(theme)
{
}

QPalette ThemeStyle::standardPalette() const
{
    return themePalette(_theme);
}

void ThemeStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // With this attribute Qt repaints the widget when the pointer enters or leaves, which the
    // hover layer depends on.
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QCheckBox *>(widget) || qobject_cast<QLineEdit *>(widget))
        widget->setAttribute(Qt::WA_Hover);
    if (isPlainFrame(widget)) {
        auto *frame = static_cast<QFrame *>(widget);
        // The fixed size is the divider's whole space; drawControl() centres the thinner line
        // within it.
        if (frame->frameShape() == QFrame::HLine)
            frame->setFixedHeight(_theme.dividerStyle.space);
        else if (frame->frameShape() == QFrame::VLine)
            frame->setFixedWidth(_theme.dividerStyle.space);
    }
    if (isTipLabel(widget)) {
        // Translucency must be set before the margins, because tooltipMargins() adds the shadow's
        // room only when it finds this attribute.
        if (_translucentTooltips)
            widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setContentsMargins(tooltipMargins(widget));
        // The filter keeps margins, position and mask correct after polishing, when Qt changes the
        // tip again.
        widget->installEventFilter(this);
    }
}

void ThemeStyle::unpolish(QWidget *widget)
{
    if (isTipLabel(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

QMargins ThemeStyle::tooltipMargins(const QWidget *tip) const
{
    // QTipLabel adds a 1 px margin of its own around the text.
    QMargins margins = _theme.tooltip.padding - QMargins(1, 1, 1, 1);
    // A translucent window also has to hold the shadow, so the text moves in by the shadow's
    // margins as well as the padding.
    if (tip->testAttribute(Qt::WA_TranslucentBackground))
        margins += tooltipShadowMargins();
    return margins;
}

QMargins ThemeStyle::tooltipShadowMargins() const
{
    return shadowExtent(AppShadow::of(_theme.tooltip.shadow, _theme.brightness));
}

bool ThemeStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (!isTipLabel(watched))
        return QProxyStyle::eventFilter(watched, event);
    auto *tip = static_cast<QWidget *>(watched);
    // Setting the margins raises this same event again; the comparison ends the repetition once
    // they match.
    if (event->type() == QEvent::ContentsRectChange && tip->contentsMargins() != tooltipMargins(tip)) {
        // QTipLabel sets its frame after polishing, which puts its margins back to the frame's.
        tip->setContentsMargins(tooltipMargins(tip));
    }
    if (tip->testAttribute(Qt::WA_TranslucentBackground)) {
        // Qt places the tip's window where the panel should be: move the shadow margin out.
        if (event->type() == QEvent::Move && tip->pos() != _lastTipPos) {
            const QMargins m = tooltipShadowMargins();
            // The target is stored before move(), because the move raises another Move event that
            // must be recognised as our own. Otherwise the tip would shift again each time. With a
            // resting shadow (19 px left, 17 px top) a tip placed at (100, 100) goes to (81, 83).
            _lastTipPos = tip->pos() - QPoint(m.left(), m.top());
            tip->move(_lastTipPos);
        }
    } else if (event->type() == QEvent::Resize) {
        // Without translucency the corners cannot be see-through, so the window itself is cut to
        // the rounded shape. The shape depends on the size and is rebuilt at each resize.
        const QPainterPath path = roundedPath(QRectF(tip->rect()), _theme.tooltip.radius);
        tip->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
    // The tip still handles the event itself; the filter only adds to it.
    return false;
}

const ButtonStyle &ThemeStyle::buttonStyle(const QWidget *widget) const
{
    switch (buttonKind(widget)) {
    case ButtonKind::text:
        return _theme.textButton;
    case ButtonKind::outlined:
        return _theme.outlinedButton;
    // Leaving the switch here lets the final return also serve a stored number that matches no
    // kind.
    case ButtonKind::filled:
        break;
    }
    return _theme.filledButton;
}

void ThemeStyle::drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const ButtonStyle &s = buttonStyle(widget);
    const bool enabled = option->state & State_Enabled;
    QColor fill = s.background;
    BorderSide border = s.border;
    if (!enabled) {
        // A button without a background stays without one when disabled. The border changes only
        // its colour, so a width of 0 still draws nothing.
        if (fill.alpha() > 0)
            fill = withOpacity(_theme.colors.onSurface, 0.12);
        border.color = withOpacity(_theme.colors.onSurface, 0.12);
    }
    const QRectF r(option->rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBox(painter, r, s.radius, fill, border);
    // The layer lies over fill and border in the label's colour; an opacity of 0 skips it.
    if (const qreal layer = stateLayer(option))
        painter->fillPath(roundedPath(r, s.radius), withOpacity(s.foreground, layer));
    painter->restore();
}

void ThemeStyle::drawSwitch(const QStyleOption *option, QPainter *painter) const
{
    const SwitchStyle &s = _theme.switchStyle;
    const bool on = option->state & State_On;
    // QRect::center() rounds down for even heights, which the added 1 makes up for: in a 40 px
    // high rectangle at 0 the centre is 19, so the track starts at 19 + 1 - 16 = 4 and leaves 4 px
    // above and below.
    const QRectF track(QPointF(option->rect.x(), option->rect.center().y() + 1 - switchHeight / 2.0),
                       QSizeF(switchWidth, switchHeight));
    const qreal thumb = (option->state & State_Sunken) ? 28 : on ? 24 : 16;
    // The thumb's centre lies half a track height from its end: 16 px from the left when off, 36
    // px when on.
    const QPointF centre(on ? track.right() - track.height() / 2 : track.left() + track.height() / 2,
                         track.center().y());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!(option->state & State_Enabled))
        painter->setOpacity(0.38);
    paintBox(painter, track, switchHeight / 2.0, on ? s.trackOn : s.trackOff, {2, s.trackOutline});
    // Drawn before the thumb, so the 40 px disc shows only as a ring around it.
    if (const qreal layer = stateLayer(option)) {
        const QColor ink = on ? _theme.colors.primary : _theme.colors.onSurface;
        painter->setPen(Qt::NoPen);
        painter->setBrush(withOpacity(ink, layer));
        painter->drawEllipse(centre, 20, 20);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(on ? s.thumbOn : s.thumbOff);
    painter->drawEllipse(centre, thumb / 2, thumb / 2);
    painter->restore();
}

void ThemeStyle::drawField(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const InputStyle &s = _theme.input;
    // The order sets the priority: a disabled field never shows its error, and an error outranks
    // focus.
    const BorderSide border = !(option->state & State_Enabled) ? s.restingBorder
                              : hasFieldError(widget)          ? s.errorBorder
                              : (option->state & State_HasFocus) ? s.focusedBorder
                                                                 : s.enabledBorder;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBox(painter, QRectF(option->rect), s.radius, s.fill, border);
    painter->restore();
}

void ThemeStyle::drawTooltipPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const TooltipStyle &s = _theme.tooltip;
    QRectF box(option->rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (widget && widget->testAttribute(Qt::WA_TranslucentBackground)) {
        // Takes away the same margins that tooltipMargins() added, so the shadow fits inside the
        // window around the panel.
        box = box.marginsRemoved(tooltipShadowMargins().toMarginsF());
        drawBoxShadows(*painter, box, s.radius, AppShadow::of(s.shadow, _theme.brightness));
    }
    paintBox(painter, box, s.radius, s.background, s.border);
    painter->restore();
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // A case that returns replaces Fusion's drawing; one that breaks out falls through to Fusion
    // below. The widget checks keep other widgets that use the same element in Fusion's look.
    switch (element) {
    case PE_PanelButtonCommand:
        if (qobject_cast<const QPushButton *>(widget))
            return drawButtonPanel(option, painter, widget);
        break;
    case PE_FrameDefaultButton:
        // drawButtonPanel() already paints the whole button, so a default button gets no extra
        // frame.
        if (qobject_cast<const QPushButton *>(widget))
            return;
        break;
    case PE_FrameFocusRect:
        // Buttons and switches show focus as a state layer.
        if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QCheckBox *>(widget))
            return;
        break;
    case PE_IndicatorCheckBox:
        if (qobject_cast<const QCheckBox *>(widget))
            return drawSwitch(option, painter);
        break;
    case PE_PanelLineEdit:
        if (isTextField(widget, option))
            return drawField(option, painter, widget);
        break;
    case PE_PanelTipLabel:
        if (isTipLabel(widget))
            return drawTooltipPanel(option, painter, widget);
        break;
    case PE_PanelToolBar:
        return; // app bars are transparent
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ThemeStyle::drawProgress(ControlElement element, const QStyleOption *option, QPainter *painter) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    // False hands the element back to Fusion, as for vertical bars.
    if (!bar || !(bar->state & State_Horizontal))
        return false;
    const QRectF r(bar->rect);
    const qreal radius = r.height() / 2;
    if (element == CE_ProgressBarGroove) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(roundedPath(r, radius), _theme.progress.linearTrack);
        painter->restore();
        return true;
    }
    // Equal limits mark a bar of unknown length; leaving here also keeps the division below from
    // dividing by zero.
    if (bar->maximum <= bar->minimum)
        return false; // busy: Fusion's animation in the primary colour
    // A value of 30 in the range 0 to 120 gives 0.25, or 50 px of a 200 px bar. The clamp turns a
    // value below the minimum into an empty bar.
    const qreal fraction = std::clamp(qreal(bar->progress - bar->minimum) / (bar->maximum - bar->minimum), 0.0, 1.0);
    // Right-to-left layout and inverted appearance each flip the direction, so both together
    // cancel out.
    const bool reverse = (bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
    QRectF chunk = r;
    chunk.setWidth(r.width() * fraction);
    if (reverse)
        chunk.moveRight(r.right());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(roundedPath(chunk, radius), _theme.progress.color);
    painter->restore();
    return true;
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    switch (element) {
    case CE_PushButtonLabel:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && qobject_cast<const QPushButton *>(widget)) {
            // The option is const, so the ink is changed in a copy. Fusion still lays out the icon
            // and text.
            QStyleOptionButton copy = *button;
            const QColor ink = (option->state & State_Enabled) ? buttonStyle(widget).foreground
                                                               : withOpacity(_theme.colors.onSurface, 0.38);
            copy.palette.setColor(QPalette::ButtonText, ink);
            return QProxyStyle::drawControl(element, &copy, painter, widget);
        }
        break;
    case CE_ShapedFrame:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const QRect r = option->rect;
            const int t = _theme.dividerStyle.thickness;
            // The line is centred on the divider's space: a thickness of 1 lies on the centre row,
            // a thickness of 3 starts one row above it.
            if (frame->frameShape == QFrame::HLine)
                return painter->fillRect(QRect(r.left(), r.center().y() - (t - 1) / 2, r.width(), t), _theme.divider);
            if (frame->frameShape == QFrame::VLine)
                return painter->fillRect(QRect(r.center().x() - (t - 1) / 2, r.top(), t, r.height()), _theme.divider);
            // Only a plain QFrame becomes a card; other widgets with a styled panel keep Fusion's
            // frame.
            if (frame->frameShape == QFrame::StyledPanel && isPlainFrame(widget)) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                paintBox(painter, QRectF(r), _theme.card.radius, _theme.card.color, _theme.card.border);
                painter->restore();
                return;
            }
        }
        break;
    case CE_ProgressBarGroove:
    case CE_ProgressBarContents:
        if (drawProgress(element, option, painter))
            return;
        break;
    case CE_ToolBar:
        return; // transparent
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // Qt reserves this much room for the indicator, so both metrics must match the track that
    // drawSwitch() paints.
    case PM_IndicatorWidth:
        if (qobject_cast<const QCheckBox *>(widget))
            return switchWidth;
        break;
    case PM_IndicatorHeight:
        if (qobject_cast<const QCheckBox *>(widget))
            return switchHeight;
        break;
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_ToolBarIconSize:
        return _theme.icon.size;
    // The tip's spacing comes from its contents margins instead, which tooltipMargins() computes.
    case PM_ToolTipLabelFrameWidth:
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    switch (type) {
    case CT_PushButton:
        if (qobject_cast<const QPushButton *>(widget)) {
            const QMargins &pad = buttonStyle(widget).padding;
            // The minimum applies after the padding: a 30 × 17 label with 16 px at the sides and 8
            // px above and below makes 62 × 33, which grows to 64 × 40.
            return (size + QSize(pad.left() + pad.right(), pad.top() + pad.bottom())).expandedTo(minButton);
        }
        break;
    case CT_LineEdit:
        if (isTextField(widget, option)) {
            // The line edit already counts its own margins in `size`, so only the remainder is
            // added: of a left padding of 12, 10 are added here.
            const QMargins m = _theme.input.contentPadding - lineEditOwnMargins;
            return size + QSize(m.left() + m.right(), m.top() + m.bottom());
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    // Tooltips are opaque panels; the toolkit's default draws them slightly see-through.
    if (hint == SH_ToolTipLabel_Opacity)
        return 255;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ThemeStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // Must remove exactly what sizeFromContents() added, or the text would be cut off or sit off
    // centre.
    if (element == SE_LineEditContents && isTextField(widget, option))
        return option->rect.marginsRemoved(_theme.input.contentPadding - lineEditOwnMargins);
    if (element == SE_PushButtonContents && qobject_cast<const QPushButton *>(widget))
        return option->rect.marginsRemoved(buttonStyle(widget).padding);
    return QProxyStyle::subElementRect(element, option, widget);
}

void applyTheme(QApplication &app, const AppTheme &theme)
{
    // Stored before style, fonts and palettes change, so widgets that react to those changes
    // already read the new theme.
    appliedTheme() = theme;
    auto *style = qobject_cast<ThemeStyle *>(app.style());
    const bool install = !style;
    // Fonts are set only at installation; a later call changes the style's theme and the palettes
    // but leaves the fonts as they are.
    if (install) {
        style = new ThemeStyle(theme);
        // Decided before the style is installed, because polish() needs to know whether tooltips
        // can be translucent.
        style->setTranslucentTooltips(compositingManagerRunning());
        app.setStyle(style); // the application owns it
        app.setFont(theme.textTheme.bodyMedium.font());
        app.setFont(theme.filledButton.text.font(), "QPushButton");
        app.setFont(theme.textTheme.bodyLarge.font(), "QLineEdit");
        QToolTip::setFont(theme.tooltip.text.font());
    } else {
        style->setTheme(theme);
    }
    const QPalette page = themePalette(theme);
    app.setPalette(page);
    // A palette set for a class takes precedence over the general one, so dialogs and menus get
    // the raised colours.
    app.setPalette(raisedPalette(theme), "QDialog");
    app.setPalette(raisedPalette(theme), "QMenu");
    QToolTip::setPalette(page);
    // Qt posts the change to every widget; deliver it now so built widgets carry the theme.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
}

// The reference stays valid, but the next applyTheme() overwrites the theme behind it; copy it to
// keep the old values.
const AppTheme &currentTheme()
{
    return appliedTheme();
}

} // namespace lumivanta
