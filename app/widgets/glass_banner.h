#pragma once
// A banner row on a tinted glass card: an icon tile, a title over a subtitle, the trailing view
// and, when it can be dismissed, a close button. With an action the whole card is tappable.
#include <QWidget>
#include <functional>

namespace lumivanta {

class ElidedLabel;
class GlassPanel;
class GlyphButton;
class TapTarget;

class GlassBanner : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of the trailing view.
    GlassBanner(QColor colour, QString icon, const QString &title, const QString &subtitle, QWidget *trailing,
                QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    void setIcon(const QString &icon);
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    // Absent: the card does not react to taps.
    void setOnTap(std::function<void()> onTap);
    // Absent: no close button.
    void setOnDismiss(std::function<void()> onDismiss);

    GlassPanel *card() const { return _card; }
    TapTarget *surface() const { return _surface; }
    // Shown only with a dismiss action.
    GlyphButton *closeButton() const { return _close; }
    ElidedLabel *titleLabel() const { return _title; }
    ElidedLabel *subtitleLabel() const { return _subtitle; }

    static constexpr QMargins margins{16, 0, 16, 12};

private:
    QColor _colour;
    QString _icon;
    GlassPanel *_card;
    TapTarget *_surface;
    QWidget *_tile;
    ElidedLabel *_title;
    ElidedLabel *_subtitle;
    QWidget *_dismissSlot;
    GlyphButton *_close;
};

} // namespace lumivanta
