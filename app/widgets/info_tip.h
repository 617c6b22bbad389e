#pragma once
// An information icon whose text shows above it once the pointer has rested on it for 120 ms;
// after a long press the text stays 8 s.
#include <QTimer>
#include <QWidget>

namespace lumivanta {

class InfoTip : public QWidget
{
    Q_OBJECT
public:
    InfoTip(QString text, QColor colour, QWidget *parent = nullptr);

    QString text() const { return _text; }
    // Shows the text above the icon for `ms` milliseconds (-1: the toolkit's time).
    void showTip(int ms = -1);

    static constexpr int restMs = 120;
    static constexpr int longPressMs = 500;
    static constexpr int pressedShowMs = 8000;

    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _text;
    QColor _colour;
    QTimer _rest;
    QTimer _press;
};

} // namespace lumivanta
