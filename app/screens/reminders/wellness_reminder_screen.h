#pragma once
// The whole content of a reminder popup: one card across the top with the reminder's icon, its
// title and message, "Done" and a close button. The popup's runtime owns the window; the
// screen reports the card's height, the pointer over the card, "Done" and the dismissal.
#include "app/reminders/reminder_popup_data.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumivanta {

class ElidedLabel;
class GlassPanel;
class GlyphButton;
class ParagraphText;
class ReminderDoneButton;
class ReminderIconBox;

class WellnessReminderScreen : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<void()> onDone;
        std::function<void()> onDismiss;
        std::function<void(double height)> onHeight;
        std::function<void(bool hovered)> onHover;
    };

    static constexpr int gestureDelayMs = 350;
    static constexpr int gestureMs = 1600;

    WellnessReminderScreen(ReminderPopupData data, Callbacks callbacks, QWidget *parent = nullptr);
    ~WellnessReminderScreen() override;

    const ReminderPopupData &data() const { return _data; }
    bool hovered() const { return _hovered; }
    bool done() const { return _done; }
    GlassPanel *card() const { return _card; }
    ReminderIconBox *iconBox() const { return _icon; }
    ElidedLabel *title() const { return _title; }
    ParagraphText *message() const { return _message; }
    ReminderDoneButton *doneButton() const { return _doneButton; }
    GlyphButton *closeButton() const { return _close; }

    void _markDone();
    void _setHovered(bool hovered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void scheduleHeightReport();
    void _reportCardHeight();
    void _actOut();
    void retranslate();

    ReminderPopupData _data;
    Callbacks _callbacks;
    GlassPanel *_card;
    ReminderIconBox *_icon;
    ElidedLabel *_title;
    ParagraphText *_message;
    ReminderDoneButton *_doneButton;
    GlyphButton *_close;
    std::unique_ptr<QVariantAnimation> _gesture;
    std::optional<double> _lastHeight;
    bool _heightReportPending = false;
    bool _hovered = false;
    bool _done = false;
};

} // namespace lumivanta
