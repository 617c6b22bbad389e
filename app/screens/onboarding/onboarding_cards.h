#pragma once
// The pieces of the first-run pages: the page frame (a scrolling column at most 620 px wide with a
// title, a subtitle and a footnote) and the cards, glass panels tinted with their colour: a feature
// card, a switch card, a slider card with a minutes badge and a dropdown card. Cards show what
// they are given and report the user's changes; the pages store them and redraw.
#include "app/widgets/glass_panel.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace lumivanta {

class BubbleSlider;
class ElidedLabel;
class SettingDropdown;
class TintedIconTile;
class ValueBadge;

// A card-level glass panel with its border, tinted with `colour`, around `content`.
class OnboardingCard : public GlassPanel
{
    Q_OBJECT
public:
    explicit OnboardingCard(QWidget *content, QWidget *parent = nullptr);
    void setColour(const QColor &colour) { setTint(colour); }
};

class OnboardingPageShell : public QWidget
{
    Q_OBJECT
public:
    // A centred page sits in the middle with its content centred; the others sit at the top with
    // their content across the column's width.
    explicit OnboardingPageShell(bool centred, QWidget *parent = nullptr);

    // Empty texts are not shown.
    void setTexts(const QString &title, const QString &subtitle, const QString &footnote = {});
    // Children take the column's width unless aligned.
    void addChild(QWidget *child, Qt::Alignment alignment = {});

    QLabel *title() const { return _title; }
    QLabel *subtitle() const { return _subtitle; }
    QLabel *footnote() const { return _footnote; }
    QScrollArea *scrollArea() const { return _scroll; }
    QWidget *column() const { return _content; }

    static constexpr int maxContentWidth = 620;

private:
    QScrollArea *_scroll;
    QWidget *_content;
    QVBoxLayout *_column;
    QLabel *_title;
    QLabel *_subtitle;
    QLabel *_footnote;
};

// The icon in a small box of the colour, the title above the description.
class FeatureCard : public OnboardingCard
{
    Q_OBJECT
public:
    FeatureCard(QString icon, QWidget *parent = nullptr);
    void show(const QColor &colour, const QString &title, const QString &description);
    QLabel *title() const { return _title; }
    QLabel *description() const { return _description; }
    TintedIconTile *tile() const { return _tile; }

private:
    TintedIconTile *_tile;
    QLabel *_title;
    QLabel *_description;
};

// The title above the description (when there is one), a switch at the right end. A leading
// tile is shown when an icon is given.
class SwitchCard : public OnboardingCard
{
    Q_OBJECT
public:
    explicit SwitchCard(std::function<void(bool)> onToggled, QWidget *parent = nullptr);
    void show(const QColor &colour, const QString &title, const QString &description, bool on);
    // A tile of the colour with the icon, before the texts.
    void setIcon(const QString &icon);
    QLabel *title() const { return _title; }
    QLabel *description() const { return _description; }
    QCheckBox *toggle() const { return _switch; }
    TintedIconTile *tile() const { return _tile; }

private:
    TintedIconTile *_tile;
    QLabel *_title;
    QLabel *_description;
    QCheckBox *_switch;
};

// The title and a badge with the stored value, a slider under them over `divisions` equal steps
// from `minimum` to `maximum`. Every change of the slider reports the value it stands for.
class SliderCard : public OnboardingCard
{
    Q_OBJECT
public:
    SliderCard(int minimum, int maximum, int divisions, std::function<void(int)> onChanged, QWidget *parent = nullptr);
    // The badge reads `text(stored)`; the slider stands at the step nearest to it within its range.
    void show(const QColor &colour, const QString &title, int stored, std::function<QString(int)> text);
    // The value of a slider position.
    int valueAt(int position) const;

    ElidedLabel *title() const { return _title; }
    ValueBadge *badge() const { return _badge; }
    BubbleSlider *slider() const { return _slider; }

private:
    int _minimum;
    int _step;
    std::function<QString(int)> _text;
    ElidedLabel *_title;
    ValueBadge *_badge;
    BubbleSlider *_slider;
};

// The title and, at the right, a pill of the colour holding a dropdown of the choices.
class DropdownCard : public OnboardingCard
{
    Q_OBJECT
public:
    explicit DropdownCard(std::function<void(int)> onChosen, QWidget *parent = nullptr);
    void show(const QColor &colour, const QString &title, const QList<std::pair<int, QString>> &choices, int value);
    ElidedLabel *title() const { return _title; }
    SettingDropdown *dropdown() const { return _dropdown; }

private:
    ElidedLabel *_title;
    QWidget *_pill;
    SettingDropdown *_dropdown;
};

// A rounded pill filled with a colour at a low opacity around one child.
class TintedPill : public QWidget
{
    Q_OBJECT
public:
    explicit TintedPill(QWidget *child, QWidget *parent = nullptr);
    void setColour(const QColor &colour);
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _colour;
};

// Labels of the pages: plain text in a text style and colour of the current theme.
QLabel *onboardingLabel(bool wrap = true);

} // namespace lumivanta
