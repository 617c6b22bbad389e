#pragma once
// An indeterminate progress spinner: an arc that turns while the spinner is visible.
#include <QWidget>

class QVariantAnimation;

namespace lumivanta {

class ProgressSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressSpinner(int diameter = 28, QWidget *parent = nullptr);

    bool isTurning() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int _diameter;
    QVariantAnimation *_turn;
};

} // namespace lumivanta
