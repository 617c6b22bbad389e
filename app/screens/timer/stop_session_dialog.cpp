/*
 * Builds the stop confirmation in one of two forms and runs the caller's action only when the stop
 * button is pressed. The constructor picks texts, colours, button style and panel width by kind,
 * lays the labels and buttons out in a child panel and hands that panel to the modal barrier base.
 * The dialog itself paints the card behind the panel, following the panel's geometry, while each
 * button paints its own shape from the current theme. Label texts and colours are read once at
 * construction; the card and button styles are read at each paint.
 */
#include "app/screens/timer/stop_session_dialog.h"

#include "app/l10n/app_localizations.h"
#include "app/utils/shadow_painter.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

namespace {

constexpr int focusPanelWidth = 440;
constexpr int sessionPanelWidth = 380;
constexpr QMargins panelPadding{24, 24, 24, 20};

// The label has no parent yet: it gets one when the layout holding it joins the panel's layout.
// Plain text keeps any markup characters in a translation visible as they are.
QLabel *textLabel(const TextStyle &style, const QColor &colour, bool wrap)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

DialogButton::DialogButton(QString label, QColor colour, bool filled, std::function<void()> onPressed, QWidget *parent)
    : TapTarget(parent), _label(std::move(label)), _colour(colour), _filled(filled)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(std::move(onPressed));
}

QSize DialogButton::sizeHint() const
{
    const ButtonStyle &s = _filled ? currentTheme().filledButton : currentTheme().textButton;
    const QFontMetricsF fm(s.text.font());
    // The text width is rounded up so that the label is not cut: 61.3 counts as 62. The height
    // never falls below 40, however small the font.
    return QSize(qCeil(fm.horizontalAdvance(_label)) + s.padding.left() + s.padding.right(),
                 std::max(40, qCeil(fm.height()) + s.padding.top() + s.padding.bottom()));
}

void DialogButton::paintEvent(QPaintEvent *)
{
    const ButtonStyle &s = _filled ? currentTheme().filledButton : currentTheme().textButton;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // Half the height makes the ends full semicircles, so a filled button 40 high gets a radius of
    // 20.
    const qreal radius = _filled ? box.height() / 2 : s.radius;
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (_filled)
        p.fillPath(shape, _colour);
    // Painted after the fill and before the label, so that the fill cannot hide it and the text
    // stays on top.
    paintInk(p, shape, _filled ? QColor(Qt::white) : _colour);
    p.setFont(s.text.font());
    p.setPen(_filled ? QColor(Qt::white) : _colour);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, _label);
}

StopSessionDialog *StopSessionDialog::open(QWidget *context, Kind kind, std::function<void()> onStop)
{
    auto *dialog = new StopSessionDialog(context->window(), kind, std::move(onStop));
    dialog->showOnTop();
    return dialog;
}

StopSessionDialog::StopSessionDialog(QWidget *window, Kind kind, std::function<void()> onStop)
    : ModalBarrier(window, barrierOpacity), _kind(kind), _onStop(std::move(onStop)), _panel(new QWidget(this))
{
    const AppTheme &theme = currentTheme();
    const AppLocalizations &texts = AppLocalizations::of(window);
    const QColor rose = AppColor::roseOn(theme.brightness);
    const bool focus = kind == Kind::focusSession;
    _title = textLabel(theme.textTheme.headlineSmall, theme.colors.onSurface, false);
    _title->setText(texts.timerStopSession());
    _body = textLabel(focus ? theme.textTheme.bodyLarge : theme.textTheme.bodyMedium, theme.colors.onSurfaceVariant, true);
    _body->setText(focus ? texts.timerStopFocusQuestion() : texts.timerStopSessionQuestion());

    _cancel = new DialogButton(texts.timerStopCancel(), focus ? theme.colors.onSurfaceVariant : theme.textButton.foreground,
                               false, [this] { close(); });
    // The action is copied to a local first, and nothing of the dialog is touched after close(),
    // so the call does not depend on the dialog or this lambda outliving it. An empty action just
    // closes the dialog.
    _stop = new DialogButton(focus ? texts.timerStopSession() : texts.timerStop(), rose, focus, [this] {
        const std::function<void()> stop = _onStop;
        close();
        if (stop)
            stop();
    });

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    if (focus)
        titleRow->addWidget(new TintedIconTile(QStringLiteral("triangleAlert"), rose, 40));
    titleRow->addWidget(_title, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_stop);

    auto *column = new QVBoxLayout(_panel);
    column->setContentsMargins(panelPadding);
    column->setSpacing(16);
    column->addLayout(titleRow);
    column->addWidget(_body);
    // Comes on top of the column's spacing of 16, leaving 20 between the question and the buttons.
    column->addSpacing(4);
    column->addLayout(buttons);
    setPanel(_panel, focus ? focusPanelWidth : sessionPanelWidth);
}

QString StopSessionDialog::titleText() const
{
    return _title->text();
}

QString StopSessionDialog::bodyText() const
{
    return _body->text();
}

void StopSessionDialog::paintEvent(QPaintEvent *event)
{
    ModalBarrier::paintEvent(event);
    const AppTheme &theme = currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = _panel->geometry();
    const qreal radius = theme.dialog.radius;
    drawBoxShadows(p, box, radius, AppShadow::floating(theme.brightness));
    QPainterPath shape;
    // Insetting by half a pixel keeps a border of width 1 wholly inside the box, instead of
    // straddling its edge.
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(shape, theme.dialog.background);
    p.setPen(QPen(theme.dialog.border.color, theme.dialog.border.width));
    p.drawPath(shape);
}

void StopSessionDialog::barrierTapped()
{
    if (_kind == Kind::session)
        close();
}

} // namespace lumivanta
