/*
 * Builds a page of test buttons that show reminders and move the host window about. Reminder
 * buttons look up their reminder by id when clicked, so they work with whatever list is loaded
 * then. Positioning buttons carry a key to one coroutine, which either runs a simple window
 * command or puts the window in a corner of the primary display at prompt size. For corners it
 * then reads back the real geometry and writes a report to the console and, if the page still
 * exists, to the status label.
 */
#include "app/screens/debug/debug_screen.h"

#include "app/models/records.h"
#include "app/services/reminder_service.h"
#include "app/utils/app_color.h"
#include "app/utils/theme_style.h"
#include "app/widgets/flow_row.h"
#include "core/console.h"
#include "core/detach.h"
#include "platform/host_window.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
// Must match the ids in the reminder service's list, since a click searches by them; they also
// form the start of the button labels.
const QStringList kReminderIds{QStringLiteral("posture"), QStringLiteral("blinking"), QStringLiteral("drinking"),
                               QStringLiteral("standing")};
constexpr int kButtonWidth = 220;
constexpr int kMaxWidth = 800;
constexpr int kEdge = 20;

// One decimal place keeps fractional coordinates of scaled displays visible in the report.
QString number(qreal v) { return QString::number(v, 'f', 1); }
QString pair(QPointF p) { return QStringLiteral("(%1, %2)").arg(number(p.x()), number(p.y())); }
QString dimensions(QSizeF s) { return QStringLiteral("(%1x%2)").arg(number(s.width()), number(s.height())); }

QPushButton *filledButton(const QString &label)
{
    auto *button = new QPushButton(label);
    button->setFixedWidth(kButtonWidth);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}
} // namespace

DebugScreen::DebugScreen(Deps deps, QWidget *parent) : QWidget(parent), _deps(std::move(deps))
{
    QList<QWidget *> actions;
    for (const QString &id : kReminderIds) {
        QPushButton *button = filledButton(id + QStringLiteral(" Reminder testen"));
        // The id is captured by value because the loop variable is gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, id] { _showReminderTest(id); });
        actions << button;
    }
    QPushButton *fullscreen = filledButton(QStringLiteral("Fullscreen"));
    connect(fullscreen, &QPushButton::clicked, this, [this] { detach(_makeFullscreen(true)); });
    QPushButton *unfullscreen = filledButton(QStringLiteral("UNFullscreen"));
    connect(unfullscreen, &QPushButton::clicked, this, [this] { detach(_makeFullscreen(false)); });
    actions << fullscreen << unfullscreen;
    auto *actionRow = new FlowRow(actions, 12);
    actionRow->setRunSpacing(8);
    _actions = actionRow;

    auto *heading = new QLabel(QStringLiteral("Window Positioning (snooze size 460×140)"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(currentTheme().textTheme.titleSmall.font());
    // The label's own palette is copied and one role changed, so the other colours still come from
    // the theme.
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, hexColor(0x858C9E));
    heading->setPalette(palette);

    auto *positionRow = new FlowRow({_posBtn(QStringLiteral("Initial"), QStringLiteral("initial")),
                                     _posBtn(QStringLiteral("Fullscreen"), QStringLiteral("fullscreen")),
                                     _posBtn(QStringLiteral("Bottom Right"), QStringLiteral("bottom_right")),
                                     _posBtn(QStringLiteral("Bottom Left"), QStringLiteral("bottom_left")),
                                     _posBtn(QStringLiteral("Top Right"), QStringLiteral("top_right")),
                                     _posBtn(QStringLiteral("Top Left"), QStringLiteral("top_left"))},
                                    12);
    positionRow->setRunSpacing(8);
    _positions = positionRow;

    _status = new QLabel;
    // Plain text keeps the report's line breaks and leading spaces, and the text can be selected
    // for copying.
    _status->setTextFormat(Qt::PlainText);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _status->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    _status->setStyleSheet(QStringLiteral("QLabel { background: #1B1E25; color: #E6E8EE; border-radius: 8px; padding: 12px; }"));
    // Hidden until setPositionStatus gets a text, so no empty dark box shows at the start.
    _status->hide();

    auto *content = new QWidget;
    content->setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 50, 16, 16);
    column->setSpacing(0);
    column->addWidget(_actions);
    column->addSpacing(16);
    column->addWidget(divider());
    column->addSpacing(8);
    column->addWidget(heading);
    column->addSpacing(8);
    column->addWidget(_positions);
    column->addSpacing(12);
    column->addWidget(_status);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    // Has to follow setWidget, which turns the background fill on.
    content->setAutoFillBackground(false);
    // The content takes the viewport's width up to its maximum of 800; beyond that the alignment
    // below centres it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QPushButton *DebugScreen::_posBtn(const QString &label, const QString &key)
{
    auto *button = new QPushButton(label);
    setButtonKind(button, ButtonKind::outlined);
    button->setCursor(Qt::PointingHandCursor);
    // The coroutine is detached, so the click returns at once and the window steps go on from the
    // event loop.
    connect(button, &QPushButton::clicked, this, [this, key] { detach(_positionWindow(key)); });
    return button;
}

QPushButton *DebugScreen::button(const QString &label, bool positioning) const
{
    // The row has to be chosen because "Fullscreen" appears as a label in both. Labels must match
    // exactly, and a label that is not found gives null.
    for (QPushButton *b : (positioning ? _positions : _actions)->findChildren<QPushButton *>()) {
        if (b->text() == label)
            return b;
    }
    return nullptr;
}

void DebugScreen::_showReminderTest(const QString &id)
{
    // Hidden and disabled reminders too, once the list has loaded.
    for (const Reminder &reminder : _deps.reminders->reminders.value()) {
        if (reminder.id == id) {
            detach(_deps.showReminder(reminder));
            return;
        }
    }
}

QCoro::Task<> DebugScreen::_makeFullscreen(bool on) { co_await _deps.hostWindow->setFullScreen(on); }

QPointF DebugScreen::cornerTarget(const QString &key, const DisplayInfo &primary)
{
    // The visible area is preferred, so the window stays clear of the taskbar; without it the full
    // size from the origin is used.
    const QPointF p = primary.visiblePosition.value_or(QPointF(0, 0));
    const QSizeF s = primary.visibleSize.value_or(primary.size);
    // The key is read by its two ends, and what is neither "right" nor "bottom" counts as left or
    // top. An unknown key would thus mean the top left corner, so callers check it first.
    const bool right = key.endsWith(QLatin1String("right"));
    const bool bottom = key.startsWith(QLatin1String("bottom"));
    // For a visible area of 1920 x 1040 at (0, 0) and a prompt of 460 x 140, "bottom_right" gives
    // x = 1920 - 460 - 20 = 1440 and y = 1040 - 140 - 20 = 880.
    return {right ? p.x() + s.width() - promptSize.width() - kEdge : p.x() + kEdge,
            bottom ? p.y() + s.height() - promptSize.height() - kEdge : p.y() + kEdge};
}

QString DebugScreen::cornerReport(const QString &key, QPointF target, QPointF actualPosition, QSizeF actualSize,
                                  const DisplayInfo &primary)
{
    // The same fallbacks as in cornerTarget, so the report shows the figures the target was worked
    // out from. A full height of 1080 with 1040 visible is reported as a taskbar of 40.
    const QSizeF visible = primary.visibleSize.value_or(primary.size);
    const QStringList lines{
        key,
        QStringLiteral("  target:  pos=%1  size=%2x%3").arg(pair(target), number(promptSize.width()), number(promptSize.height())),
        QStringLiteral("  actual:  pos=%1  size=%2").arg(pair(actualPosition), dimensions(actualSize)),
        QStringLiteral("  display: visiblePos=%1  visibleSize=%2")
            .arg(pair(primary.visiblePosition.value_or(QPointF(0, 0))), dimensions(visible)),
        QStringLiteral("  display: fullSize=%1  scale=%2").arg(dimensions(primary.size), number(primary.scaleFactor)),
        QStringLiteral("  taskbar height (fullSize-visibleSize): %1").arg(number(primary.size.height() - visible.height())),
    };
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<> DebugScreen::_positionWindow(QString key)
{
    // The key is taken by value and the screen watched through a QPointer, because both must hold
    // across the waits below, during which the page may be closed.
    QPointer<DebugScreen> self(this);
    HostWindow &window = *_deps.hostWindow;
    if (key == QLatin1String("initial")) {
        co_await window.setMinimumSize(QSizeF(400, 300));
        co_await _deps.showWindow();
        if (self)
            setPositionStatus(QStringLiteral("Initial: showWindow() called"));
        co_return;
    }
    if (key == QLatin1String("fullscreen")) {
        co_await window.setFullScreen(true);
        if (self)
            setPositionStatus(QStringLiteral("Fullscreen"));
        co_return;
    }
    static const QStringList corners{QStringLiteral("bottom_right"), QStringLiteral("bottom_left"),
                                     QStringLiteral("top_right"), QStringLiteral("top_left")};
    // Stops before the window is touched, so an unknown key changes nothing.
    if (!corners.contains(key))
        co_return;
    // Display and target are fixed before the first wait, so the move and the report rest on the
    // same figures.
    const DisplayInfo primary = _deps.displays->primaryDisplay();
    const QPointF target = cornerTarget(key, primary);
    // Straight through the window control, not the operation queue.
    co_await window.setOpacity(0);
    // The window is transparent from here until its opacity is set back, which hides the jumps in
    // between. It is restored and taken out of full screen first, as size and position are meant
    // for a normal window.
    co_await window.restore();
    co_await window.setFullScreen(false);
    // The minimum goes down before the size: the 400 x 300 set by "initial" would otherwise stand
    // in the way of a height of 140.
    co_await window.setMinimumSize(promptSize);
    co_await window.setSize(promptSize);
    co_await window.setPosition(target);
    co_await window.setAlwaysOnTop(true);
    co_await window.setTitleBarStyle(TitleBarStyle::hidden, true);
    co_await window.setOpacity(1);
    co_await window.focus();
    // Read back instead of assumed, since the window system may place or size the window
    // differently from what was asked.
    const QPointF position = co_await window.getPosition();
    const QSizeF size = co_await window.getSize();
    const QString report = cornerReport(key, target, position, size, primary);
    // Written even if the page has been closed meanwhile; only the label needs the screen.
    consoleLine(QStringLiteral("🪟 WindowPos: ") + report);
    if (self)
        setPositionStatus(report);
}

void DebugScreen::setPositionStatus(const QString &status)
{
    _positionStatus = status;
    _status->setText(status);
    // An empty status hides the label again.
    _status->setVisible(!status.isEmpty());
}

} // namespace lumivanta
