#pragma once
// The snooze prompt, laid out for the 460 x 140 panel in the corner of the primary display: a
// header with the time left, a bar that empties over 10 s on its own clock, and the actions the
// limits allow (start the break now, snooze by 2 or by the set minutes, skip the break), or a
// note that the break will start by itself.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVariantAnimation;

namespace lumivanta {

class ElidedLabel;
class OutlinedButton;
class ParagraphText;

class SnoozeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize panelSize{460, 140};
    static constexpr int countdownMs = 10'000;
    static constexpr int badgeSize = 36;

    explicit SnoozeWidget(QWidget *parent = nullptr);

    void setRemainingText(const QString &text);
    void setCanSkip(bool canSkip);
    void setCanSnooze(bool canSnooze);
    void setSnoozeMinutes(int minutes);
    void setOnSnooze(std::function<void(int minutes)> onSnooze) { _onSnooze = std::move(onSnooze); }
    void setOnSkipUpcomingBreak(std::function<void()> onSkip) { _onSkipUpcomingBreak = std::move(onSkip); }
    void setOnStartNow(std::function<void()> onStartNow) { _onStartNow = std::move(onStartNow); }

    QString remainingText() const { return _remainingText; }
    bool canSkip() const { return _canSkip; }
    bool canSnooze() const { return _canSnooze; }
    int snoozeMinutes() const { return _snoozeMinutes; }

    // The buttons in their order, and the note shown when neither a snooze nor a skip is left.
    QList<OutlinedButton *> buttons() const;
    ParagraphText *note() const;
    ElidedLabel *title() const { return _title; }
    ElidedLabel *subtitle() const { return _subtitle; }
    // The bar's fill, from 1 at the first showing down to 0 after 10 s.
    qreal countdown() const;
    bool isCountingDown() const;

    // Always the panel's size where there is room, whatever the note's wrapping would allow.
    QSize sizeHint() const override { return panelSize; }
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    OutlinedButton *_buildButton(const QString &label, std::function<void()> callback, bool isPrimary = false,
                                 bool isDestructive = false);
    void buildActions();
    void retranslate();

    QString _remainingText;
    bool _canSkip = false;
    bool _canSnooze = false;
    int _snoozeMinutes = 5;
    std::function<void(int)> _onSnooze;
    std::function<void()> _onSkipUpcomingBreak;
    std::function<void()> _onStartNow;

    ElidedLabel *_title;
    ElidedLabel *_subtitle;
    QWidget *_bar;
    QHBoxLayout *_actions;
    QList<QPointer<QWidget>> _actionViews;
    QPointer<ParagraphText> _note;
    QVariantAnimation *_countdown;
};

} // namespace lumivanta
