#pragma once
// The idle-detection block that closes the timer settings' "Behavior" card: the switch, the
// threshold in 30 s steps and the switch for a notification on idle reset. After every stored
// change the timer takes up the new idle settings at once.
#include <QCoroTask>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;

namespace lumivanta {

class BubbleSlider;
class SettingIconTile;
class SettingsService;
class ValueBadge;

class IdleDetectionSettings : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr;
        // TimerService.updateIdleSettings.
        std::function<void()> updateIdleSettings;
    };

    explicit IdleDetectionSettings(Deps deps, QWidget *parent = nullptr);

    void redraw();

    QCheckBox *enableSwitch() const { return _enable; }
    BubbleSlider *thresholdSlider() const { return _slider; }
    ValueBadge *thresholdBadge() const { return _badge; }
    QCheckBox *notificationSwitch() const { return _notify; }
    QWidget *thresholdBlock() const { return _threshold; }
    QWidget *notificationRow() const { return _notifyRow; }

    static constexpr int minimumSeconds = 30;
    static constexpr int maximumSeconds = 1800;
    static constexpr int stepSeconds = 30;

private:
    QCoro::Task<> toggleDetection(bool enabled);
    QCoro::Task<> moveThreshold(int seconds);
    QCoro::Task<> toggleNotification(bool enabled);

    Deps _deps;
    SettingIconTile *_tile;
    QLabel *_heading;
    QLabel *_description;
    QLabel *_enableTitle;
    QLabel *_enableSubtitle;
    QCheckBox *_enable;
    QWidget *_threshold;
    QLabel *_thresholdTitle;
    ValueBadge *_badge;
    BubbleSlider *_slider;
    QLabel *_minLabel;
    QLabel *_maxLabel;
    QWidget *_notifyRow;
    QLabel *_notifyTitle;
    QLabel *_notifySubtitle;
    QCheckBox *_notify;
};

} // namespace lumivanta
