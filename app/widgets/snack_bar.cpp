/*
 * Shows a message as a direct child of the window and finds it again by object name, so no pointer
 * to it is kept. show() retires the old bar, creates a new one and starts its timer. place() sizes
 * and positions the bar, at creation and again when the event filter sees the window resize.
 */
#include "app/widgets/snack_bar.h"

#include "app/utils/theme_style.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

namespace lumivanta {

namespace {
const char *const kObjectName = "lumivantaSnackBar";
constexpr int kMaxWidth = 560;
} // namespace

SnackBar::SnackBar(QWidget *window, QString text) : QWidget(window), _text(std::move(text))
{
    setObjectName(QLatin1String(kObjectName));
    // Clicks go through to the widgets beneath the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    window->installEventFilter(this);
    place();
}

SnackBar *SnackBar::shownIn(const QWidget *context)
{
    if (!context)
        return nullptr;
    return context->window()->findChild<SnackBar *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

SnackBar *SnackBar::show(QWidget *context, const QString &text, std::chrono::milliseconds duration)
{
    QWidget *window = context->window();
    if (SnackBar *old = shownIn(window)) {
        // deleteLater() leaves the old bar a child until the event loop runs; without its name
        // shownIn() no longer finds it.
        old->setObjectName(QString());
        old->hide();
        old->deleteLater();
    }
    auto *bar = new SnackBar(window, text);
    // The static show() hides the inherited one, so the base must be named.
    bar->QWidget::show();
    bar->raise();
    // With the bar as context, the timer is dropped if the bar is deleted first, by a replacement
    // or with its window.
    QTimer::singleShot(duration, bar, [bar] {
        bar->hide();
        bar->deleteLater();
    });
    return bar;
}

QSize SnackBar::sizeHint() const
{
    const QFontMetricsF metrics(currentTheme().textTheme.bodyMedium.font());
    // A pixel to spare, so that rounding never cuts the last letter.
    const int text = int(std::ceil(metrics.horizontalAdvance(_text))) + 1;
    const int width = std::min(kMaxWidth, text + padding.left() + padding.right());
    return {width, int(std::ceil(metrics.height())) + padding.top() + padding.bottom()};
}

void SnackBar::place()
{
    const QWidget *window = parentWidget();
    // In a window 400 wide the bar gets at most 368, which leaves 16 on either side.
    const QSize size = sizeHint().boundedTo(window->size() - QSize(32, 0));
    resize(size);
    move((window->width() - size.width()) / 2, window->height() - size.height() - bottomMargin);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(shape, theme.colors.inverseSurface);
    painter.setPen(theme.colors.onInverseSurface);
    painter.setFont(theme.textTheme.bodyMedium.font());
    const QRect box = rect().marginsRemoved(padding);
    painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(_text, Qt::ElideRight, box.width()));
}

} // namespace lumivanta
