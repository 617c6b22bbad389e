#pragma once
// The rows of the settings pages: a section heading over a glass card, the filled icon tile, a
// row with a title, a subtitle and a control at its right end, a slider row with its value
// badge, and the controls themselves. Controls report the user's changes only; the pages set
// what they show from the stored values.
#include "app/utils/app_theme.h"
#include "app/widgets/tap_target.h"

#include <QComboBox>
#include <QList>
#include <QSlider>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace lumivanta {

class GlassPanel;

// The heading (an empty one keeps its place) and a card holding the rows in a column.
class SettingsSection : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsSection(QWidget *parent = nullptr);
    void setHeading(const QString &heading);
    void addRow(QWidget *row);
    void addDivider();
    QLabel *heading() const { return _heading; }
    GlassPanel *card() const { return _card; }

private:
    QLabel *_heading;
    GlassPanel *_card;
    QVBoxLayout *_rows;
};

// A rounded square filled with the accent colour, the icon in white.
class SettingIconTile : public QWidget
{
    Q_OBJECT
public:
    SettingIconTile(QString icon, QColor colour, QWidget *parent = nullptr);
    void setColour(const QColor &colour);
    QColor colour() const { return _colour; }
    QString icon() const { return _icon; }
    QSize sizeHint() const override { return {edge, edge}; }

    static constexpr int edge = 36;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _colour;
};

// Tile, title over subtitle, the control at the right end and, optionally, a view under the row
// across its full width. With a tap action the whole row is one target.
class SettingItem : public TapTarget
{
    Q_OBJECT
public:
    SettingItem(QString icon, QColor colour, QWidget *control, QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &subtitle);
    void setBelow(QWidget *view);
    SettingIconTile *tile() const { return _tile; }
    QLabel *title() const { return _title; }
    QLabel *subtitle() const { return _subtitle; }
    QWidget *control() const { return _control; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingIconTile *_tile;
    QLabel *_title;
    QLabel *_subtitle;
    QWidget *_control;
    QVBoxLayout *_column;
};

// A switch whose clicks report the wanted state without changing what it shows.
QCheckBox *makeSettingSwitch(QWidget *context, std::function<void(bool)> onToggled);
// Shows the state without reporting it.
void showSwitch(QCheckBox *box, bool on);

// A dropdown of integer choices without a frame; `onChosen` gets the chosen value.
class SettingDropdown : public QComboBox
{
    Q_OBJECT
public:
    explicit SettingDropdown(std::function<void(int)> onChosen, QWidget *parent = nullptr);
    // The choices (value, label) and the selected value; a value not among them selects none.
    void show(const QList<std::pair<int, QString>> &choices, int value);
    std::optional<int> selectedValue() const;
};

// A horizontal slider that shows a bubble with its value's text above the handle while the
// handle is held.
class BubbleSlider : public QSlider
{
    Q_OBJECT
public:
    explicit BubbleSlider(std::function<QString(int)> bubbleText, QWidget *parent = nullptr);
    ~BubbleSlider() override;
    // Moves to `value` without reporting it.
    void showValue(int value);
    // The bubble's colour; absent: the primary colour.
    void setColour(std::optional<QColor> colour);
    QWidget *bubble() const { return _bubble; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void placeBubble();

    std::function<QString(int)> _bubbleText;
    std::optional<QColor> _colour;
    QWidget *_bubble = nullptr;
};

// A pill with a value in the primary colour, at the right end of slider rows.
class ValueBadge : public QWidget
{
    Q_OBJECT
public:
    explicit ValueBadge(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return _text; }
    // Absent: the primary colour.
    void setColour(std::optional<QColor> colour);
    QColor colour() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
    std::optional<QColor> _colour;
};

// A row with a minute badge and a slider under it. The slider shows the stored value clamped to
// its range; each new whole minute the user moves it to that differs from the stored value is
// passed to `onMinutes`.
class MinuteSliderItem : public SettingItem
{
    Q_OBJECT
public:
    MinuteSliderItem(QString icon, QColor colour, int minimum, int maximum, std::function<void(int)> onMinutes,
                     QWidget *parent = nullptr);
    // The stored value and the badge's text for the value shown.
    void show(int stored, std::function<QString(int)> badgeText);
    BubbleSlider *slider() const { return _slider; }
    ValueBadge *badge() const { return _badge; }

private:
    BubbleSlider *_slider;
    ValueBadge *_badge;
    int _stored = 0;
    std::function<QString(int)> _badgeText;
};

// A plain-text label; `styleLabel` gives it a text style and colour of the current theme (call
// it again when the theme changes).
QLabel *settingsLabel(bool wrap = false);
void styleLabel(QLabel *label, TextStyle TextTheme::*style, QColor ColorScheme::*colour, int weight = 0);

} // namespace lumivanta
