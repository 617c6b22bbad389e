#pragma once
// A short message at the bottom of a window: one at a time, gone after its time.
#include <QWidget>
#include <chrono>

namespace lumivanta {

class SnackBar : public QWidget
{
    Q_OBJECT
public:
    // Shows `text` at the bottom of `context`'s window, replacing a message already shown there.
    static SnackBar *show(QWidget *context, const QString &text,
                          std::chrono::milliseconds duration = std::chrono::seconds(2));
    // The message shown in `context`'s window, or null.
    static SnackBar *shownIn(const QWidget *context);

    QString text() const { return _text; }
    QSize sizeHint() const override;

    static constexpr int bottomMargin = 24;
    static constexpr QMargins padding{16, 12, 16, 12};

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SnackBar(QWidget *window, QString text);
    void place();

    QString _text;
};

} // namespace lumivanta
